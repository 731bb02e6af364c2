/*
 * Turns packed RGB values into TColor, blends colours, builds closed Cairo paths and paints them
 * with a radial light, a vertical gradient, a flat colour or a round stroke. Recurring figures
 * such as eyes, leaves, sparkles and bubbles are built from these pieces. The path builders only
 * add to the current path, and the painters consume it, so a shape is always built first and
 * painted after. AbrirCelda and CerrarCelda must come in pairs, because one saves the Cairo state
 * and the other restores it. Azar01 hashes a seed and an index into a repeatable fraction.
 */
#include "tools/forja/trazos.h"

#include <algorithm>
#include <cmath>

// Each byte is scaled by 1/255; for example, 0xFF8000 gives (1, about 0.502, 0).
TColor Hex(std::uint32_t rgb, double alfa) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alfa};
}

TColor Mezcla(const TColor& a, const TColor& b, double t) {
  return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t,
          a.A + (b.A - a.A) * t};
}

// The target carries c's own alpha, so only the colour moves and the alpha term is zero.
TColor Claro(const TColor& c, double t) {
  return Mezcla(c, {1, 1, 1, c.A}, t);
}

TColor Oscuro(const TColor& c, double t) {
  return Mezcla(c, {0, 0, 0, c.A}, t);
}

TColor ConAlfa(const TColor& c, double alfa) {
  return {c.R, c.G, c.B, alfa};
}

// Darkens by 68%, then moves 35% toward the fixed ink colour; alpha is forced to 1 so even a
// translucent fill gets an opaque outline.
TColor Borde(const TColor& c) {
  return ConAlfa(Mezcla(Oscuro(c, 0.68), Hex(0x2A1035), 0.35), 1.0);
}

void Fuente(cairo_t* cr, const TColor& c) {
  cairo_set_source_rgba(cr, c.R, c.G, c.B, c.A);
}

// The CLEAR operator sets every pixel to zero alpha whatever the surface held before.
cairo_surface_t* Superficie(int ancho, int alto) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ancho, alto);
  cairo_t* cr = cairo_create(s);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_destroy(cr);
  return s;
}

// The unit circle is traced under a scaled matrix; save/restore keeps that scaling off later
// strokes, while the path keeps the scaled shape. A non-positive radius adds nothing rather than
// scaling by zero or flipping.
void Elipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // Starts a separate sub-path so the arc is not joined by a line to the previous current point.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void Circulo(cairo_t* cr, double cx, double cy, double r) {
  Elipse(cr, cx, cy, r, r);
}

void Redondeado(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is clamped to half the smaller side: w = 10, h = 30, r = 8 gives r = 5, and the
  // short ends become full half-circles.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void Triangulo(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_close_path(cr);
}

void Segmento(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
}

void Arco(cairo_t* cr, double x0, double x1, double fondo, double hombro, double tope) {
  cairo_move_to(cr, x0, fondo);
  cairo_line_to(cr, x0, hombro);
  // Both control points sit at `tope`, so at its midpoint the curve reaches 0.25·hombro +
  // 0.75·tope; with hombro 100 and tope 60 that is y = 70.
  cairo_curve_to(cr, x0, tope, x1, tope, x1, hombro);
  cairo_line_to(cr, x1, fondo);
  cairo_close_path(cr);
}

