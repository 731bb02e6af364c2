/*
 * Moves a straight-line flyer one frame. Retroceso flips the sign of both velocities, so it
 * reverses along whichever axis it travels.
 */
#include "actors/enemigo_volador.h"

namespace {
constexpr int kYMaxima = 452;  // lowest top a vertical flyer reaches before turning up
}

void THorizontalVertical::Actualizar() {
  const double sentido = Retroceso ? -1.0 : 1.0;
  Fila = Retroceso ? 1 : 0;
  XReal += sentido * VelocidadX;
  YReal += sentido * VelocidadY;
  X = Redondear(XReal);
  const int y = Redondear(YReal);
  Y = y + Vaiven;
  // Zero vertical speed means a row flyer. A column flyer looks 1 pixel above itself going up and
  // 26 below going down, and turns above 0 or past 452.
  if (VelocidadY == 0)
    GirarEnFila(10, 50, ((Retroceso ? y : Y) + 14) / 40 + 1);
  else if (Retroceso)
    GirarSi((X + 22) / 40 + 1, (Y - 1) / 40 + 1, Y < 0);
  else
    GirarSi((X + 15) / 40 + 1, (Y + 26) / 40 + 1, Y > kYMaxima);
  Balancear();
  AvanzarFotograma();
}
