#include "launcher/lanzador.h"

bool EjecutarLanzador() {
  return true;
}
