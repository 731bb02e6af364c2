#include "actors/enemigo_saltarin.h"

#include <algorithm>

#include "engine/plataforma.h"
#include "engine/sprite.h"

namespace {
constexpr std::uint32_t kDescansoRana = 500;     // ms on the ground between hops
constexpr std::uint32_t kDescansoCanguro = 100;  // ms
constexpr double kImpulso = -5.0;                // pixels per frame, up
constexpr double kFrenoSubida = 0.13;            // pixels per frame per frame
constexpr double kAceleracionCaida = 0.5;        // pixels per frame per frame
constexpr double kCaidaMaxima = 5.0;             // pixels per frame
constexpr int kAlturaPies = 7;                   // pixels drawn below the hop's y

// One frame of a hop (a rise of about 99 pixels in 39 frames, then the fall); true on the frame
// it lands back on YBase.
bool Saltar(TEnemigo& e, std::uint32_t& ultimoAterrizaje) {
  e.YReal = std::max(0.0, e.YReal + e.VelocidadY);
  const bool aterriza = e.YReal >= e.YBase;
  if (aterriza) {
    e.VelocidadY = kImpulso;
    e.YReal = e.YBase;
    ultimoAterrizaje = Ticks();
  }
  e.Y = Redondear(e.YReal) + kAlturaPies;
  if (e.VelocidadY < 0)
    e.VelocidadY += kFrenoSubida;
  else if (e.VelocidadY < kCaidaMaxima)
    e.VelocidadY += kAceleracionCaida;
  return aterriza;
}
}  // namespace

void TSaltarin::Actualizar() {
  if (Ticks() - UltimoAterrizaje < kDescansoRana) return;
  if (YReal == YBase) SonarSalto();
  // Every frog of the world shares the sheet: the row set last in the frame shows on all of them.
  if (Sprite) Sprite->FrameY = 1;
  if (Saltar(*this, UltimoAterrizaje) && Sprite) Sprite->FrameY = 0;
  X = Redondear(XReal);
}

void TSaltarin::Dibujar() {
  Situar();
  if (Sprite) Sprite->FrameX = Fotograma;
  Pintar();
}

void TCanguro::Actualizar() {
  if (Ticks() - UltimoAterrizaje < kDescansoCanguro) return;
  Fila = 0;
  if (Saltar(*this, UltimoAterrizaje)) {
    Fila = 1;
    SonarSalto();
  }
  AvanzarX();
  GirarEnFila(1, 40, (Redondear(YBase) + 15) / 40 + 1);
  Balancear();
}

void TCanguro::Dibujar() {
  Situar();
  if (Sprite) Sprite->FrameY = Fila;
  Pintar();
}
