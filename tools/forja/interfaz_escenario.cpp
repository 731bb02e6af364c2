// Scenery shared by the menu pictures: sky, sun, clouds and sea.
#include <cmath>
#include <numbers>

#include "tools/forja/interfaz.h"

namespace interfaz {

using namespace lienzo;

namespace {
constexpr double kPi = std::numbers::pi;
}

// Fills the band from 0 to alto with a top-to-bottom gradient.
void Cielo(cairo_t* cr, double ancho, double alto, const TColor& arriba, const TColor& abajo) {
  cairo_rectangle(cr, 0, 0, ancho, alto);
  Degradado(cr, arriba, abajo, 0, alto, 0);
}

void Sol(cairo_t* cr, double cx, double cy, double r) {
  // The save and restore bracket the whole sun, so the halo's pattern source does not stay set on
  // the caller's context.
  cairo_save(cr);
  // The halo fades from 55% alpha at 0.8r to transparent at 2.6r.
  cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, r * 0.8, cx, cy, r * 2.6);
  cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.95, 0.6, 0.55);
  cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.95, 0.6, 0);
  cairo_arc(cr, cx, cy, r * 2.6, 0, 2 * kPi);
  cairo_set_source(cr, halo);
  cairo_fill(cr);
  cairo_pattern_destroy(halo);
  // Twelve triangular rays, 30 degrees apart and turned by 0.13 rad, with bases at 1.18r. Tips
  // alternate between 1.75r (even i) and 1.55r (odd i). All twelve share one path painted once,
  // and the disc drawn next covers their bases.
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
  // A vertical gradient from the cloud's top (cy - ry) down to cy + 0.7ry, turning from white to a
  // blue shade toward the underside.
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
  // Rows spread out quadratically, fy = y + 6 + 2.6f² + 4f, giving offsets 6, 12.6, 24.4 and so on
  // up to 204.4 for row 8. The first row below alto ends the loop.
  for (int fila = 0; fila < 9; ++fila) {
    const double fy = y + 6 + fila * fila * 2.6 + fila * 4;
    if (fy > alto) break;
    const double largo = 8 + fila * 4;
    for (int i = 0; i < 14; ++i) {
      // Glint x strides 97 per glint and 53 per row, wrapped into -20..ancho+20, so some glints
      // run off either edge.
      const double fx = std::fmod(i * 97.0 + fila * 53.0, ancho + 40) - 20;
      cairo_move_to(cr, fx, fy);
      cairo_curve_to(cr, fx + largo * 0.3, fy - 2 - fila * 0.3, fx + largo * 0.7,
                     fy - 2 - fila * 0.3, fx + largo, fy);
      // Lower rows are dimmer and thicker: row 0 has alpha 0.55 and width 1.2, row 8 has alpha
      // 0.31 and width 3.2.
      Linea(cr, ConAlfa(kBlanco, 0.55 - fila * 0.03), 1.2 + fila * 0.25);
    }
  }
}

}  // namespace interfaz
