// World 1, Tobolinoa Island: the background behind the tiles. A calm sky with soft clouds and a
// hazy sun, a quiet sea and far islands, all kept light and low in contrast so that the tiles,
// the heroine and the creatures stand out in front of it.
#include <cmath>

#include "tools/forja/lienzo.h"
#include "tools/forja/personajes.h"

using namespace lienzo;

namespace {
constexpr int kAncho = 640, kAlto = 480;
constexpr double kHorizonte = 292;

void Cielo(cairo_t* cr) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, kHorizonte);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.33, 0.68, 0.93);
  cairo_pattern_add_color_stop_rgb(p, 0.6, 0.56, 0.82, 0.97);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.84, 0.94, 0.99);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 0, 0, kAncho, kHorizonte + 1);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Sun: a soft halo with a pale disc.
  Rubor(cr, 520, 92, 120, 120, Hex(0xFFF6C8, 0.55));
  Circulo(cr, 520, 92, 30);
  Plano(cr, Hex(0xFFF8DC, 0.95));
}

// A cloud: round puffs over a flat base, a faint blue shade underneath.
void Nube(cairo_t* cr, double x, double y, double escala, double alfa) {
  const double bultos[6][3] = {{0, 0, 14},  {18, -9, 18}, {40, -5, 15},
                               {58, 2, 11}, {-16, 4, 10}, {28, 4, 14}};
  const double base = y + 12 * escala;
  for (int capa = 0; capa < 2; ++capa) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 640, base + (capa ? 0 : 3 * escala));
    cairo_clip(cr);
    for (const auto& b : bultos)
      Circulo(cr, x + b[0] * escala, y + b[1] * escala + (capa ? 0 : 3 * escala), b[2] * escala);
    Redondeado(cr, x - 26 * escala, base - 10 * escala + (capa ? 0 : 3 * escala), 95 * escala,
               10 * escala, 5 * escala);
    Plano(cr, capa ? Hex(0xFFFFFF, alfa) : Hex(0xB0D4EE, alfa * 0.7));
    cairo_restore(cr);
  }
}

// One island on the horizon: a rounded hill, a tuft of palms, a strip of beach.
void Isla(cairo_t* cr, double x, double ancho, double alto, const TColor& color, int palmeras) {
  cairo_move_to(cr, x - ancho / 2, kHorizonte + 1);
  cairo_curve_to(cr, x - ancho * 0.35, kHorizonte - alto * 0.9, x - ancho * 0.1,
                 kHorizonte - alto * 1.1, x + ancho * 0.05, kHorizonte - alto);
  cairo_curve_to(cr, x + ancho * 0.25, kHorizonte - alto * 0.9, x + ancho * 0.4,
                 kHorizonte - alto * 0.35, x + ancho / 2, kHorizonte + 1);
  cairo_close_path(cr);
  Plano(cr, color);
  cairo_rectangle(cr, x - ancho / 2 + 4, kHorizonte - 2, ancho - 8, 3);
  Plano(cr, Mezcla(color, Hex(0xFFF0C0), 0.6));
  for (int i = 0; i < palmeras; ++i) {
    const double px = x - ancho * 0.2 + i * ancho * 0.18, base = kHorizonte - alto * 0.85;
    cairo_move_to(cr, px, base + 4);
    cairo_curve_to(cr, px + 1, base - 6, px + 3, base - 12, px + 5, base - 16);
    Linea(cr, color, 1.6);
    for (int h = 0; h < 4; ++h) {
      const double a = -2.9 + h * 0.75;
      cairo_move_to(cr, px + 5, base - 16);
      cairo_curve_to(cr, px + 5 + 6 * std::cos(a), base - 16 + 6 * std::sin(a) - 2,
                     px + 5 + 9 * std::cos(a), base - 16 + 9 * std::sin(a) + 1,
                     px + 5 + 11 * std::cos(a), base - 16 + 11 * std::sin(a) + 4);
      Linea(cr, color, 1.4);
    }
  }
}

void Mar(cairo_t* cr) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, kHorizonte, 0, kAlto);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.45, 0.8, 0.92);
  cairo_pattern_add_color_stop_rgb(p, 0.35, 0.25, 0.66, 0.86);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.13, 0.47, 0.74);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 0, kHorizonte, kAncho, kAlto - kHorizonte);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Sun glitter under the sun, and gentle light streaks elsewhere.
  for (int i = 0; i < 150; ++i) {
    const double y = kHorizonte + 4 + std::pow(Azar01(11, i), 1.6) * (kAlto - kHorizonte - 8);
    const double cerca = (y - kHorizonte) / (kAlto - kHorizonte);
    const bool junto = Azar01(12, i) < 0.45;
    const double x =
        junto ? 520 + (Azar01(13, i) - 0.5) * (60 + 260 * cerca) : Azar01(14, i) * kAncho;
    const double largo = 4 + 16 * cerca * Azar01(15, i);
    cairo_move_to(cr, x - largo / 2, y);
    cairo_line_to(cr, x + largo / 2, y);
    Linea(cr, Hex(0xFFFFFF, junto ? 0.5 : 0.22), 1 + cerca);
  }
  cairo_rectangle(cr, 0, kHorizonte, kAncho, 1.5);
  Plano(cr, Hex(0xFFFFFF, 0.55));
}
}  // namespace

cairo_surface_t* PintarFondoTobolinoa() {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kAncho, kAlto);
  cairo_t* cr = cairo_create(s);
  Cielo(cr);
  Nube(cr, 70, 70, 1.0, 0.9);
  Nube(cr, 300, 120, 0.7, 0.8);
  Nube(cr, 430, 45, 0.55, 0.75);
  Nube(cr, 180, 200, 0.5, 0.6);
  Nube(cr, 585, 190, 0.6, 0.65);
  // Far islands first (hazier), then nearer ones.
  Isla(cr, 110, 200, 34, Hex(0x9CCBC8), 2);
  Isla(cr, 470, 150, 24, Hex(0xA6D2CE), 1);
  Isla(cr, 300, 90, 14, Hex(0xA9D4D2), 0);
  Isla(cr, 600, 120, 44, Hex(0x86BDB0), 3);
  Mar(cr);
  cairo_destroy(cr);
  return s;
}
