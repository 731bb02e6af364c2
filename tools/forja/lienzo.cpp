/*
 * Implements the drawing kit on cairo and Pango: colour arithmetic, surfaces that own their
 * context, path builders that add to the current path, and painters that fill or stroke it. Both
 * lit fills share one radial-gradient routine driven by a pair of light presets. Text always goes
 * through Disposicion, which fixes the font options, so Medir and Texto measure the same layout
 * they draw; Medir works on a throwaway 1x1 context. Every call creates and frees its own Pango
 * objects, and nothing is cached between calls.
 */
#include "tools/forja/lienzo.h"

#include <pango/pangocairo.h>

#include <strings.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace lienzo {

namespace {
constexpr double kPi = std::numbers::pi;

// ComprobarLetras compares the loaded font's family against this same string, so any change here
// is checked too.
const char* Familia(TLetra letra) {
  return letra == TLetra::Titulo ? "Dosis" : "DejaVu Sans";
}

// The caller frees the returned description. The size is absolute, meaning pixels rather than
// points, in Pango units; a size of 19 becomes 19 × 1024.
PangoFontDescription* Descripcion(TLetra letra, double tamano) {
  PangoFontDescription* d = pango_font_description_new();
  pango_font_description_set_family(d, Familia(letra));
  pango_font_description_set_weight(
      d, letra == TLetra::Titulo ? PANGO_WEIGHT_ULTRABOLD : PANGO_WEIGHT_BOLD);
  pango_font_description_set_absolute_size(d, tamano * PANGO_SCALE);
  return d;
}

// Fixed font options, so that the glyph outlines and positions do not depend on the desktop.
void FijarOpciones(PangoContext* ctx) {
  cairo_font_options_t* o = cairo_font_options_create();
  cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(ctx, o);
  cairo_font_options_destroy(o);
  // Together with hinting turned off, unrounded glyph positions keep fractional advances, so
  // letter placement depends only on the font and not on the pixel grid.
  pango_context_set_round_glyph_positions(ctx, FALSE);
}

// The caller owns the returned layout and must release it with g_object_unref.
PangoLayout* Disposicion(cairo_t* cr, const std::string& texto, const TEstilo& e) {
  PangoLayout* l = pango_cairo_create_layout(cr);
  FijarOpciones(pango_layout_get_context(l));
  // The context's options were changed after the layout was created, so the layout must be told to
  // drop what it derived from the old ones.
  pango_layout_context_changed(l);
  PangoFontDescription* d = Descripcion(e.Letra, e.Tamano);
  pango_layout_set_font_description(l, d);
  pango_font_description_free(d);
  // Letter spacing is added only when it is nonzero and is given in Pango units. For example, 14
  // pixels becomes 14336, and the cast drops any fraction of a unit.
  if (e.Espaciado != 0) {
    PangoAttrList* atributos = pango_attr_list_new();
    pango_attr_list_insert(
        atributos, pango_attr_letter_spacing_new(static_cast<int>(e.Espaciado * PANGO_SCALE)));
    pango_layout_set_attributes(l, atributos);
    pango_attr_list_unref(atributos);
  }
  pango_layout_set_text(l, texto.c_str(), -1);
  return l;
}

// Returns the ink rectangle, the area the glyphs actually cover, in Pango units; its x and y can
// be offset from the layout origin. The logical rectangle is fetched and then discarded.
PangoRectangle Tinta(PangoLayout* l) {
  PangoRectangle tinta, logica;
  pango_layout_get_extents(l, &tinta, &logica);
  return tinta;
}

// A scratch context for measuring.
struct TBorrador {
  // Members initialise in declaration order, so the surface exists before the context is made on
  // it; the destructor frees them in reverse.
  cairo_surface_t* S = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* Cr = cairo_create(S);
  ~TBorrador() {
    cairo_destroy(Cr);
    cairo_surface_destroy(S);
  }
};
}  // namespace

// Bits above the low 24 are ignored. For example, 0xFFE27A gives R = 1, G = 226/255 ≈ 0.886 and B
// = 122/255 ≈ 0.478.
TColor Hex(std::uint32_t rgb, double alfa) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alfa};
}

