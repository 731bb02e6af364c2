// Flyers on a straight line: across their row (VelocidadX) or up and down their column
// (VelocidadY), turning at turn markers and at their screen's edges. The species only name the
// picture.
#pragma once

#include "actors/enemigos.h"

class THorizontalVertical : public TEnemigo {
 public:
  using TEnemigo::TEnemigo;
  void Actualizar() override;
};

class TAvispaAmarilla : public TTipoEnemigo<TAvispaAmarilla, THorizontalVertical> {
  using TTipoEnemigo::TTipoEnemigo;
};
class TPajaroVioleta : public TTipoEnemigo<TPajaroVioleta, THorizontalVertical> {
  using TTipoEnemigo::TTipoEnemigo;
};
class TPajaroBlanco : public TTipoEnemigo<TPajaroBlanco, THorizontalVertical> {
  using TTipoEnemigo::TTipoEnemigo;
};
class TMurcielago : public TTipoEnemigo<TMurcielago, THorizontalVertical> {
  using TTipoEnemigo::TTipoEnemigo;
};
class TBuho : public TTipoEnemigo<TBuho, THorizontalVertical> {
  using TTipoEnemigo::TTipoEnemigo;
};
class TMariposaVerde : public TTipoEnemigo<TMariposaVerde, THorizontalVertical> {
  using TTipoEnemigo::TTipoEnemigo;
};
class TMariposaNaranja : public TTipoEnemigo<TMariposaNaranja, THorizontalVertical> {
  using TTipoEnemigo::TTipoEnemigo;
};
