// The heroine and her small friends as the menus and cutscene pictures show them.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/forja/interfaz.h"

namespace interfaz {

using namespace lienzo;

namespace {
constexpr double kPi = std::numbers::pi;
// The same colours as her in-game sprite: sprout, belly, feet and eyes.
const TColor kPies = Hex(0xE4483C);
const TColor kHoja = Hex(0x5CC74A);
const TColor kPanza = Hex(0xFFE2CC, 0.8);
const TColor kIris = Hex(0x5A3424);
const TColor kMejilla = Hex(0xFF4F86, 0.45);

double Grosor(double alto) {
  return std::max(1.1, alto * 0.026);
}

// A teardrop from (x, y) pointing at angle a, `largo` long and `ancho` wide.
void Gota(cairo_t* cr, double x, double y, double a, double largo, double ancho) {
  const double c = std::cos(a), s = std::sin(a);
  const double px = -s, py = c;
  cairo_move_to(cr, x + px * ancho * 0.5, y + py * ancho * 0.5);
  cairo_curve_to(cr, x + c * largo * 0.5 + px * ancho, y + s * largo * 0.5 + py * ancho,
                 x + c * largo + px * ancho * 0.2, y + s * largo + py * ancho * 0.2, x + c * largo,
                 y + s * largo);
  cairo_curve_to(cr, x + c * largo - px * ancho * 0.2, y + s * largo - py * ancho * 0.2,
                 x + c * largo * 0.5 - px * ancho, y + s * largo * 0.5 - py * ancho,
                 x - px * ancho * 0.5, y - py * ancho * 0.5);
  cairo_close_path(cr);
}

void Ojo(cairo_t* cr, double ex, double ey, double rx, double ry, double mirada, double g,
         TGesto gesto, bool pequeno) {
  Elipse(cr, ex, ey, rx, ry);
  Volumen(cr, kBlanco, ex - rx, ey - ry, 2 * rx, 2 * ry, g);
  const double mirarAbajo = gesto == TGesto::Triste ? ry * 0.25 : ry * 0.08;
  const double px = ex + mirada * rx * 0.32, py = ey + mirarAbajo;
  // Small pictures keep more white round the pupil, or the eyes read as dark blots.
  const double pupila = pequeno ? 0.52 : 0.64;
  const double prx = rx * (gesto == TGesto::Asombrada ? 0.5 : pupila);
  const double pry = ry * (gesto == TGesto::Asombrada ? 0.55 : pupila + 0.06);
  cairo_save(cr);
  Elipse(cr, ex, ey, rx, ry);
  cairo_clip(cr);
  Elipse(cr, px, py, prx, pry);
  Volumen(cr, kIris, px - prx, py - pry, 2 * prx, 2 * pry, 0);
  Elipse(cr, px, py + pry * 0.1, prx * 0.55, pry * 0.58);
  Plano(cr, Hex(0x140A1C));
  Elipse(cr, px - prx * 0.35, py - pry * 0.4, prx * 0.36, pry * 0.3);
  Plano(cr, kBlanco);
  Elipse(cr, px + prx * 0.35, py + pry * 0.42, prx * 0.16, pry * 0.14);
  Plano(cr, ConAlfa(kBlanco, 0.85));
  if (gesto == TGesto::Triste) {
    // A heavy upper lid.
    cairo_rectangle(cr, ex - rx * 1.2, ey - ry * 1.2, rx * 2.4, ry * 0.75);
    Plano(cr, Oscuro(kPielHeroina, 0.08));
    cairo_move_to(cr, ex - rx * 1.1, ey - ry * 0.45);
    cairo_line_to(cr, ex + rx * 1.1, ey - ry * 0.45);
    Linea(cr, kTinta, g);
  }
  cairo_restore(cr);
  Elipse(cr, ex, ey, rx, ry);
  Linea(cr, kTinta, g);
}

void Boca(cairo_t* cr, double mx, double my, double w, double g, TGesto gesto) {
  switch (gesto) {
    case TGesto::Contenta:
      cairo_move_to(cr, mx - w / 2, my);
      cairo_curve_to(cr, mx - w / 2, my + w * 0.75, mx + w / 2, my + w * 0.75, mx + w / 2, my);
      cairo_close_path(cr);
      Fuente(cr, Hex(0x8A1F3A));
      cairo_fill_preserve(cr);
      cairo_save(cr);
      cairo_clip_preserve(cr);
      cairo_new_path(cr);
      Elipse(cr, mx, my + w * 0.55, w * 0.28, w * 0.18);
      Plano(cr, Hex(0xFF7F9A));
      cairo_restore(cr);
      Linea(cr, kTinta, g);
      break;
    case TGesto::Triste:
      cairo_move_to(cr, mx - w * 0.4, my + w * 0.3);
      cairo_curve_to(cr, mx - w * 0.2, my - w * 0.05, mx + w * 0.2, my - w * 0.05, mx + w * 0.4,
                     my + w * 0.3);
      Linea(cr, kTinta, g * 1.2);
      break;
    case TGesto::Asombrada:
      Elipse(cr, mx, my + w * 0.2, w * 0.22, w * 0.28);
      Fuente(cr, Hex(0x8A1F3A));
      cairo_fill_preserve(cr);
      Linea(cr, kTinta, g);
      break;
  }
}

// A stubby arm from the shoulder (x, y), pointing at angle a from straight down (positive turns
// it toward the left).
void Brazo(cairo_t* cr, double x, double y, double a, double alto, double g) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, a);
  Elipse(cr, 0, alto * 0.07, alto * 0.07, alto * 0.12);
  Volumen(cr, kPielHeroina, g);
  cairo_restore(cr);
}
}  // namespace

