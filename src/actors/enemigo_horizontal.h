// Walkers: they pace their row at a steady speed, turning at turn markers and at their screen's
// ends. The species only name the picture.
#pragma once

#include "actors/enemigos.h"

class THorizontal : public TEnemigo {
 public:
  using TEnemigo::TEnemigo;
  void Actualizar() override;
};

class TRatonMarron : public THorizontal {
  using THorizontal::THorizontal;
};
class TRatonBlanco : public THorizontal {
  using THorizontal::THorizontal;
};
class TTortuga : public THorizontal {
  using THorizontal::THorizontal;
};
class TGusano : public THorizontal {
  using THorizontal::THorizontal;
};
class TErizo : public THorizontal {
  using THorizontal::THorizontal;
};
class TSerpiente : public THorizontal {
  using THorizontal::THorizontal;
};
