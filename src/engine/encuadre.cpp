#include "engine/encuadre.h"

#include <algorithm>
#include <cstdint>

namespace {
constexpr int kAncho = 640, kAlto = 480;
}  // namespace

TEncuadre CalcularEncuadre(int w, int h, bool enteros) {
  if (w <= 0 || h <= 0) w = kAncho, h = kAlto;
  TEncuadre e;
  const int multiplo = std::min(w / kAncho, h / kAlto);
  if (enteros && multiplo >= 1) {
    e.Ancho = kAncho * multiplo;
    e.Alto = kAlto * multiplo;
  } else if (static_cast<long>(w) * kAlto > static_cast<long>(h) * kAncho) {
    e.Alto = h;
    e.Ancho = h * kAncho / kAlto;
  } else {
    e.Ancho = w;
    e.Alto = w * kAlto / kAncho;
  }
  e.X = (w - e.Ancho) / 2;
  e.Y = (h - e.Alto) / 2;
  return e;
}

void PuntoAImagen(const TSuperficie& s, const TEncuadre& e, int wx, int wy, int& x, int& y) {
  // Window units to drawable pixels first (the pixel under the unit's middle): the picture's
  // place is in pixels.
  const std::int64_t px = (2 * std::int64_t{wx} + 1) * s.AnchoDibujable /
                          (2 * std::int64_t{std::max(1, s.AnchoVentana)});
  const std::int64_t py =
      (2 * std::int64_t{wy} + 1) * s.AltoDibujable / (2 * std::int64_t{std::max(1, s.AltoVentana)});
  x = static_cast<int>(
      std::clamp<std::int64_t>((px - e.X) * kAncho / std::max(1, e.Ancho), 0, kAncho - 1));
  y = static_cast<int>(
      std::clamp<std::int64_t>((py - e.Y) * kAlto / std::max(1, e.Alto), 0, kAlto - 1));
}

void ImagenAPunto(const TSuperficie& s, const TEncuadre& e, int x, int y, int& wx, int& wy) {
  // The middle of the picture pixel, so that mapping back gives the same pixel at any scale.
  const std::int64_t px = e.X + (2 * std::int64_t{x} + 1) * e.Ancho / (2 * kAncho);
  const std::int64_t py = e.Y + (2 * std::int64_t{y} + 1) * e.Alto / (2 * kAlto);
  wx = static_cast<int>(px * s.AnchoVentana / std::max(1, s.AnchoDibujable));
  wy = static_cast<int>(py * s.AltoVentana / std::max(1, s.AltoDibujable));
}
