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

class TAvispaAmarilla : public THorizontalVertical {
  using THorizontalVertical::THorizontalVertical;
};
class TPajaroVioleta : public THorizontalVertical {
  using THorizontalVertical::THorizontalVertical;
};
class TPajaroBlanco : public THorizontalVertical {
  using THorizontalVertical::THorizontalVertical;
};
class TMurcielago : public THorizontalVertical {
  using THorizontalVertical::THorizontalVertical;
};
class TBuho : public THorizontalVertical {
  using THorizontalVertical::THorizontalVertical;
};
class TMariposaVerde : public THorizontalVertical {
  using THorizontalVertical::THorizontalVertical;
};
class TMariposaNaranja : public THorizontalVertical {
  using THorizontalVertical::THorizontalVertical;
};
