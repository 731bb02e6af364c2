// Island scenery shared by the menu pictures: sky, sun, clouds, sea, palms and islands.
#include <cmath>
#include <numbers>

#include "tools/forja/interfaz.h"

namespace interfaz {

using namespace lienzo;

namespace {
constexpr double kPi = std::numbers::pi;
}

void Cielo(cairo_t* cr, double ancho, double alto, const TColor& arriba, const TColor& abajo) {
  cairo_rectangle(cr, 0, 0, ancho, alto);
  Degradado(cr, arriba, abajo, 0, alto, 0);
}

void Sol(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, r * 0.8, cx, cy, r * 2.6);
  cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.95, 0.6, 0.55);
  cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.95, 0.6, 0);
  cairo_arc(cr, cx, cy, r * 2.6, 0, 2 * kPi);
  cairo_set_source(cr, halo);
  cairo_fill(cr);
  cairo_pattern_destroy(halo);
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6 + 0.13;
    cairo_move_to(cr, cx + std::cos(a - 0.11) * r * 1.18, cy + std::sin(a - 0.11) * r * 1.18);
    cairo_line_to(cr, cx + std::cos(a) * r * (i % 2 ? 1.55 : 1.75),
                  cy + std::sin(a) * r * (i % 2 ? 1.55 : 1.75));
    cairo_line_to(cr, cx + std::cos(a + 0.11) * r * 1.18, cy + std::sin(a + 0.11) * r * 1.18);
    cairo_close_path(cr);
  }
  Volumen(cr, Hex(0xFFD23A), cx - r * 1.7, cy - r * 1.7, r * 3.4, r * 3.4, 2.2);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  Volumen(cr, Hex(0xFFC21A), 2.5);
  cairo_restore(cr);
}

void NubeSombreada(cairo_t* cr, double cx, double cy, double rx, double ry) {
  Nube(cr, cx, cy, rx, ry, 4);
  Silueta(cr, 2.5);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry * 0.7);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.6, 0.95, 0.97, 1);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.78, 0.85, 0.98);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Mar(cairo_t* cr, double y, double ancho, double alto) {
  cairo_rectangle(cr, 0, y, ancho, alto - y);
  Degradado(cr, Hex(0x39C4F2), Hex(0x0B5FB5), y, alto, 0);
  // The horizon line and rows of glints that thin out into the distance.
  cairo_move_to(cr, 0, y);
  cairo_line_to(cr, ancho, y);
  Linea(cr, ConAlfa(kBlanco, 0.7), 2);
  for (int fila = 0; fila < 9; ++fila) {
    const double fy = y + 6 + fila * fila * 2.6 + fila * 4;
    if (fy > alto) break;
    const double largo = 8 + fila * 4;
    for (int i = 0; i < 14; ++i) {
      const double fx = std::fmod(i * 97.0 + fila * 53.0, ancho + 40) - 20;
      cairo_move_to(cr, fx, fy);
      cairo_curve_to(cr, fx + largo * 0.3, fy - 2 - fila * 0.3, fx + largo * 0.7,
                     fy - 2 - fila * 0.3, fx + largo, fy);
      Linea(cr, ConAlfa(kBlanco, 0.55 - fila * 0.03), 1.2 + fila * 0.25);
    }
  }
}

void Palmera(cairo_t* cr, double x, double suelo, double alto, double inclinacion) {
  const double g = 2.5;
  const double topX = x + inclinacion * alto, topY = suelo - alto;
  // The trunk: a curved tapering band with ring marks.
  const double cx1 = x + inclinacion * alto * 0.15, cy1 = suelo - alto * 0.5;
  cairo_move_to(cr, x - alto * 0.06, suelo);
  cairo_curve_to(cr, cx1 - alto * 0.05, cy1, topX - alto * 0.04, topY + alto * 0.1,
                 topX - alto * 0.03, topY);
  cairo_line_to(cr, topX + alto * 0.03, topY);
  cairo_curve_to(cr, topX + alto * 0.04, topY + alto * 0.1, cx1 + alto * 0.05, cy1, x + alto * 0.06,
                 suelo);
  cairo_close_path(cr);
  Volumen(cr, Hex(0xB7773F), g);
  for (int i = 1; i < 8; ++i) {
    const double t = i / 8.0;
    const double u = 1 - t;
    const double bx = u * u * x + 2 * u * t * cx1 + t * t * topX;
    const double by = u * u * suelo + 2 * u * t * cy1 + t * t * topY;
    const double w = alto * (0.055 - 0.025 * t);
    cairo_move_to(cr, bx - w, by);
    cairo_curve_to(cr, bx - w * 0.5, by + 3, bx + w * 0.5, by + 3, bx + w, by);
    Linea(cr, Hex(0x7A4A22), 1.6);
  }
  // Coconuts, then the fronds: long leaves that droop outward.
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, topX - alto * 0.05 + i * alto * 0.05, topY + alto * 0.04 + (i % 2) * 3,
              alto * 0.035, 0, 2 * kPi);
    Volumen(cr, Hex(0x6B4423), 2);
  }
  const double angulos[] = {-2.9, -2.3, -1.75, -1.2, -0.6, 0.05};
  for (double a : angulos) {
    const double largo = alto * 0.52;
    const double ex = topX + std::cos(a) * largo,
                 ey = topY + std::sin(a) * largo * 0.55 + largo * 0.35;
    const double mx = topX + std::cos(a) * largo * 0.55, my = topY + std::sin(a) * largo * 0.55 - 4;
    const double n = alto * 0.09;
    cairo_move_to(cr, topX, topY);
    cairo_curve_to(cr, mx - std::sin(a) * n, my - n, ex, ey - n * 0.6, ex, ey);
    cairo_curve_to(cr, ex - std::cos(a) * n * 0.8, ey - n * 0.2, mx + std::sin(a) * n * 0.4,
                   my + n * 0.5, topX, topY + 2);
    cairo_close_path(cr);
    Volumen(cr, Hex(0x3DB546), g);
    cairo_move_to(cr, topX, topY);
    cairo_curve_to(cr, mx, my - n * 0.3, ex, ey - n * 0.35, ex, ey);
    Linea(cr, Hex(0x1F7A34), 1.4);
  }
}

void Isla(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // Foam ring, sand, then a grassy top with a darker rim.
  Elipse(cr, cx, cy + ry * 0.25, rx * 1.06, ry * 0.9);
  Plano(cr, ConAlfa(kBlanco, 0.55));
  Elipse(cr, cx, cy, rx, ry);
  Volumen(cr, Hex(0xFFD98A), cx - rx, cy - ry, 2 * rx, 2 * ry, 3);
  cairo_move_to(cr, cx - rx * 0.82, cy - ry * 0.05);
  cairo_curve_to(cr, cx - rx * 0.7, cy - ry * 1.5, cx + rx * 0.7, cy - ry * 1.5, cx + rx * 0.82,
                 cy - ry * 0.05);
  cairo_curve_to(cr, cx + rx * 0.5, cy + ry * 0.25, cx - rx * 0.5, cy + ry * 0.25, cx - rx * 0.82,
                 cy - ry * 0.05);
  cairo_close_path(cr);
  Volumen(cr, Hex(0x6BD34A), cx - rx, cy - ry * 1.3, 2 * rx, ry * 1.6, 3);
}

}  // namespace interfaz
