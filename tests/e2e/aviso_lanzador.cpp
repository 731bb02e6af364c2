// The launcher's alert (where a message goes when SDL cannot show it) held open until a click or a
// quit signal; the status tells which ended it. Usage: aviso_lanzador
#include "engine/plataforma.h"
#include "launcher/lanzador.h"

int main() {
  VigilarSenalesDeSalida();
  if (!MostrarAvisoLanzador("Error al cargar el archivo comprimido prueba.gfcs")) return 2;
  return SalidaPedida() ? 0 : 1;
}
