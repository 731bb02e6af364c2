// The small friends' faces as the menus and cutscene pictures show them.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/forja/interfaz.h"

namespace interfaz {

using namespace lienzo;

namespace {
constexpr double kPi = std::numbers::pi;
}

void CaraAmigo(cairo_t* cr, double cx, double cy, double r, int cual, bool triste) {
  // The colour is chosen by cual % 6, so the six colours repeat; for example, cual 7 gets the same
  // colour as cual 1.
  static const std::uint32_t kColores[] = {0x6EE0A0, 0x7CC8FF, 0xC39BFF,
                                           0xFFD84A, 0xFF8FC8, 0xFFB070};
  // The stroke width is a tenth of the radius but never under 1 pixel: r 6 gives 1, r 30 gives 3.
  const double g = std::max(1.0, r * 0.1);
  Elipse(cr, cx, cy, r, r * 0.92);
  Volumen(cr, Hex(kColores[cual % 6]), g);
  // i is -1 and then 1, giving the left eye and then the right eye, each 0.36 r from the centre
  // and a little above it.
  for (int i = -1; i <= 1; i += 2) {
    const double ex = cx + i * r * 0.36, ey = cy - r * 0.08;
    Elipse(cr, ex, ey, r * 0.17, r * 0.24);
    Plano(cr, kTinta);
    // The small white circle sits up and to the left inside each dark eye, as its highlight.
    Elipse(cr, ex - r * 0.05, ey - r * 0.09, r * 0.07, r * 0.07);
    Plano(cr, kBlanco);
    if (triste) {
      // Brows raised toward the middle: worried, not cross.
      cairo_move_to(cr, ex - i * r * 0.2, ey - r * 0.44);
      cairo_line_to(cr, ex + i * r * 0.22, ey - r * 0.3);
      Linea(cr, kTinta, g);
    }
  }
  // Cairo's y axis points down, so angles from 1.15π to 1.85π trace the top of the circle and make
  // a frown, while 0.15π to 0.85π trace the bottom and make a smile. The frown's centre is set
  // lower so that its arc lands near the smile's height.
  if (triste) {
    cairo_arc(cr, cx, cy + r * 0.55, r * 0.2, kPi * 1.15, kPi * 1.85);
  } else {
    cairo_arc(cr, cx, cy + r * 0.2, r * 0.2, kPi * 0.15, kPi * 0.85);
  }
  Linea(cr, kTinta, g);
}

}  // namespace interfaz
