// The program: the launcher window, then the game when Play is pressed.
#include "app/programa.h"
#include "engine/video.h"
#include "launcher/lanzador.h"

int main() {
  Jugar = EjecutarLanzador();
  if (!Jugar) return 0;
  return EjecutarPrograma();
}
