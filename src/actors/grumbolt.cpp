#include "actors/grumbolt.h"

// TODO(boss): the fight.
void TGrumbolt::Actualizar() {}

void TGrumbolt::Dibujar() {}
