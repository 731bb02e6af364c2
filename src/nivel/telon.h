// The curtain that covers every change of screen, and the transition request: the screen that is
// up, where the next change leads (`Destino`) and the curtain's place. Owns that state, alive for
// the whole run. Screens and the level session close and open it; the screen manager
// (app/pantallas.h) runs the change once the closed curtain covers the picture.
#pragma once

#include <cstdint>

#include "catalogo/destinos.h"

enum CodigoPantalla : int {
  kPantallaLogo = 0,
  kPantallaTitulo = 1,
  kPantallaOpciones = 2,
  kPantallaMapa = 3,
  kPantallaJuego = 4,
  kPantallaGameOver = 5,
  kPantallaFinal1 = 6,
  kPantallaFinal2 = 7,
  kPantallaIntro = 8,
};

extern int PantallaActual;
extern int Destino;  // transition target (CodigoDestino), set just before CerrarTelon
extern bool Cerrando;
extern bool Abriendo;
extern double PosTelon;  // pixels: -640 hidden left, 0 covering, 640 or more hidden right
extern double VelTelon;  // pixels per step
extern std::uint32_t TicksTelon;

constexpr double kVelocidadTelon = 20.0;   // pixels per step
constexpr std::uint32_t kPausaTelon = 10;  // ms between steps, at least

void CerrarTelon(bool fundido);
void AbrirTelon();
void AvanzarTelon();