// Interpolates all four channels; t is not clamped, so values outside 0..1 extrapolate.
TColor Mezcla(const TColor& a, const TColor& b, double t) {
  return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t,
          a.A + (b.A - a.A) * t};
}

// The white target here, and the black one in Oscuro, carries c's own alpha, so only the colour
// moves.
TColor Claro(const TColor& c, double t) {
  return Mezcla(c, {1, 1, 1, c.A}, t);
}

TColor Oscuro(const TColor& c, double t) {
  return Mezcla(c, {0, 0, 0, c.A}, t);
}

TColor ConAlfa(const TColor& c, double alfa) {
  return {c.R, c.G, c.B, alfa};
}

// For white: darkening by 0.68 gives 0.32 in each channel, and mixing 35% toward 0x2A1035 gives
// about (0.266, 0.230, 0.281), forced opaque.
TColor Borde(const TColor& c) {
  return ConAlfa(Mezcla(Oscuro(c, 0.68), Hex(0x2A1035), 0.35), 1.0);
}

void Fuente(cairo_t* cr, const TColor& c) {
  cairo_set_source_rgba(cr, c.R, c.G, c.B, c.A);
}

TLienzo::TLienzo(int ancho, int alto)
    : ancho_(ancho),
      alto_(alto),
      s_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ancho, alto)),
      cr_(cairo_create(s_)) {
  // Grey-level antialiasing blends edges without subpixel colour fringes.
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GRAY);
}

TLienzo::~TLienzo() {
  cairo_destroy(cr_);
  cairo_surface_destroy(s_);
}

// save and restore keep the surface source set here from leaking into later drawing on this
// context.
void TLienzo::Pegar(cairo_surface_t* otra, double x, double y) const {
  cairo_save(cr_);
  cairo_set_source_surface(cr_, otra, x, y);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

cairo_surface_t* Superficie(int ancho, int alto) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ancho, alto);
  cairo_t* cr = cairo_create(s);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_destroy(cr);
  return s;
}

