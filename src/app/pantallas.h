// Screen manager: the current screen, the dispatch of the frame's update and draw, and the curtain
// that covers every change of screen. Owns the curtain state, alive for the whole run.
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

void ActualizarPantalla();
void DibujarPantalla();
void CerrarTelon(bool fundido);
void CambiarPantalla();
void AbrirTelon();
void AvanzarTelon();
void DibujarTelon();

// What the manager dispatches to for one screen code; either may be empty.
struct TFuncionesPantalla {
  void (*Actualizar)();
  void (*Dibujar)();
};
// Replaces the functions of a screen code 0..8 (tests); returns the previous ones.
TFuncionesPantalla SustituirPantalla(int codigo, TFuncionesPantalla funciones);

// Runs the steps of transition `destino` (transiciones.cpp), under the covering curtain.
void EjecutarTransicion(int destino);
