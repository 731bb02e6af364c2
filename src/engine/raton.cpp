/*
 * Keeps the mouse's position in picture pixels and its two buttons, read from SDL each frame
 * through the video's window-to-picture mapping; when simulated or without a game window only the
 * stored fields change.
 */
#include "engine/raton.h"

#include <SDL.h>

#include "engine/video.h"

TRaton* Raton = nullptr;

TRaton::TRaton() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_DISABLE);
  Limpiar();
}

void TRaton::Limpiar() {
  BotonIzquierdo = BotonDerecho = false;
}

void TRaton::Actualizar() {
  if (Simulado || !VentanaJuego()) return;
  int wx = 0, wy = 0;
  const Uint32 botones = SDL_GetMouseState(&wx, &wy);
  VentanaAImagen(wx, wy, X, Y);
  BotonIzquierdo = (botones & SDL_BUTTON(SDL_BUTTON_LEFT)) != 0;
  BotonDerecho = (botones & SDL_BUTTON(SDL_BUTTON_RIGHT)) != 0;
}

void TRaton::Situar(int x, int y) {
  X = x;
  Y = y;
  if (Simulado || !VentanaJuego()) return;
  int wx = 0, wy = 0;
  ImagenAVentana(x, y, wx, wy);
  SDL_WarpMouseInWindow(VentanaJuego(), wx, wy);
}
