/*
 * Menu button state and per-frame zoom steps. Corner buttons step through PasoZoom, with the
 * caller supplying the pointer test. The Play button draws itself in DibujarBotonJugar. It grows
 * by 0.08 under the pointer and shrinks away from it down to 0.63, where it is hidden.
 */
#include "screens/botones.h"

#include <algorithm>
#include <cmath>

#include "catalogo/numeros.h"
#include "catalogo/ranuras.h"
#include "engine/plataforma.h"
#include "engine/raton.h"
#include "engine/sonido.h"
#include "engine/sprite.h"

std::uint32_t TicksClick = 0;
double ZoomIzquierdo = kZoomMinimo;
double ZoomDerecho = kZoomMinimo;
double ZoomJugar = kZoomMinimo;
TSprite* SpritePlay = nullptr;
TSprite* SpriteBotones = nullptr;

namespace {
constexpr double kPasoZoom = 0.1;        // per frame
constexpr double kPasoZoomJugar = 0.08;  // per frame

}  // namespace

bool Dentro(int x, int y, int x1, int y1, int x2, int y2) {
  return x1 < x && x < x2 && y1 < y && y < y2;
}

bool RatonDentro(int x1, int y1, int x2, int y2) {
  return Raton && Dentro(Raton->X, Raton->Y, x1, y1, x2, y2);
}

bool EsperaClickCumplida(std::uint32_t espera) {
  // Unsigned difference of ms ticks.
  return Ticks() - TicksClick > espera;
}

void SonidoClick() {
  if (Sonido) Sonido->TocarEfecto(kEfectoClick);
}

bool PasoZoom(double& zoom, bool dentro, double& posicion) {
  if (dentro) {
    posicion = zoom;
    if (zoom < 1.0) zoom = std::min(zoom + kPasoZoom, 1.0);
    return true;
  }
  if (zoom <= kZoomMinimo) return false;
  zoom = std::max(zoom - kPasoZoom, kZoomMinimo);
  posicion = zoom;
  return true;
}

bool RatonEnJugar() {
  return RatonDentro(196, 404, 435, 473);
}

void DibujarBotonJugar() {
  TSprite* play = SpritePlay;
  if (!play) return;
  double& s = ZoomJugar;
  if (RatonEnJugar()) {
    // Placed from the point (304, 474): at zoom 1.0 it sits at x 194, y 401.
    play->X = 304 - Redondear(110 * s);
    play->Y = 474 - Redondear(73 * s);
    if (s < 1.0) {
      s = std::min(s + kPasoZoomJugar, 1.0);
      play->Visible = true;
    }
    play->EscalaX = play->EscalaY = s;
    play->Dibujar();
    return;
  }
  // Already shrunk to its minimum: nothing is drawn.
  if (s <= kZoomMinimoJugar) return;
  s -= kPasoZoomJugar;
  if (s < kZoomMinimoJugar) {
    s = kZoomMinimoJugar;
    play->Visible = false;
  }
  // Shrinking uses 120 rather than 110, so at zoom 0.63 x is 304 - Redondear(75.6).
  play->X = 304 - Redondear(120 * s);
  play->Y = 474 - Redondear(73 * s);
  // Shrinking, the picture is drawn a little wider than tall.
  play->EscalaX = s + 0.1;
  play->EscalaY = s;
  if (play->Visible) play->Dibujar();
}
