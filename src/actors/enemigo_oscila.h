// Wave flyers: they cross their row while climbing and diving on a wave of 100 frames (about 90
// pixels high, first climbing about 56). The ghost flies the same wave with its rows swapped and
// no animation.
#pragma once

#include "actors/enemigos.h"

class TOscila : public TTipoEnemigo<TOscila, TEnemigo> {
 public:
  using TTipoEnemigo::TTipoEnemigo;
  void Actualizar() override;

  double Oscilacion = 0;
  int ContadorOscilacion = 0;
  bool FaseOscilacion = true;  // the climbing half

 protected:
  void Ondular();
  // The move along the row, showing picture row `fila`.
  void Cruzar(int fila);
};

class TFantasma : public TTipoEnemigo<TFantasma, TOscila> {
 public:
  using TTipoEnemigo::TTipoEnemigo;
  void Actualizar() override;
};
