/*
 * Sends each frame's update and draw to the current screen's pair of functions, from a table
 * indexed by PantallaActual. It also runs the curtain, a black 640 x 480 rectangle drawn at
 * PosTelon. While the curtain closes, each draw moves it on by VelTelon after a pause, and once it
 * covers the picture the transition to Destino runs. Updates are skipped while the curtain opens
 * or closes.
 */
#include "app/pantallas.h"

#include "app/logotipo.h"
#include "app/opciones.h"
#include "engine/graficos.h"
#include "engine/plataforma.h"
#include "engine/sprite.h"
#include "play/dibujo.h"
#include "play/sesion.h"
#include "screens/final.h"
#include "screens/gameover.h"
#include "screens/intro.h"
#include "screens/mapa.h"
#include "screens/presentacion.h"

namespace {
// Indexed by screen code.
TFuncionesPantalla pantallas[9] = {
    {ActualizarLogo, DibujarLogo},                  // logo
    {ActualizarPresentacion, DibujarPresentacion},  // title
    {nullptr, DibujarOpciones},                     // options: the drawing reads the mouse
    {ActualizarMapa, DibujarMapa},                  // world map
    {ActualizarJuego, DibujarJuego},                // level play
    {ActualizarGameOver, DibujarGameOver},          // game over
    {ActualizarFinal, DibujarFinal},                // ending, first part
    {ActualizarFinal2, DibujarFinal2},              // ending, second part
    {ActualizarIntro, DibujarIntro},                // intro
};

const TFuncionesPantalla* Actual() {
  // An out-of-range screen code gives nullptr, so both update and draw are skipped.
  return PantallaActual >= 0 && PantallaActual < 9 ? &pantallas[PantallaActual] : nullptr;
}
}  // namespace

TFuncionesPantalla SustituirPantalla(int codigo, TFuncionesPantalla funciones) {
  // An out-of-range code changes nothing and returns an empty pair.
  if (codigo < 0 || codigo >= 9) return {nullptr, nullptr};
  const TFuncionesPantalla anterior = pantallas[codigo];
  pantallas[codigo] = funciones;
  return anterior;
}

void ActualizarPantalla() {
  if (Abriendo || Cerrando) return;
  if (const TFuncionesPantalla* p = Actual(); p && p->Actualizar) p->Actualizar();
}

void DibujarPantalla() {
  // Depth is reset before the screen draws; the curtain's triangles take their z from whatever
  // value it holds afterwards.
  Profundidad = 0.0;
  if (const TFuncionesPantalla* p = Actual(); p && p->Dibujar) p->Dibujar();
  // The curtain is drawn twice: once where it stood, and again after closing or opening may have
  // moved it or run a transition.
  DibujarTelon();
  if (Cerrando) CambiarPantalla();
  if (Abriendo) AvanzarTelon();
  DibujarTelon();
}

void CambiarPantalla() {
  // At or past 0 the curtain covers the picture: with PosTelon -20 and VelTelon 20, the pause
  // passes, it becomes 0, and the next draw runs the transition.
  if (PosTelon >= 0) {
    Cerrando = false;
    EjecutarTransicion(Destino);
  } else if (Ticks() - TicksTelon > kPausaTelon) {
    PosTelon += VelTelon;
    TicksTelon = Ticks();
  }
}

void DibujarTelon() {
  const float x = static_cast<float>(PosTelon);
  const float z = static_cast<float>(Profundidad);
  TBackendGraficos& g = Graficos();
  // Blending off and black for the two triangles that cover x to x + 640 by 0 to 480; white is
  // restored after, for later drawing.
  g.Mezcla(false);
  g.Color(0, 0, 0, 1);
  const TVerticeDibujo t1[3] = {{x, 0, z, 0, 0}, {x, 480, z, 0, 0}, {x + 640, 480, z, 0, 0}};
  const TVerticeDibujo t2[3] = {{x, 0, z, 0, 0}, {x + 640, 480, z, 0, 0}, {x + 640, 0, z, 0, 0}};
  g.Triangulo(0, t1);
  g.Triangulo(0, t2);
  g.Color(1, 1, 1, 1);
}
