/*
 * Holds the curtain state: closing and opening reset its position and speed, and AvanzarTelon
 * moves it right by VelTelon at most once every kPausaTelon ms.
 */
#include "nivel/telon.h"

#include "engine/plataforma.h"
#include "engine/sonido.h"

int PantallaActual = kPantallaLogo;
int Destino = 0;
bool Cerrando = false;
bool Abriendo = false;
double PosTelon = -640.0;
double VelTelon = kVelocidadTelon;
std::uint32_t TicksTelon = 0;

void CerrarTelon(bool fundido) {
  Cerrando = true;
  PosTelon = -640.0;
  VelTelon = kVelocidadTelon;
  if (Sonido && Sonido->Activo && fundido) {
    Sonido->FundirMusica(500);
    Sonido->FundirEfectos(500);
    Sonido->LiberarTodo();
  }
}

void AbrirTelon() {
  Abriendo = true;
  PosTelon = 0.0;
  VelTelon = kVelocidadTelon;
}

void AvanzarTelon() {
  // Opening from 0 ends after 32 steps of 20 pixels; only the open flag is cleared here.
  if (PosTelon >= 640) {
    Abriendo = false;
  } else if (Ticks() - TicksTelon > kPausaTelon) {
    PosTelon += VelTelon;
    TicksTelon = Ticks();
  }
}
