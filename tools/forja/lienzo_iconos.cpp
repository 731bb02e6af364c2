// Flags, icons and the item symbols of the menus.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/forja/lienzo.h"

namespace lienzo {

namespace {
constexpr double kPi = std::numbers::pi;
}  // namespace

namespace {
// Folds of a waving cloth: light and dark bands across the flag.
void Pliegues(cairo_t* cr, double x, double w) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
  // Seven stops sit at sixths of the width. Odd stops have alpha 0.16 and even ones are
  // transparent, so only stops 1, 3 and 5 show. Stops 1 and 5 (i % 4 == 1) are a near-black blue
  // and stop 3 is white, which gives dark, light and dark bands across the flag.
  for (int i = 0; i <= 6; ++i) {
    const double a = i % 2 ? 0.16 : 0.0;
    cairo_pattern_add_color_stop_rgba(p, i / 6.0, i % 4 == 1 ? 0 : 1, i % 4 == 1 ? 0 : 1,
                                      i % 4 == 1 ? 0.1 : 1, a);
  }
  // cairo_paint covers the whole current clip, so callers clip to the flag's outline first;
  // without that clip the folds would tint the entire surface.
  cairo_set_source(cr, p);
  cairo_paint(cr);
  // cairo_set_source takes its own reference to the pattern, so destroying it here leaves the
  // source in place.
  cairo_pattern_destroy(p);
}

void Asta(cairo_t* cr, double x, double y, double w, double h, double grosor) {
  // Same rounded path and radius (h * 0.12) as the flags' clip, so the outline lies exactly on the
  // clipped edge.
  Redondeado(cr, x, y, w, h, h * 0.12);
  Linea(cr, kTinta, grosor);
  Brillo(cr, x + w * 0.05, y + h * 0.04, w * 0.9, h * 0.3, 0.35);
}
}  // namespace

void BanderaEspana(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  // The clip keeps the paint, the band and the folds inside the rounded corners; cairo_restore
  // below drops it again.
  Redondeado(cr, x, y, w, h, h * 0.12);
  cairo_clip(cr);
  Fuente(cr, Hex(0xD2102A));
  cairo_paint(cr);
  // The middle band runs from a quarter to three quarters of the height; for h = 40 that is y + 10
  // to y + 30.
  cairo_rectangle(cr, x, y + h / 4, w, h / 2);
  Plano(cr, Hex(0xFFC72C));
  Pliegues(cr, x, w);
  cairo_restore(cr);
  // Called after cairo_restore so the outline is not cut in half by the clip edge. The width is at
  // least 2: h = 20 gives 1.2, which is raised to 2.
  Asta(cr, x, y, w, h, std::max(2.0, h * 0.06));
}

void BanderaReinoUnido(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  Redondeado(cr, x, y, w, h, h * 0.12);
  cairo_clip(cr);
  Fuente(cr, Hex(0x0A2A7A));
  cairo_paint(cr);
  const double u = h / 30;  // the flag's own unit: 60 x 30 wide in proportion
  // Both diagonals run corner to corner, so their slope follows w / h; with w = 2h they fit the 60
  // x 30 proportion.
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + w, y + h);
  cairo_move_to(cr, x + w, y);
  cairo_line_to(cr, x, y + h);
  Fuente(cr, kBlanco);
  // The white saltire is 6u wide, and the same two lines are then stroked in red 2u wide over its
  // middle. cairo_stroke clears the path, which is why the diagonals are traced again.
  cairo_set_line_width(cr, 6 * u);
  cairo_stroke(cr);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + w, y + h);
  cairo_move_to(cr, x + w, y);
  cairo_line_to(cr, x, y + h);
  Fuente(cr, Hex(0xD2102A));
  cairo_set_line_width(cr, 2 * u);
  cairo_stroke(cr);
  // The white cross is 10u wide (10 px for h = 30), then a red cross 6u wide goes inside it,
  // leaving 2u of white each side. It comes after the diagonals so it covers their crossing.
  cairo_rectangle(cr, x + w / 2 - 5 * u, y, 10 * u, h);
  cairo_rectangle(cr, x, y + h / 2 - 5 * u, w, 10 * u);
  Plano(cr, kBlanco);
  cairo_rectangle(cr, x + w / 2 - 3 * u, y, 6 * u, h);
  cairo_rectangle(cr, x, y + h / 2 - 3 * u, w, 6 * u);
  Plano(cr, Hex(0xD2102A));
  Pliegues(cr, x, w);
  cairo_restore(cr);
  Asta(cr, x, y, w, h, std::max(2.0, h * 0.06));
}

namespace {
// Outline width for icons is 6% of the side, never under 1.5: a side of 40 gives 2.4, and 20 gives
// 1.2, which becomes 1.5.
double Trazo(double lado) {
  return std::max(1.5, lado * 0.06);
}
}  // namespace