void Redondeado(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is clamped to half the smaller side so opposite corners meet instead of
  // overlapping. For example, w = 40, h = 20, r = 14 gives r = 10.
  r = std::min({r, w / 2, h / 2});
  // Starting a new sub-path stops the first arc from being joined by a line from the previous
  // current point.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void Elipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The unit circle is built under a scale, and restore runs before any painting, so later stroke
  // widths are not stretched by rx and ry.
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void Circulo(cairo_t* cr, double cx, double cy, double r) {
  Elipse(cr, cx, cy, r, r);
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
  cairo_curve_to(cr, x0, tope, x1, tope, x1, hombro);
  cairo_line_to(cr, x1, fondo);
  cairo_close_path(cr);
}

void Estrella(cairo_t* cr, double cx, double cy, double rExterior, double rInterior, int puntas,
              double giro) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * puntas; ++i) {
    // The first vertex points straight up, rotated by giro, and vertices then alternate outer and
    // inner every π/puntas. With 4 points, that is a step of π/4.
    const double a = giro - kPi / 2 + i * kPi / puntas;
    const double r = i % 2 ? rInterior : rExterior;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void Nube(cairo_t* cr, double cx, double cy, double rx, double ry, int bultos) {
  // Bumps on the upper half and the sides, a flat-ish bottom: one path of arcs.
  for (int i = 0; i < bultos; ++i) {
    // t spreads the bumps evenly from 0 to 1, and a single bump sits at 0.5. Angles π to 2π cover
    // the upper half. Bump radius peaks at 0.8 ry in the middle and drops to 0.55 ry at the ends.
    const double t = bultos > 1 ? static_cast<double>(i) / (bultos - 1) : 0.5;
    const double a = kPi + t * kPi;
    const double bx = cx + std::cos(a) * rx * 0.72;
    const double by = cy + std::sin(a) * ry * 0.55;
    const double r = ry * (0.55 + 0.25 * std::sin(t * kPi));
    Elipse(cr, bx, by, r * 1.1, r);
  }
  // The base ellipse sits 0.15 ry low and is flattened to 0.55 ry, which gives the cloud its flat
  // underside.
  Elipse(cr, cx, cy + ry * 0.15, rx, ry * 0.55);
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

void LineaBordeada(cairo_t* cr, const TColor& c, double grosor, double borde) {
  // The path is copied because the first stroke consumes it. The wide ink stroke goes down first,
  // and the coloured stroke on top leaves `borde` pixels of ink on each side.
  cairo_path_t* camino = cairo_copy_path(cr);
  Linea(cr, kTinta, grosor + 2 * borde);
  cairo_append_path(cr, camino);
  cairo_path_destroy(camino);
  Linea(cr, c, grosor);
}

namespace {
// When there is no outline the path is still cleared, so a fill_preserve before this never leaks
// its path into the next shape.
void Contornear(cairo_t* cr, double grosor, const TColor& borde) {
  if (grosor > 0) {
    Linea(cr, borde, grosor);
  } else {
    cairo_new_path(cr);
  }
}

// A light from the upper left: where the bright spot sits and where the gradient ends (shares of
// the box), how far it reaches (share of the box's larger side) and how light and dark it gets.
struct TLuz {
  double FocoX, FocoY, CentroX, CentroY, Alcance, Luz, FinSombra, Sombra;
};
constexpr TLuz kLuzFuerte{0.35, 0.28, 0.4, 0.35, 1.0, 0.45, 0.9, 0.28};
constexpr TLuz kLuzSuave{0.3, 0.25, 0.42, 0.4, 0.78, 0.42, 1.0, 0.22};

// Fills the path (kept) lit as `luz` says across the box.
void Iluminar(cairo_t* cr, const TColor& base, double x, double y, double w, double h,
              const TLuz& luz) {
  // A floor of 1 keeps the gradient radius positive for flat paths such as a horizontal segment.
  w = std::max(w, 1.0), h = std::max(h, 1.0);
  // For a box of (0, 0, 100, 50) under kLuzFuerte, the bright focus is (35, 14), the outer circle
  // is centred at (40, 17.5) with radius 100, and the stops run light, base at 0.45, then shadow
  // at 0.9. Past the last stop, cairo's default pad keeps the shadow colour.
  cairo_pattern_t* p =
      cairo_pattern_create_radial(x + w * luz.FocoX, y + h * luz.FocoY, 0, x + w * luz.CentroX,
                                  y + h * luz.CentroY, std::max(w, h) * luz.Alcance);
  const TColor claro = Claro(base, luz.Luz), sombra = Oscuro(base, luz.Sombra);
  cairo_pattern_add_color_stop_rgba(p, 0, claro.R, claro.G, claro.B, claro.A);
  cairo_pattern_add_color_stop_rgba(p, 0.45, base.R, base.G, base.B, base.A);
  cairo_pattern_add_color_stop_rgba(p, luz.FinSombra, sombra.R, sombra.G, sombra.B, sombra.A);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

// These are the path's extents, with no stroke width counted.
void Extension(cairo_t* cr, double& x, double& y, double& w, double& h) {
  double x1, y1;
  cairo_path_extents(cr, &x, &y, &x1, &y1);
  w = x1 - x, h = y1 - y;
}
}  // namespace

void Volumen(cairo_t* cr, const TColor& base, double x, double y, double w, double h, double grosor,
             const TColor& borde) {
  Iluminar(cr, base, x, y, w, h, kLuzFuerte);
  Contornear(cr, grosor, borde);
}

void Volumen(cairo_t* cr, const TColor& base, double grosor, const TColor& borde) {
  double x, y, w, h;
  // Each call lights its own path's box; shapes drawn in pieces therefore each get a separate
  // highlight unless the box overload is used.
  Extension(cr, x, y, w, h);
  Volumen(cr, base, x, y, w, h, grosor, borde);
}

void SombreadoEn(cairo_t* cr, const TColor& base, double x, double y, double w, double h,
                 double grosor) {
  Iluminar(cr, base, x, y, w, h, kLuzSuave);
  Contornear(cr, grosor, Borde(base));
}

void Sombreado(cairo_t* cr, const TColor& base, double grosor, const TColor& borde) {
  double x, y, w, h;
  Extension(cr, x, y, w, h);
  Iluminar(cr, base, x, y, w, h, kLuzSuave);
  Contornear(cr, grosor, borde);
}

void Sombreado(cairo_t* cr, const TColor& base, double grosor) {
  Sombreado(cr, base, grosor, Borde(base));
}

void Degradado(cairo_t* cr, const TColor& arriba, const TColor& abajo, double y0, double y1,
               double grosor, const TColor& borde) {
  // Only y matters to the gradient. Outside y0..y1 the end colours are padded.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, arriba.R, arriba.G, arriba.B, arriba.A);
  cairo_pattern_add_color_stop_rgba(p, 1, abajo.R, abajo.G, abajo.B, abajo.A);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Contornear(cr, grosor, borde);
}

void FondoRadial(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                 const TColor& dentro, const TColor& fuera) {
  cairo_pattern_t* p = cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1);
  cairo_pattern_add_color_stop_rgba(p, 0, dentro.R, dentro.G, dentro.B, dentro.A);
  cairo_pattern_add_color_stop_rgba(p, 1, fuera.R, fuera.G, fuera.B, fuera.A);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

// The stroke is twice grosor wide; filling the kept path next covers its inner half, leaving
// grosor outside.
void Silueta(cairo_t* cr, double grosor, const TColor& borde) {
  cairo_path_t* camino = cairo_copy_path(cr);
  Linea(cr, borde, 2 * grosor);
  cairo_append_path(cr, camino);
  cairo_path_destroy(camino);
}

void Brillo(cairo_t* cr, double x, double y, double w, double h, double alfa) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alfa);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  Elipse(cr, x + w / 2, y + h / 2, w / 2, h / 2);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// The gradient is built in unit coordinates under the scale, so its rings become rx-by-ry ellipses
// and fade to zero alpha at the rim.
void Sombra(cairo_t* cr, double cx, double cy, double rx, double ry, double alfa) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.1, 0.05, 0.15, alfa);
  cairo_pattern_add_color_stop_rgba(p, 0.6, 0.1, 0.05, 0.15, alfa * 0.7);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.05, 0.15, 0);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void Ojo(cairo_t* cr, double cx, double cy, double rx, double ry, double mx, double my,
         const TColor& iris) {
  const TColor tinta = Hex(0x2A1035);
  Elipse(cr, cx, cy, rx, ry);
  Fuente(cr, {1, 1, 1, 1});
  cairo_fill_preserve(cr);
  Contornear(cr, std::max(0.8, rx * 0.22), tinta);
  // With |mx| = 1, the iris edge reaches 0.32 + 0.66 = 0.98 of rx, and the same holds vertically
  // with 0.28 + 0.7, so it stays inside the white.
  const double px = cx + mx * rx * 0.32, py = cy + my * ry * 0.28;
  Elipse(cr, px, py, rx * 0.66, ry * 0.7);
  Plano(cr, iris);
  Elipse(cr, px, py + ry * 0.05, rx * 0.4, ry * 0.44);
  Plano(cr, tinta);
  // The minimum radii keep both highlights visible on very small eyes.
  Circulo(cr, px - rx * 0.24, py - ry * 0.3, std::max(0.7, rx * 0.26));
  Plano(cr, {1, 1, 1, 1});
  Circulo(cr, px + rx * 0.22, py + ry * 0.28, std::max(0.4, rx * 0.12));
  Plano(cr, {1, 1, 1, 0.8});
}

