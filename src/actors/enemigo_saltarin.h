// Hoppers: the frog hops in place and rests between hops; the hopping walker hops along its row.
// A hop starts at 5 pixels per frame upward and lands back on YBase, with the spring sound.
#pragma once

#include <cstdint>

#include "actors/enemigos.h"

class TSaltarin : public TTipoEnemigo<TSaltarin, TEnemigo> {
 public:
  using TTipoEnemigo::TTipoEnemigo;
  void Actualizar() override;
  void Dibujar() override;

  std::uint32_t UltimoAterrizaje = 0;  // tick, ms
};

class TCanguro : public TTipoEnemigo<TCanguro, TEnemigo> {
 public:
  using TTipoEnemigo::TTipoEnemigo;
  void Actualizar() override;
  void Dibujar() override;

  std::uint32_t UltimoAterrizaje = 0;  // tick, ms
};
