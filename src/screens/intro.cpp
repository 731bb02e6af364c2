#include "screens/intro.h"

#include "app/configuracion.h"
#include "app/pantallas.h"
#include "play/fase.h"
#include "play/mundos.h"

// Until the cutscene exists, level 1 starts at once, as the intro's end would start it.
void IniciarIntro() {
  PantallaActual = kPantallaJuego;
  CargarGraficosJuego();
  CargarFase(FaseActual, true, true);
  CargarMusicaMundo();
}
