// Walkers: they pace their row at a steady speed, turning at turn markers and at their screen's
// ends. The species only name the picture.
#pragma once

#include "actors/enemigos.h"

class THorizontal : public TEnemigo {
 public:
  using TEnemigo::TEnemigo;
  void Actualizar() override;
};

class TRatonMarron : public TTipoEnemigo<TRatonMarron, THorizontal> {
  using TTipoEnemigo::TTipoEnemigo;
};
class TRatonBlanco : public TTipoEnemigo<TRatonBlanco, THorizontal> {
  using TTipoEnemigo::TTipoEnemigo;
};
class TTortuga : public TTipoEnemigo<TTortuga, THorizontal> {
  using TTipoEnemigo::TTipoEnemigo;
};
class TGusano : public TTipoEnemigo<TGusano, THorizontal> {
  using TTipoEnemigo::TTipoEnemigo;
};
class TErizo : public TTipoEnemigo<TErizo, THorizontal> {
  using TTipoEnemigo::TTipoEnemigo;
};
class TSerpiente : public TTipoEnemigo<TSerpiente, THorizontal> {
  using TTipoEnemigo::TTipoEnemigo;
};
