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

const char* Familia(TLetra letra) {
  return letra == TLetra::Titulo ? "Dosis" : "DejaVu Sans";
}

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
  pango_context_set_round_glyph_positions(ctx, FALSE);
}

PangoLayout* Disposicion(cairo_t* cr, const std::string& texto, const TEstilo& e) {
  PangoLayout* l = pango_cairo_create_layout(cr);
  FijarOpciones(pango_layout_get_context(l));
  pango_layout_context_changed(l);
  PangoFontDescription* d = Descripcion(e.Letra, e.Tamano);
  pango_layout_set_font_description(l, d);
  pango_font_description_free(d);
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

PangoRectangle Tinta(PangoLayout* l) {
  PangoRectangle tinta, logica;
  pango_layout_get_extents(l, &tinta, &logica);
  return tinta;
}

// A scratch context for measuring.
struct TBorrador {
  cairo_surface_t* S = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* Cr = cairo_create(S);
  ~TBorrador() {
    cairo_destroy(Cr);
    cairo_surface_destroy(S);
  }
};
}  // namespace

TColor Hex(std::uint32_t rgb, double alfa) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alfa};
}

TColor Mezcla(const TColor& a, const TColor& b, double t) {
  return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t,
          a.A + (b.A - a.A) * t};
}

TColor Claro(const TColor& c, double t) {
  return Mezcla(c, {1, 1, 1, c.A}, t);
}

TColor Oscuro(const TColor& c, double t) {
  return Mezcla(c, {0, 0, 0, c.A}, t);
}

TColor ConAlfa(const TColor& c, double alfa) {
  return {c.R, c.G, c.B, alfa};
}

void Fuente(cairo_t* cr, const TColor& c) {
  cairo_set_source_rgba(cr, c.R, c.G, c.B, c.A);
}

TLienzo::TLienzo(int ancho, int alto)
    : ancho_(ancho),
      alto_(alto),
      s_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ancho, alto)),
      cr_(cairo_create(s_)) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GRAY);
}

TLienzo::~TLienzo() {
  cairo_destroy(cr_);
  cairo_surface_destroy(s_);
}

