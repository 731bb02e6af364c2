// The program: the launcher window, then the game when Play is pressed.
#include "app/programa.h"
#include "engine/plataforma.h"
#include "engine/video.h"
#include "launcher/lanzador.h"
#include "nivel/configuracion.h"

int main() {
  VigilarSenalesDeSalida();
  // SDL's message box needs a helper program that many desktops lack: the launcher's toolkit shows
  // the message instead.
  UsarMensajeRespaldo(MostrarAvisoLanzador);
  Jugar = EjecutarLanzador(CarpetaAjustes() + "gamecontrollerdb.txt");
  if (!Jugar || SalidaPedida()) return 0;
  return EjecutarPrograma();
}