void IconoAltavoz(cairo_t* cr, double cx, double cy, double lado) {
  const double s = lado / 2, g = Trazo(lado);
  cairo_move_to(cr, cx - s * 0.85, cy - s * 0.3);
  cairo_line_to(cr, cx - s * 0.45, cy - s * 0.3);
  cairo_line_to(cr, cx + s * 0.05, cy - s * 0.75);
  cairo_line_to(cr, cx + s * 0.05, cy + s * 0.75);
  cairo_line_to(cr, cx - s * 0.45, cy + s * 0.3);
  cairo_line_to(cr, cx - s * 0.85, cy + s * 0.3);
  cairo_close_path(cr);
  Volumen(cr, kBlanco, g);
  for (int i = 0; i < 3; ++i) {
    // Three waves of radius 0.35s, 0.62s and 0.89s, each spanning 1.6 rad centred on the rightward
    // direction.
    const double r = s * (0.35 + 0.27 * i);
    // cairo_arc would otherwise join the arc to any current point with a straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + s * 0.1, cy, r, -0.8, 0.8);
    LineaBordeada(cr, kBlanco, g * 1.1, g * 0.75);
  }
}

namespace {
void Monitor(cairo_t* cr, double cx, double cy, double s, double g, const TColor& pantalla) {
  // The stand comes first so the frame drawn next covers its top at cy + 0.6s; the frame reaches
  // down to cy + 0.65s. The screen spans cy - 0.65s to cy + 0.5s.
  cairo_move_to(cr, cx - s * 0.25, cy + s * 0.95);
  cairo_line_to(cr, cx + s * 0.25, cy + s * 0.95);
  cairo_line_to(cr, cx + s * 0.15, cy + s * 0.6);
  cairo_line_to(cr, cx - s * 0.15, cy + s * 0.6);
  cairo_close_path(cr);
  Volumen(cr, Hex(0x9AA3B5), g);
  Redondeado(cr, cx - s, cy - s * 0.8, 2 * s, s * 1.45, s * 0.14);
  Volumen(cr, Hex(0xE8ECF4), g);
  Redondeado(cr, cx - s * 0.84, cy - s * 0.65, s * 1.68, s * 1.15, s * 0.06);
  Plano(cr, pantalla);
}
}  // namespace

void IconoVentana(cairo_t* cr, double cx, double cy, double lado) {
  const double s = lado / 2, g = Trazo(lado);
  Monitor(cr, cx, cy, s, g, Hex(0x2C4A8C));
  const double wx = cx - s * 0.48, wy = cy - s * 0.42, ww = s * 0.96, wh = s * 0.72;
  Redondeado(cr, wx, wy, ww, wh, s * 0.05);
  Volumen(cr, kBlanco, g * 0.8);
  Redondeado(cr, wx, wy, ww, wh * 0.28, s * 0.05);
  Volumen(cr, Hex(0xFF9A3C), g * 0.8);
  for (int i = 0; i < 3; ++i) {
    // The dots step left from the bar's right end by 0.13s each and sit halfway down the bar (0.14
    // is half of the bar's 0.28 share).
    cairo_arc(cr, wx + ww - s * (0.1 + 0.13 * i), wy + wh * 0.14, s * 0.04, 0, 2 * kPi);
    Plano(cr, kBlanco);
  }
}

void IconoPantallaCompleta(cairo_t* cr, double cx, double cy, double lado) {
  const double s = lado / 2, g = Trazo(lado);
  Monitor(cr, cx, cy, s, g, Hex(0x47A8F0));
  // cy - s * 0.075 is the middle of the screen Monitor fills, which runs from cy - 0.65s to cy +
  // 0.5s.
  const double mx = cx, my = cy - s * 0.075;
  // Four arrows from the middle to the corners of the screen.
  for (int i = 0; i < 4; ++i) {
    // i = 0..3 gives (dx, dy) = (-1, -1), (1, -1), (-1, 1), (1, 1): top-left, top-right,
    // bottom-left, bottom-right.
    const double dx = i % 2 ? 1 : -1, dy = i < 2 ? -1 : 1;
    const double px = mx + dx * s * 0.72, py = my + dy * s * 0.44;
    cairo_move_to(cr, mx + dx * s * 0.2, my + dy * s * 0.12);
    cairo_line_to(cr, px, py);
    // The head is a horizontal stroke back toward the middle and a vertical one, meeting at the
    // tip (px, py); both are stroked with the shaft in one call.
    cairo_move_to(cr, px - dx * s * 0.3, py);
    cairo_line_to(cr, px, py);
    cairo_line_to(cr, px, py - dy * s * 0.24);
    LineaBordeada(cr, kBlanco, g * 1.4, g * 0.9);
  }
}