void TLienzo::Pegar(cairo_surface_t* otra, double x, double y) const {
  cairo_save(cr_);
  cairo_set_source_surface(cr_, otra, x, y);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

void Redondeado(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void Elipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void Estrella(cairo_t* cr, double cx, double cy, double rExterior, double rInterior, int puntas,
              double giro) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * puntas; ++i) {
    const double a = giro - kPi / 2 + i * kPi / puntas;
    const double r = i % 2 ? rInterior : rExterior;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void Nube(cairo_t* cr, double cx, double cy, double rx, double ry, int bultos) {
  // Bumps on the upper half and the sides, a flat-ish bottom: one path of arcs.
  for (int i = 0; i < bultos; ++i) {
    const double t = bultos > 1 ? static_cast<double>(i) / (bultos - 1) : 0.5;
    const double a = kPi + t * kPi;
    const double bx = cx + std::cos(a) * rx * 0.72;
    const double by = cy + std::sin(a) * ry * 0.55;
    const double r = ry * (0.55 + 0.25 * std::sin(t * kPi));
    Elipse(cr, bx, by, r * 1.1, r);
  }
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

namespace {
void Contornear(cairo_t* cr, double grosor, const TColor& borde) {
  if (grosor > 0) {
    Linea(cr, borde, grosor);
  } else {
    cairo_new_path(cr);
  }
}
}  // namespace

void Volumen(cairo_t* cr, const TColor& base, double x, double y, double w, double h, double grosor,
             const TColor& borde) {
  const double r = std::max(w, h);
  cairo_pattern_t* p =
      cairo_pattern_create_radial(x + w * 0.35, y + h * 0.28, 0, x + w * 0.4, y + h * 0.35, r);
  const TColor luz = Claro(base, 0.45), medio = base, sombra = Oscuro(base, 0.28);
  cairo_pattern_add_color_stop_rgba(p, 0, luz.R, luz.G, luz.B, luz.A);
  cairo_pattern_add_color_stop_rgba(p, 0.45, medio.R, medio.G, medio.B, medio.A);
  cairo_pattern_add_color_stop_rgba(p, 0.9, sombra.R, sombra.G, sombra.B, sombra.A);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Contornear(cr, grosor, borde);
}

void Volumen(cairo_t* cr, const TColor& base, double grosor, const TColor& borde) {
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  Volumen(cr, base, x0, y0, x1 - x0, y1 - y0, grosor, borde);
}

void Degradado(cairo_t* cr, const TColor& arriba, const TColor& abajo, double y0, double y1,
               double grosor, const TColor& borde) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, arriba.R, arriba.G, arriba.B, arriba.A);
  cairo_pattern_add_color_stop_rgba(p, 1, abajo.R, abajo.G, abajo.B, abajo.A);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Contornear(cr, grosor, borde);
}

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

TMedida Medir(const std::string& texto, const TEstilo& estilo) {
  TBorrador b;
  PangoLayout* l = Disposicion(b.Cr, texto, estilo);
  const PangoRectangle t = Tinta(l);
  g_object_unref(l);
  return {static_cast<double>(t.width) / PANGO_SCALE, static_cast<double>(t.height) / PANGO_SCALE};
}

TMedida Texto(cairo_t* cr, const std::string& texto, double cx, double cy, TEstilo e,
              double anchoMaximo) {
  if (anchoMaximo > 0) {
    for (int i = 0; i < 60 && Medir(texto, e).Ancho + 2 * e.Grosor > anchoMaximo; ++i)
      e.Tamano *= 0.97;
  }
  cairo_save(cr);
  PangoLayout* l = Disposicion(cr, texto, e);
  const PangoRectangle t = Tinta(l);
  const double ancho = static_cast<double>(t.width) / PANGO_SCALE;
  const double alto = static_cast<double>(t.height) / PANGO_SCALE;
  const double x = cx - (t.x / static_cast<double>(PANGO_SCALE)) - ancho / 2;
  const double y = cy - (t.y / static_cast<double>(PANGO_SCALE)) - alto / 2;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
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
    cairo_stroke_preserve(cr);
  }
  const double arriba = cy - alto / 2, abajo = cy + alto / 2;
  cairo_pattern_t* p = cairo_pattern_create_linear(0, arriba, 0, abajo);
  cairo_pattern_add_color_stop_rgba(p, 0, e.Arriba.R, e.Arriba.G, e.Arriba.B, e.Arriba.A);
  cairo_pattern_add_color_stop_rgba(p, 1, e.Abajo.R, e.Abajo.G, e.Abajo.B, e.Abajo.A);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  g_object_unref(l);
  cairo_restore(cr);
  return {ancho, alto};
}

