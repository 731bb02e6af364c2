// The boss Grumbolt, a member of the enemy family (object code 72).
// TODO(boss): its walk, throws, coconut hits and defeat come with the boss fight; until then it
// stands where the level puts it and draws nothing.
#pragma once

#include "actors/enemigos.h"

class TGrumbolt : public TEnemigo {
 public:
  using TEnemigo::TEnemigo;
  void Actualizar() override;
  void Dibujar() override;
};
