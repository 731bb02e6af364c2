// Frame timer: paces the loop at one frame every 20 ms from the tick counter of the platform seam.
#pragma once

#include <cstdint>

constexpr std::uint32_t kPeriodoFrame = 20;  // ms

class TTemporizador {
 public:
  TTemporizador();
  void Medir();
  bool FrameListo() const;
  void Avanzar();
  void Esperar();

  std::uint32_t TicksActual = 0;
  std::uint32_t TicksAnterior = 0;
};

extern TTemporizador* Temporizador;
