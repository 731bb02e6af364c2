#include "engine/temporizador.h"

#include "engine/plataforma.h"

TTemporizador* Temporizador = nullptr;

TTemporizador::TTemporizador() : TicksAnterior(Ticks()) {}

void TTemporizador::Medir() {
  TicksActual = Ticks();
}

bool TTemporizador::FrameListo() const {
  return static_cast<std::int32_t>(TicksActual - TicksAnterior) >=
         static_cast<std::int32_t>(kPeriodoFrame);
}

void TTemporizador::Avanzar() {
  TicksAnterior = TicksActual;
}

void TTemporizador::Esperar() {
  const std::int32_t pasado = static_cast<std::int32_t>(TicksActual - TicksAnterior);
  // A clock that went backwards would ask for more than a period; never sleep longer.
  const std::int32_t resto = static_cast<std::int32_t>(kPeriodoFrame) - pasado;
  if (resto > 0) Dormir(static_cast<std::uint32_t>(resto > 20 ? 20 : resto));
}
