#include "engine/programa.h"

int main() {
  return EjecutarPrograma();
}