void PintarHeroina(cairo_t* cr, double cx, double suelo, double A, const TPose& pose) {
  const double g = Grosor(A);
  const double d = pose.Mirada;
  const double lado = d > 0.1 ? 1 : d < -0.1 ? -1 : 0;
  const double rx = A * 0.47, ry = A * 0.43;
  const double cy = suelo - A * 0.07 - ry - pose.Bote;

  // The sprout on top: a stem and two leaves, its foot tucked behind the body.
  const double broteX = cx + d * A * 0.05, broteY = cy - ry + A * 0.04, tallo = A * 0.11;
  cairo_move_to(cr, broteX, broteY + A * 0.04);
  cairo_curve_to(cr, broteX, broteY - tallo * 0.5, broteX - A * 0.02, broteY - tallo * 0.8,
                 broteX - A * 0.015, broteY - tallo);
  LineaBordeada(cr, kHoja, std::max(1.0, A * 0.022), g * 0.6);
  for (const double a : {-2.55, -0.5}) {
    Gota(cr, broteX - A * 0.015, broteY - tallo, a, A * (a < -1 ? 0.15 : 0.17), A * 0.085);
    Volumen(cr, kHoja, g);
  }

  // Feet: the facing foot steps forward, the other lifts.
  const double pasoX = pose.Paso * A * 0.14, alzado = std::abs(pose.Paso) * A * 0.05;
  for (int i = -1; i <= 1; i += 2) {
    const bool delantero = lado != 0 ? i == lado : i == 1;
    double px = cx + i * A * 0.2 + (lado != 0 ? lado : 1) * (delantero ? pasoX : -pasoX * 0.7);
    double py = suelo - A * 0.075 - (delantero ? 0 : alzado);
    if (lado != 0) px -= lado * A * 0.03;
    Elipse(cr, px, py, A * 0.17, A * 0.075);
    Volumen(cr, kPies, g);
  }

  // The left arm, the body, then the right arm, which waves when the arms are up.
  const double hombroY = cy + A * 0.04;
  Brazo(cr, cx - rx * 0.9 + d * A * 0.04, hombroY, pose.BrazosArriba ? 1.0 : 0.55, A, g);
  Elipse(cr, cx, cy, rx, ry);
  Volumen(cr, kPielHeroina, cx - rx, cy - ry, 2 * rx, 2 * ry, g * 1.15);
  cairo_save(cr);
  Elipse(cr, cx, cy, rx - g, ry - g);
  cairo_clip(cr);
  Elipse(cr, cx + d * A * 0.08, cy + ry * 0.62, rx * 0.58, ry * 0.42);
  Plano(cr, kPanza);
  cairo_restore(cr);
  Brillo(cr, cx - rx * 0.55, cy - ry * 0.88, rx * 0.75, ry * 0.42, 0.45);
  if (pose.BrazosArriba) {
    Brazo(cr, cx + rx * 0.8 + d * A * 0.04, cy - A * 0.1, -2.35, A, g);
  } else {
    Brazo(cr, cx + rx * 0.9 + d * A * 0.04, hombroY, -0.55, A, g);
  }

  // Face: the eyes turn with the look, the far eye narrows.
  const double ojoY = cy - A * 0.05;
  for (int i = -1; i <= 1; i += 2) {
    const double lejano = lado != 0 && i != lado ? 1 : 0;
    const double erx = A * 0.1 * (1 - 0.22 * lejano * std::abs(d));
    const double ex = cx + i * A * 0.145 + d * A * 0.13;
    Elipse(cr, ex + i * A * 0.06, ojoY + A * 0.13, A * 0.065, A * 0.038);
    Plano(cr, kMejilla);
    Ojo(cr, ex, ojoY, erx, A * 0.135, d, A < 40 ? g * 0.8 : g, pose.Gesto, A < 40);
    if (pose.Gesto == TGesto::Triste && i == -1) {
      Gota(cr, ex - erx * 0.2, ojoY + A * 0.16, kPi / 2, A * 0.09, A * 0.05);
      Volumen(cr, Hex(0x8FD8FF), g * 0.8);
    }
  }
  Boca(cr, cx + d * A * 0.16, cy + A * 0.13, A * 0.13, g, pose.Gesto);
}

void CaraAmigo(cairo_t* cr, double cx, double cy, double r, int cual, bool triste) {
  static const std::uint32_t kColores[] = {0x6EE0A0, 0x7CC8FF, 0xC39BFF,
                                           0xFFD84A, 0xFF8FC8, 0xFFB070};
  const double g = std::max(1.0, r * 0.1);
  Elipse(cr, cx, cy, r, r * 0.92);
  Volumen(cr, Hex(kColores[cual % 6]), g);
  for (int i = -1; i <= 1; i += 2) {
    const double ex = cx + i * r * 0.36, ey = cy - r * 0.08;
    Elipse(cr, ex, ey, r * 0.17, r * 0.24);
    Plano(cr, kTinta);
    Elipse(cr, ex - r * 0.05, ey - r * 0.09, r * 0.07, r * 0.07);
    Plano(cr, kBlanco);
    if (triste) {
      // Brows raised toward the middle: worried, not cross.
      cairo_move_to(cr, ex - i * r * 0.2, ey - r * 0.44);
      cairo_line_to(cr, ex + i * r * 0.22, ey - r * 0.3);
      Linea(cr, kTinta, g);
    }
  }
  if (triste) {
    cairo_arc(cr, cx, cy + r * 0.55, r * 0.2, kPi * 1.15, kPi * 1.85);
  } else {
    cairo_arc(cr, cx, cy + r * 0.2, r * 0.2, kPi * 0.15, kPi * 0.85);
  }
  Linea(cr, kTinta, g);
}

}  // namespace interfaz