void OjoCerrado(cairo_t* cr, double cx, double cy, double r, bool feliz, double grosor) {
  cairo_new_sub_path(cr);
  // A happy eye is the top of a circle centred below, an arch. Otherwise the arc runs backwards
  // from 0.85π to 0.15π through the bottom of a circle centred above, a cup.
  if (feliz)
    cairo_arc(cr, cx, cy + r * 0.5, r, 1.15 * kPi, 1.85 * kPi);
  else
    cairo_arc_negative(cr, cx, cy - r * 0.5, r, 0.85 * kPi, 0.15 * kPi);
  Linea(cr, Hex(0x2A1035), grosor);
}

void Rubor(cairo_t* cr, double cx, double cy, double rx, double ry, const TColor& c) {
  // The pattern is made with radius 1 around (cx, cy). The translate-scale-translate then
  // stretches both it and the arc into an rx-by-ry ellipse about the same centre.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, c.R, c.G, c.B, c.A);
  cairo_pattern_add_color_stop_rgba(p, 1, c.R, c.G, c.B, 0);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_translate(cr, -cx, -cy);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(p);
}

void Destello(cairo_t* cr, double cx, double cy, double r, const TColor& c) {
  // All control points sit only 0.22 r from the centre, which pinches the four sides inward
  // between the points.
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
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angulo);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, largo * 0.3, -largo * 0.42, largo * 0.8, -largo * 0.35, largo, 0);
  cairo_curve_to(cr, largo * 0.8, largo * 0.33, largo * 0.3, largo * 0.38, 0, 0);
  cairo_close_path(cr);
  Sombreado(cr, c, 1.3, borde);
  // The vein runs from 15% to 80% of the length in the rotated frame, 30% darker than the fill.
  Segmento(cr, largo * 0.15, 0, largo * 0.8, 0);
  Linea(cr, Oscuro(c, 0.3), 0.8);
  cairo_restore(cr);
}