void ComprobarLetras() {
  TBorrador b;
  PangoContext* ctx = pango_cairo_create_context(b.Cr);
  FijarOpciones(ctx);
  for (TLetra letra : {TLetra::Titulo, TLetra::Texto}) {
    PangoFontDescription* d = Descripcion(letra, 20);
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

namespace {
// Folds of a waving cloth: light and dark bands across the flag.
void Pliegues(cairo_t* cr, double x, double w) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
  for (int i = 0; i <= 6; ++i) {
    const double a = i % 2 ? 0.16 : 0.0;
    cairo_pattern_add_color_stop_rgba(p, i / 6.0, i % 4 == 1 ? 0 : 1, i % 4 == 1 ? 0 : 1,
                                      i % 4 == 1 ? 0.1 : 1, a);
  }
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

void Asta(cairo_t* cr, double x, double y, double w, double h, double grosor) {
  Redondeado(cr, x, y, w, h, h * 0.12);
  Linea(cr, kTinta, grosor);
  Brillo(cr, x + w * 0.05, y + h * 0.04, w * 0.9, h * 0.3, 0.35);
}
}  // namespace

void BanderaEspana(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  Redondeado(cr, x, y, w, h, h * 0.12);
  cairo_clip(cr);
  Fuente(cr, Hex(0xD2102A));
  cairo_paint(cr);
  cairo_rectangle(cr, x, y + h / 4, w, h / 2);
  Plano(cr, Hex(0xFFC72C));
  Pliegues(cr, x, w);
  cairo_restore(cr);
  Asta(cr, x, y, w, h, std::max(2.0, h * 0.06));
}

void BanderaReinoUnido(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  Redondeado(cr, x, y, w, h, h * 0.12);
  cairo_clip(cr);
  Fuente(cr, Hex(0x0A2A7A));
  cairo_paint(cr);
  const double u = h / 30;  // the flag's own unit: 60 x 30 wide in proportion
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + w, y + h);
  cairo_move_to(cr, x + w, y);
  cairo_line_to(cr, x, y + h);
  Fuente(cr, kBlanco);
  cairo_set_line_width(cr, 6 * u);
  cairo_stroke(cr);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + w, y + h);
  cairo_move_to(cr, x + w, y);
  cairo_line_to(cr, x, y + h);
  Fuente(cr, Hex(0xD2102A));
  cairo_set_line_width(cr, 2 * u);
  cairo_stroke(cr);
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
    const double r = s * (0.35 + 0.27 * i);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + s * 0.1, cy, r, -0.8, 0.8);
    Linea(cr, kTinta, g * 2.6);
    cairo_arc(cr, cx + s * 0.1, cy, r, -0.8, 0.8);
    Linea(cr, kBlanco, g * 1.1);
  }
}

namespace {
void Monitor(cairo_t* cr, double cx, double cy, double s, double g, const TColor& pantalla) {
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
    cairo_arc(cr, wx + ww - s * (0.1 + 0.13 * i), wy + wh * 0.14, s * 0.04, 0, 2 * kPi);
    Plano(cr, kBlanco);
  }
}

void IconoPantallaCompleta(cairo_t* cr, double cx, double cy, double lado) {
  const double s = lado / 2, g = Trazo(lado);
  Monitor(cr, cx, cy, s, g, Hex(0x47A8F0));
  const double mx = cx, my = cy - s * 0.075;
  // Four arrows from the middle to the corners of the screen.
  for (int i = 0; i < 4; ++i) {
    const double dx = i % 2 ? 1 : -1, dy = i < 2 ? -1 : 1;
    const double px = mx + dx * s * 0.72, py = my + dy * s * 0.44;
    cairo_move_to(cr, mx + dx * s * 0.2, my + dy * s * 0.12);
    cairo_line_to(cr, px, py);
    Linea(cr, kTinta, g * 3.2);
    cairo_move_to(cr, px - dx * s * 0.3, py);
    cairo_line_to(cr, px, py);
    cairo_line_to(cr, px, py - dy * s * 0.24);
    Linea(cr, kTinta, g * 3.2);
    cairo_move_to(cr, mx + dx * s * 0.2, my + dy * s * 0.12);
    cairo_line_to(cr, px, py);
    Linea(cr, kBlanco, g * 1.4);
    cairo_move_to(cr, px - dx * s * 0.3, py);
    cairo_line_to(cr, px, py);
    cairo_line_to(cr, px, py - dy * s * 0.24);
    Linea(cr, kBlanco, g * 1.4);
  }
}

