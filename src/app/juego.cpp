#include "app/juego.h"

#include "app/pantallas.h"
#include "engine/azar.h"
#include "engine/plataforma.h"
#include "engine/raton.h"

#include <ctime>

void IniciarJuego() {
  Cerrando = Abriendo = false;
  PosTelon = -640.0;
  // The simulator's virtual clock gives the same seed on every run.
  SembrarAzar(RelojVirtual() ? Ticks() : static_cast<std::uint32_t>(std::time(nullptr)) ^ Ticks());
  PantallaActual = kPantallaLogo;
  if (Raton) Raton->Situar(320, 200);
}

void FinalizarJuego() {}

void LiberarGraficos() {}