void IconoEngranaje(cairo_t* cr, double cx, double cy, double lado) {
  const double s = lado / 2, g = Trazo(lado);
  constexpr int kDientes = 8;
  cairo_new_sub_path(cr);
  for (int i = 0; i < kDientes; ++i) {
    const double a = i * 2 * kPi / kDientes;
    // d = π/8 * 0.55 ≈ 0.216 rad. Each tooth leaves the root circle (0.68s) at a - d, reaches the
    // tip circle (0.95s) at a ± 0.7d and returns at a + d, so tips are narrower than bases.
    const double d = kPi / kDientes * 0.55;
    cairo_arc(cr, cx, cy, s * 0.68, a - kPi / kDientes + d * 0.2, a - d);
    cairo_line_to(cr, cx + s * 0.95 * std::cos(a - d * 0.7), cy + s * 0.95 * std::sin(a - d * 0.7));
    cairo_line_to(cr, cx + s * 0.95 * std::cos(a + d * 0.7), cy + s * 0.95 * std::sin(a + d * 0.7));
    cairo_line_to(cr, cx + s * 0.68 * std::cos(a + d), cy + s * 0.68 * std::sin(a + d));
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  // The hole is a full reversed circle. With the even-odd rule set next, the inside of the hole is
  // crossed twice and stays unfilled.
  cairo_arc_negative(cr, cx, cy, s * 0.28, 2 * kPi, 0);
  cairo_close_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  Volumen(cr, kBlanco, g);
  // Puts back cairo's default winding rule so later fills on this context are not drawn even-odd.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void IconoSalir(cairo_t* cr, double cx, double cy, double lado) {
  const double s = lado / 2, g = Trazo(lado);
  // The power sign: an open ring and a bar.
  cairo_new_sub_path(cr);
  // Angles turn clockwise on screen from the top at -π/2. Leaving 0.7 rad each side of the top
  // opens a 1.4 rad gap, where the bar runs from above the ring down to near its centre.
  cairo_arc(cr, cx, cy + s * 0.08, s * 0.68, -kPi / 2 + 0.7, 3 * kPi / 2 - 0.7);
  LineaBordeada(cr, kBlanco, s * 0.2, g);
  cairo_move_to(cr, cx, cy - s * 0.82);
  cairo_line_to(cr, cx, cy - s * 0.05);
  LineaBordeada(cr, kBlanco, s * 0.2, g);
}

void IconoVolver(cairo_t* cr, double cx, double cy, double lado) {
  const double s = lado / 2, g = Trazo(lado);
  // A U-turn arrow pointing left: the bent shaft, then its head.
  cairo_move_to(cr, cx - s * 0.3, cy + s * 0.62);
  cairo_line_to(cr, cx + s * 0.2, cy + s * 0.62);
  // Counter-clockwise from π/2 (the bottom point, cy + 0.62s) to -π/2 (the top, cy - 0.38s) passes
  // angle 0, so the bend is on the right.
  cairo_arc_negative(cr, cx + s * 0.2, cy + s * 0.12, s * 0.5, kPi / 2, -kPi / 2);
  cairo_line_to(cr, cx - s * 0.35, cy - s * 0.38);
  LineaBordeada(cr, kBlanco, s * 0.26, g);
  cairo_move_to(cr, cx - s * 0.95, cy - s * 0.38);
  cairo_line_to(cr, cx - s * 0.3, cy - s * 0.9);
  cairo_line_to(cr, cx - s * 0.3, cy + s * 0.14);
  cairo_close_path(cr);
  Fuente(cr, kBlanco);
  cairo_fill_preserve(cr);
  Linea(cr, kTinta, g * 2);
  // A short white stroke as wide as the shaft lies across the head's base and hides the dark
  // outline there, so shaft and head read as one arrow.
  cairo_move_to(cr, cx - s * 0.25, cy - s * 0.38);
  cairo_line_to(cr, cx - s * 0.45, cy - s * 0.38);
  Linea(cr, kBlanco, s * 0.26);
}

void IconoJugar(cairo_t* cr, double cx, double cy, double lado) {
  const double s = lado / 2, g = Trazo(lado);
  cairo_move_to(cr, cx - s * 0.55, cy - s * 0.8);
  cairo_line_to(cr, cx + s * 0.85, cy);
  cairo_line_to(cr, cx - s * 0.55, cy + s * 0.8);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Fuente(cr, kTinta);
  // The dark stroke is 2g wider than the white one over it, leaving a dark rim g wide. For lado
  // 40: s = 20 and g = 2.4, so the widths are 8.8 and then 4. stroke_preserve keeps the path for
  // the next stroke and for the fill.
  cairo_set_line_width(cr, g * 2 + s * 0.2);
  cairo_stroke_preserve(cr);
  Fuente(cr, kBlanco);
  cairo_set_line_width(cr, s * 0.2);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

void IconoPausa(cairo_t* cr, double cx, double cy, double lado) {
  const double s = lado / 2, g = Trazo(lado);
  for (int i = -1; i <= 1; i += 2) {
    Redondeado(cr, cx + i * s * 0.38 - s * 0.2, cy - s * 0.8, s * 0.4, s * 1.6, s * 0.16);
    Volumen(cr, kBlanco, g);
  }
}

void Visto(cairo_t* cr, double cx, double cy, double r) {
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  Volumen(cr, Hex(0x3FC23A), std::max(1.5, r * 0.19));
  cairo_move_to(cr, cx - r * 0.5, cy);
  cairo_line_to(cr, cx - r * 0.15, cy + r * 0.42);
  cairo_line_to(cr, cx + r * 0.52, cy - r * 0.4);
  LineaBordeada(cr, kBlanco, r * 0.23, r * 0.12);
}

void Llave(cairo_t* cr, double cx, double cy, double alto) {
  const double s = alto / 2, g = std::max(1.5, alto * 0.045);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -kPi / 4);
  // One path: shaft, two teeth, the bow, and the bow's hole turning the other way.
  cairo_rectangle(cr, -s * 0.15, -s * 0.15, s * 1.2, s * 0.3);
  cairo_rectangle(cr, s * 0.72, 0, s * 0.22, s * 0.38);
  cairo_rectangle(cr, s * 0.4, 0, s * 0.18, s * 0.3);
  cairo_new_sub_path(cr);
  cairo_arc(cr, -s * 0.5, 0, s * 0.45, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  // Turning the opposite way, this circle cancels the bow's winding inside radius 0.18s, which
  // leaves a hole under the winding rule.
  cairo_arc_negative(cr, -s * 0.5, 0, s * 0.18, 2 * kPi, 0);
  Silueta(cr, g / 2);
  Volumen(cr, Hex(0xFFC21A), -s * 0.95, -s * 0.45, s * 2, s * 0.9, 0);
  Brillo(cr, -s * 0.8, -s * 0.4, s * 0.45, s * 0.18, 0.7);
  cairo_restore(cr);
}

void Fresa(cairo_t* cr, double cx, double cy, double alto) {
  const double s = alto / 2, g = std::max(1.5, alto * 0.045);
  const double top = cy - s * 0.55;
  cairo_move_to(cr, cx, cy + s);
  cairo_curve_to(cr, cx - s * 0.55, cy + s * 0.75, cx - s * 0.95, cy + s * 0.1, cx - s * 0.8,
                 top + s * 0.05);
  cairo_curve_to(cr, cx - s * 0.65, top - s * 0.25, cx - s * 0.15, top - s * 0.2, cx, top);
  cairo_curve_to(cr, cx + s * 0.15, top - s * 0.2, cx + s * 0.65, top - s * 0.25, cx + s * 0.8,
                 top + s * 0.05);
  cairo_curve_to(cr, cx + s * 0.95, cy + s * 0.1, cx + s * 0.55, cy + s * 0.75, cx, cy + s);
  cairo_close_path(cr);
  Volumen(cr, Hex(0xF0283C), g);
  // Seeds in staggered rows.
  for (int fila = 0; fila < 4; ++fila)
    for (int i = -2; i <= 2; ++i) {
      // Odd rows shift by half a step of 0.32s, and the limit narrows by 0.14s per row. Row 1 has
      // limit 0.58s, so i = -2..1 (offsets 0.48s, 0.16s, 0.16s, 0.48s) are kept and i = 2 (0.8s)
      // is skipped.
      const double sx = cx + (i + (fila % 2) * 0.5) * s * 0.32;
      const double sy = top + s * (0.25 + fila * 0.3);
      const double limite = s * (0.72 - fila * 0.14);
      if (std::abs(sx - cx) > limite) continue;
      Elipse(cr, sx, sy, s * 0.045, s * 0.07);
      Plano(cr, Hex(0xFFE680));
    }
  // Leaves: a star of five rounded points on top, and the stalk.
  cairo_move_to(cr, cx, top - s * 0.05);
  cairo_curve_to(cr, cx + s * 0.05, top - s * 0.25, cx + s * 0.12, top - s * 0.35, cx + s * 0.1,
                 top - s * 0.42);
  LineaBordeada(cr, Hex(0x3F9B2A), g * 1.2, g * 0.65);
  Estrella(cr, cx, top + s * 0.02, s * 0.5, s * 0.2, 5, kPi);
  Volumen(cr, Hex(0x52C23A), g);
  Brillo(cr, cx - s * 0.55, top + s * 0.2, s * 0.4, s * 0.5, 0.5);
}

}  // namespace lienzo