void IconoEngranaje(cairo_t* cr, double cx, double cy, double lado) {
  const double s = lado / 2, g = Trazo(lado);
  constexpr int kDientes = 8;
  cairo_new_sub_path(cr);
  for (int i = 0; i < kDientes; ++i) {
    const double a = i * 2 * kPi / kDientes;
    const double d = kPi / kDientes * 0.55;
    cairo_arc(cr, cx, cy, s * 0.68, a - kPi / kDientes + d * 0.2, a - d);
    cairo_line_to(cr, cx + s * 0.95 * std::cos(a - d * 0.7), cy + s * 0.95 * std::sin(a - d * 0.7));
    cairo_line_to(cr, cx + s * 0.95 * std::cos(a + d * 0.7), cy + s * 0.95 * std::sin(a + d * 0.7));
    cairo_line_to(cr, cx + s * 0.68 * std::cos(a + d), cy + s * 0.68 * std::sin(a + d));
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, cx, cy, s * 0.28, 2 * kPi, 0);
  cairo_close_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  Volumen(cr, kBlanco, g);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void IconoSalir(cairo_t* cr, double cx, double cy, double lado) {
  const double s = lado / 2, g = Trazo(lado);
  // The power sign: an open ring and a bar.
  for (int capa = 0; capa < 2; ++capa) {
    const TColor c = capa ? kBlanco : kTinta;
    const double w = capa ? s * 0.2 : s * 0.2 + 2 * g;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy + s * 0.08, s * 0.68, -kPi / 2 + 0.7, 3 * kPi / 2 - 0.7);
    Linea(cr, c, w);
    cairo_move_to(cr, cx, cy - s * 0.82);
    cairo_line_to(cr, cx, cy - s * 0.05);
    Linea(cr, c, w);
  }
}

void IconoVolver(cairo_t* cr, double cx, double cy, double lado) {
  const double s = lado / 2, g = Trazo(lado);
  // A U-turn arrow pointing left.
  auto camino = [&] {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - s * 0.3, cy + s * 0.62);
    cairo_line_to(cr, cx + s * 0.2, cy + s * 0.62);
    cairo_arc_negative(cr, cx + s * 0.2, cy + s * 0.12, s * 0.5, kPi / 2, -kPi / 2);
    cairo_line_to(cr, cx - s * 0.35, cy - s * 0.38);
  };
  camino();
  Linea(cr, kTinta, s * 0.26 + 2 * g);
  cairo_move_to(cr, cx - s * 0.95, cy - s * 0.38);
  cairo_line_to(cr, cx - s * 0.3, cy - s * 0.9);
  cairo_line_to(cr, cx - s * 0.3, cy + s * 0.14);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Fuente(cr, kBlanco);
  cairo_fill_preserve(cr);
  Linea(cr, kTinta, g * 2);
  camino();
  Linea(cr, kBlanco, s * 0.26);
  cairo_move_to(cr, cx - s * 0.95, cy - s * 0.38);
  cairo_line_to(cr, cx - s * 0.3, cy - s * 0.9);
  cairo_line_to(cr, cx - s * 0.3, cy + s * 0.14);
  cairo_close_path(cr);
  Plano(cr, kBlanco);
}

void IconoJugar(cairo_t* cr, double cx, double cy, double lado) {
  const double s = lado / 2, g = Trazo(lado);
  cairo_move_to(cr, cx - s * 0.55, cy - s * 0.8);
  cairo_line_to(cr, cx + s * 0.85, cy);
  cairo_line_to(cr, cx - s * 0.55, cy + s * 0.8);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Fuente(cr, kTinta);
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
  Linea(cr, kTinta, g * 2.5);
  cairo_move_to(cr, cx, top - s * 0.05);
  cairo_curve_to(cr, cx + s * 0.05, top - s * 0.25, cx + s * 0.12, top - s * 0.35, cx + s * 0.1,
                 top - s * 0.42);
  Linea(cr, Hex(0x3F9B2A), g * 1.2);
  Estrella(cr, cx, top + s * 0.02, s * 0.5, s * 0.2, 5, kPi);
  Volumen(cr, Hex(0x52C23A), g);
  Brillo(cr, cx - s * 0.55, top + s * 0.2, s * 0.4, s * 0.5, 0.5);
}

}  // namespace lienzo