void Pompa(cairo_t* cr, double cx, double cy, double r, double alfaCentro, double alfaBorde,
           const TColor& contorno) {
  // The inner circle is shifted up and left with radius 1, which places the clearest spot
  // off-centre, toward the highlight.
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
  cairo_arc(cr, cx, cy, r * 0.8, 1.06 * kPi, 1.43 * kPi);
  Linea(cr, Hex(0xFFFFFF, 0.92), std::max(2.2, r * 0.1));
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r * 0.86, 0.55 * kPi, 0.8 * kPi);
  Linea(cr, Hex(0xFF9BE0, 0.4), std::max(1.4, r * 0.07));
}

void AbrirCelda(cairo_t* cr, int x, int y, int w, int h, bool espejo, double margen) {
  cairo_save(cr);
  // Only the left, right and top edges are inset by margen; the clip's bottom edge stays at the
  // cell's bottom. Each AbrirCelda needs a matching CerrarCelda to undo the save.
  cairo_rectangle(cr, x + margen, y + margen, w - 2 * margen, h - margen);
  cairo_clip(cr);
  cairo_translate(cr, x, y);
  if (espejo) {
    cairo_translate(cr, w, 0);
    // After translating by w, scaling x by -1 maps cell x to w - x.
    cairo_scale(cr, -1, 1);
  }
}

void CerrarCelda(cairo_t* cr) {
  cairo_restore(cr);
}

double Azar01(std::uint32_t semilla, std::uint32_t i) {
  // The arithmetic is unsigned 32-bit, so overflow wraps as intended for mixing.
  std::uint32_t h = semilla * 0x9E3779B9u ^ (i + 0x7F4A7C15u) * 0x85EBCA6Bu;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  // The top 24 bits are divided by 2^24, giving [0, 1); the largest result is 16777215 / 16777216.
  return (h >> 8) / 16777216.0;
}

TMedida Medir(const std::string& texto, const TEstilo& estilo) {
  TBorrador b;
  // Measuring on the scratch context leaves the caller's drawing state untouched, and the same
  // Disposicion keeps the result equal to what Texto lays out.
  PangoLayout* l = Disposicion(b.Cr, texto, estilo);
  const PangoRectangle t = Tinta(l);
  g_object_unref(l);
  return {static_cast<double>(t.width) / PANGO_SCALE, static_cast<double>(t.height) / PANGO_SCALE};
}

