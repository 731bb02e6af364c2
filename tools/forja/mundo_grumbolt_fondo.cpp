// World 6's background: the night outside Grumbolt Castle, a dim violet sky with faint stars, a
// veiled moon and the far towers and walls of the castle, kept dark and soft so that the lit
// stone of the tiles stands out in front of it.
#include <cmath>

#include "tools/forja/mundo.h"

using namespace lienzo;

namespace {
constexpr double kHorizonte = 330;

// A tower of the far castle, flat and dark, a few windows dimly lit.
void Torre(cairo_t* cr, double x, double ancho, double alto, bool tejado, const TColor& color) {
  const double base = kHorizonte + 20;
  cairo_rectangle(cr, x - ancho / 2, base - alto, ancho, alto);
  for (int i = 0; !tejado && i < 4; ++i)
    cairo_rectangle(cr, x - ancho / 2 + i * ancho / 3.5, base - alto - 7, ancho / 7, 8);
  Plano(cr, color);
  if (tejado) {
    Triangulo(cr, x - ancho / 2 - 4, base - alto + 1, x, base - alto - ancho * 1.1,
              x + ancho / 2 + 4, base - alto + 1);
    Plano(cr, Oscuro(color, 0.15));
  }
  for (int i = 0; i < 3; ++i) {
    const double wy = base - alto + 18 + i * 26;
    if (wy > base - 12 || Azar01(static_cast<std::uint32_t>(x), i) < 0.45) continue;
    Arco(cr, x - 2.5, x + 2.5, wy + 8, wy + 2, wy);
    Plano(cr, Hex(0xE8A850, 0.55));
  }
}

}  // namespace

cairo_surface_t* FondoGrumbolt() {
  constexpr int kAlto = mundo::kAltoFondo;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, mundo::kAnchoFondo, kAlto);
  cairo_t* cr = cairo_create(s);
  mundo::Franja(
      cr, 0, kAlto,
      {{0, Hex(0x15122A)}, {0.5, Hex(0x2C2446)}, {0.72, Hex(0x443656)}, {1, Hex(0x2A2236)}});
  for (int i = 0; i < 70; ++i) {
    const double x = Azar01(91, i) * 640, y = std::pow(Azar01(92, i), 1.5) * 230;
    Circulo(cr, x, y, 0.5 + 0.7 * Azar01(93, i));
    Plano(cr, Hex(0xE8E0FF, 0.25 + 0.35 * Azar01(94, i)));
  }
  // The moon behind a thin veil of cloud.
  Rubor(cr, 500, 90, 120, 90, Hex(0x8A7AB0, 0.35));
  Circulo(cr, 500, 90, 30);
  Plano(cr, Hex(0xE6E0CC, 0.85));
  Circulo(cr, 490, 84, 6);
  Plano(cr, Hex(0xC8C0B0, 0.5));
  Circulo(cr, 510, 102, 4);
  Plano(cr, Hex(0xC8C0B0, 0.5));
  const TColor nube = Hex(0x3A3050);
  mundo::NubeSuave(cr, 420, 110, 1.1, 0.35, nube);
  mundo::NubeSuave(cr, 110, 70, 0.8, 0.22, nube);
  mundo::NubeSuave(cr, 250, 170, 0.6, 0.18, nube);
  Velado(cr, Hex(0x30284A, 0.35), [cr] {
    const TColor lejos = Hex(0x3E3456), cerca = Hex(0x2E2640);
    Torre(cr, 70, 44, 170, true, lejos);
    Torre(cr, 160, 60, 120, false, lejos);
    Torre(cr, 300, 36, 210, true, lejos);
    Torre(cr, 380, 70, 100, false, lejos);
    Torre(cr, 560, 50, 150, true, lejos);
    cairo_rectangle(cr, 0, kHorizonte - 40, 640, 60);
    Plano(cr, cerca);
    for (double x = 0; x < 640; x += 24) cairo_rectangle(cr, x, kHorizonte - 48, 12, 9);
    Plano(cr, cerca);
  });
  mundo::Franja(cr, kHorizonte + 20, kAlto,
                {{0, Hex(0x241E30)}, {0.5, Hex(0x1E1828)}, {1, Hex(0x17121F)}});
  // A faint mist along the foot of the walls.
  cairo_rectangle(cr, 0, kHorizonte + 6, 640, 22);
  Degradado(cr, Hex(0x6A5A88, 0.0), Hex(0x6A5A88, 0.25), kHorizonte + 6, kHorizonte + 28, 0);
  cairo_destroy(cr);
  return s;
}