namespace {
// Called after a preserved fill. A positive width strokes the path, which clears it; zero or less
// just drops the path.
void Contorno(cairo_t* cr, double grosor, const TColor& borde) {
  if (grosor > 0) {
    Fuente(cr, borde);
    cairo_set_line_width(cr, grosor);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  } else {
    cairo_new_path(cr);
  }
}

// Fills the path preserving it, lit from the upper left of the box.
void Luz(cairo_t* cr, const TColor& base, double x, double y, double w, double h) {
  // The focus sits at (0.3w, 0.25h) of the box, and the outer circle is centred at (0.42w, 0.4h)
  // with 0.78 of the larger side as its radius. Stops run from the colour lightened 42%, through
  // base at 0.45, to the colour darkened 22% at the rim.
  const double r = std::max(w, h);
  cairo_pattern_t* p = cairo_pattern_create_radial(x + 0.3 * w, y + 0.25 * h, 0, x + 0.42 * w,
                                                   y + 0.4 * h, r * 0.78);
  const TColor luz = Claro(base, 0.42), sombra = Oscuro(base, 0.22);
  cairo_pattern_add_color_stop_rgba(p, 0.0, luz.R, luz.G, luz.B, luz.A);
  cairo_pattern_add_color_stop_rgba(p, 0.45, base.R, base.G, base.B, base.A);
  cairo_pattern_add_color_stop_rgba(p, 1.0, sombra.R, sombra.G, sombra.B, sombra.A);
  cairo_set_source(cr, p);
  // The path is preserved so that Contorno can stroke the same shape.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}
}  // namespace

void SombreadoEn(cairo_t* cr, const TColor& base, double x, double y, double w, double h,
                 double grosor) {
  Luz(cr, base, x, y, w, h);
  Contorno(cr, grosor, Borde(base));
}

void Sombreado(cairo_t* cr, const TColor& base, double grosor, const TColor& borde) {
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  Luz(cr, base, x0, y0, std::max(x1 - x0, 1.0), std::max(y1 - y0, 1.0));
  Contorno(cr, grosor, borde);
}

void Sombreado(cairo_t* cr, const TColor& base, double grosor) {
  Sombreado(cr, base, grosor, Borde(base));
}

void Degradado(cairo_t* cr, const TColor& arriba, const TColor& abajo, double y0, double y1,
               double grosor, const TColor& borde) {
  // The gradient varies only along y; past y0 and y1, Cairo's default pad extend keeps the end
  // colours.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, arriba.R, arriba.G, arriba.B, arriba.A);
  cairo_pattern_add_color_stop_rgba(p, 1, abajo.R, abajo.G, abajo.B, abajo.A);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Contorno(cr, grosor, borde);
}

void Plano(cairo_t* cr, const TColor& c) {
  Fuente(cr, c);
  cairo_fill(cr);
}

void Linea(cairo_t* cr, const TColor& c, double grosor) {
  Fuente(cr, c);
  cairo_set_line_width(cr, grosor);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void Ojo(cairo_t* cr, double cx, double cy, double rx, double ry, double mx, double my,
         const TColor& iris) {
  const TColor tinta = Hex(0x2A1035);
  // The eye white gets an ink outline of at least 0.8 px, or 0.22·rx when larger.
  Elipse(cr, cx, cy, rx, ry);
  Fuente(cr, {1, 1, 1, 1});
  cairo_fill_preserve(cr);
  Contorno(cr, std::max(0.8, rx * 0.22), tinta);
  // Gaze offsets the pupil by 0.32·rx and 0.28·ry; with mx = 1 and rx = 10, px = cx + 3.2. The
  // dark centre sits 5% lower, and both glints follow the pupil.
  const double px = cx + mx * rx * 0.32, py = cy + my * ry * 0.28;
  Elipse(cr, px, py, rx * 0.66, ry * 0.7);
  Plano(cr, iris);
  Elipse(cr, px, py + ry * 0.05, rx * 0.4, ry * 0.44);
  Plano(cr, tinta);
  Circulo(cr, px - rx * 0.24, py - ry * 0.3, std::max(0.7, rx * 0.26));
  Plano(cr, {1, 1, 1, 1});
  Circulo(cr, px + rx * 0.22, py + ry * 0.28, std::max(0.4, rx * 0.12));
  Plano(cr, {1, 1, 1, 0.8});
}

void OjoCerrado(cairo_t* cr, double cx, double cy, double r, bool feliz, double grosor) {
  cairo_new_sub_path(cr);
  // In y-down space, the happy arc runs through 1.5π, the top of a circle centred below the point,
  // and bows upward. The other arc runs backwards through 0.5π of a circle centred above, and bows
  // downward.
  if (feliz)
    cairo_arc(cr, cx, cy + r * 0.5, r, 1.15 * M_PI, 1.85 * M_PI);
  else
    cairo_arc_negative(cr, cx, cy - r * 0.5, r, 0.85 * M_PI, 0.15 * M_PI);
  Linea(cr, Hex(0x2A1035), grosor);
}

void Rubor(cairo_t* cr, double cx, double cy, double rx, double ry, const TColor& c) {
  // The pattern is a unit-radius circle. Translate, scale, translate scales about (cx, cy), and
  // Cairo fixes the source to the matrix at set_source, so both the arc and the gradient stretch
  // to rx×ry and fade to zero alpha at the edge.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, c.R, c.G, c.B, c.A);
  cairo_pattern_add_color_stop_rgba(p, 1, c.R, c.G, c.B, 0);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_translate(cr, -cx, -cy);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(p);
}

void Destello(cairo_t* cr, double cx, double cy, double r, const TColor& c) {
  // Each side runs between two tips, with both controls at (±f, ±f) pulled toward the centre, so
  // the sides curve inward; r = 10 gives f = 2.2.
  const double f = r * 0.22;
  cairo_move_to(cr, cx, cy - r);
  cairo_curve_to(cr, cx + f, cy - f, cx + f, cy - f, cx + r, cy);
  cairo_curve_to(cr, cx + f, cy + f, cx + f, cy + f, cx, cy + r);
  cairo_curve_to(cr, cx - f, cy + f, cx - f, cy + f, cx - r, cy);
  cairo_curve_to(cr, cx - f, cy - f, cx - f, cy - f, cx, cy - r);
  cairo_close_path(cr);
  Plano(cr, c);
}

void Hoja(cairo_t* cr, double x, double y, double angulo, double largo, const TColor& c,
          const TColor& borde) {
  // In a rotated local frame the leaf lies along +x from 0 to `largo`. The upper control reaches
  // -0.42·largo and the lower +0.38·largo. The vein spans 15% to 80% of the length.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angulo);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, largo * 0.3, -largo * 0.42, largo * 0.8, -largo * 0.35, largo, 0);
  cairo_curve_to(cr, largo * 0.8, largo * 0.33, largo * 0.3, largo * 0.38, 0, 0);
  cairo_close_path(cr);
  Sombreado(cr, c, 1.3, borde);
  Segmento(cr, largo * 0.15, 0, largo * 0.8, 0);
  Linea(cr, Oscuro(c, 0.3), 0.8);
  cairo_restore(cr);
}

void Pompa(cairo_t* cr, double cx, double cy, double r, double alfaCentro, double alfaBorde,
           const TColor& contorno) {
  // The focus is shifted up and left. The middle stop's alpha is (centre + rim) / 2.5; for
  // example, 0.1 and 0.5 give 0.24.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.2, cy - r * 0.25, 1, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.88, 0.98, 1, alfaCentro);
  cairo_pattern_add_color_stop_rgba(p, 0.72, 0.55, 0.88, 1, (alfaCentro + alfaBorde) / 2.5);
  cairo_pattern_add_color_stop_rgba(p, 0.93, 0.45, 0.8, 1, alfaBorde * 0.7);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.72, 0.58, 1, alfaBorde);
  Circulo(cr, cx, cy, r);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Linea(cr, contorno, 1.6);
  cairo_new_sub_path(cr);
  // In y-down space this arc lies in the upper left; its width is at least 2.2 px, or r·0.1 when
  // larger. The second arc lies in the lower left.
  cairo_arc(cr, cx, cy, r * 0.8, 1.06 * M_PI, 1.43 * M_PI);
  Linea(cr, Hex(0xFFFFFF, 0.92), std::max(2.2, r * 0.1));
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r * 0.86, 0.55 * M_PI, 0.8 * M_PI);
  Linea(cr, Hex(0xFF9BE0, 0.4), std::max(1.4, r * 0.07));
}

void AbrirCelda(cairo_t* cr, int x, int y, int w, int h, bool espejo, double margen) {
  cairo_save(cr);
  // The margin is taken from the left, the right and the top only; a 64×64 cell with margen 1
  // clips to (x+1, y+1, 62, 63).
  cairo_rectangle(cr, x + margen, y + margen, w - 2 * margen, h - margen);
  cairo_clip(cr);
  cairo_translate(cr, x, y);
  if (espejo) {
    // Translating by w and then scaling x by -1 maps local x to w - x, which mirrors the cell
    // inside its own box.
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
  }
}

void CerrarCelda(cairo_t* cr) {
  // Restores the clip and the matrix that AbrirCelda saved.
  cairo_restore(cr);
}

double Azar01(std::uint32_t semilla, std::uint32_t i) {
  // Unsigned overflow wraps, so the mixing is defined for every input. The last step keeps the top
  // 24 bits and divides by 2^24, so the largest result is 16777215/16777216.
  std::uint32_t h = semilla * 0x9E3779B9u ^ (i + 0x7F4A7C15u) * 0x85EBCA6Bu;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return (h >> 8) / 16777216.0;
}
