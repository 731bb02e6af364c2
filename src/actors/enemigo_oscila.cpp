#include "actors/enemigo_oscila.h"

namespace {
constexpr int kMediaOnda = 50;            // frames
constexpr double kPasoOscilacion = 0.14;  // pixels per frame per frame
constexpr double kVelocidadOnda = 4.0;    // pixels per frame at the turn of each half
constexpr int kAlzado = 30;               // pixels drawn above the wave's y
}  // namespace

void TOscila::Ondular() {
  YReal += VelocidadY;
  Y = Redondear(YReal) - kAlzado;
  Oscilacion += kPasoOscilacion;
  if (++ContadorOscilacion == kMediaOnda) {
    ContadorOscilacion = 0;
    FaseOscilacion = !FaseOscilacion;
    Oscilacion = 0.0;
  }
  VelocidadY = FaseOscilacion ? Oscilacion - kVelocidadOnda : kVelocidadOnda - Oscilacion;
}

void TOscila::Cruzar(int fila) {
  Fila = fila;
  AvanzarX();
  GirarEnFila(1, 40, (Redondear(YBase) + 15) / 40 + 1);
}

void TOscila::Actualizar() {
  Ondular();
  Cruzar(Retroceso ? 1 : 0);
  Balancear();
  AvanzarFotograma();
}

void TFantasma::Actualizar() {
  Ondular();
  Cruzar(Retroceso ? 0 : 1);
  Balancear();
}