TMedida Texto(cairo_t* cr, const std::string& texto, double cx, double cy, TEstilo e,
              double anchoMaximo) {
  if (anchoMaximo > 0) {
    // Each step shrinks the size by 3%, for at most 60 steps (a floor of about 0.16 of the start
    // size). For example, ink 30 wide with Grosor 2 and a 22-pixel limit needs 30k ≤ 18, which
    // takes about 17 steps.
    for (int i = 0; i < 60 && Medir(texto, e).Ancho + 2 * e.Grosor > anchoMaximo; ++i)
      e.Tamano *= 0.97;
  }
  cairo_save(cr);
  PangoLayout* l = Disposicion(cr, texto, e);
  const PangoRectangle t = Tinta(l);
  const double ancho = static_cast<double>(t.width) / PANGO_SCALE;
  const double alto = static_cast<double>(t.height) / PANGO_SCALE;
  // The ink offset and half the ink size are subtracted so the ink's centre lands on (cx, cy). For
  // example, ink x 1 and width 20 with cx = 100 puts the origin at 89.
  const double x = cx - (t.x / static_cast<double>(PANGO_SCALE)) - ancho / 2;
  const double y = cy - (t.y / static_cast<double>(PANGO_SCALE)) - alto / 2;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The shadow is the same glyph path shifted by Sombra. It is filled and stroked at the outline's
  // width, so it matches the outlined letters' full shape.
  if (e.Sombra > 0) {
    cairo_move_to(cr, x + e.Sombra, y + e.Sombra);
    pango_cairo_layout_path(cr, l);
    Fuente(cr, ConAlfa(e.Borde, 0.45));
    cairo_fill_preserve(cr);
    if (e.Grosor > 0) {
      cairo_set_line_width(cr, 2 * e.Grosor);
      cairo_stroke(cr);
    }
    cairo_new_path(cr);
  }
  cairo_move_to(cr, x, y);
  pango_cairo_layout_path(cr, l);
  if (e.Grosor > 0) {
    Fuente(cr, e.Borde);
    cairo_set_line_width(cr, 2 * e.Grosor);
    // The outline is stroked at double width with the path kept; the fill that follows covers the
    // inner half.
    cairo_stroke_preserve(cr);
  }
  // The gradient spans the ink box, not the font's line box, so Arriba sits at the top of the
  // letters themselves.
  const double arriba = cy - alto / 2, abajo = cy + alto / 2;
  cairo_pattern_t* p = cairo_pattern_create_linear(0, arriba, 0, abajo);
  cairo_pattern_add_color_stop_rgba(p, 0, e.Arriba.R, e.Arriba.G, e.Arriba.B, e.Arriba.A);
  cairo_pattern_add_color_stop_rgba(p, 1, e.Abajo.R, e.Abajo.G, e.Abajo.B, e.Abajo.A);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  g_object_unref(l);
  cairo_restore(cr);
  // The returned size is the ink size at the final, possibly shrunk, size, with the outline
  // excluded.
  return {ancho, alto};
}

void ComprobarLetras() {
  TBorrador b;
  PangoContext* ctx = pango_cairo_create_context(b.Cr);
  FijarOpciones(ctx);
  for (TLetra letra : {TLetra::Titulo, TLetra::Texto}) {
    PangoFontDescription* d = Descripcion(letra, 20);
    // The family the font map actually loaded is compared case-insensitively with the one
    // requested. A load failure yields no family and also exits with status 1.
    PangoFont* f = pango_font_map_load_font(pango_cairo_font_map_get_default(), ctx, d);
    PangoFontDescription* real = f ? pango_font_describe(f) : nullptr;
    const char* familia = real ? pango_font_description_get_family(real) : nullptr;
    const bool bien = familia && strcasecmp(familia, Familia(letra)) == 0;
    if (!bien) {
      std::fprintf(stderr, "forja: the font \"%s\" is not installed (scripts/dependencias.sh)\n",
                   Familia(letra));
      std::exit(1);
    }
    pango_font_description_free(real);
    g_object_unref(f);
    pango_font_description_free(d);
  }
  g_object_unref(ctx);
}

}  // namespace lienzo
