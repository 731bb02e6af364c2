// World 5, Cavernicola Caves: warm lantern-lit rock with edges, ceilings and inner corners, slate
// under glowing moss, cut stone and mine crates, mine timber ledges on props, stalagmite spikes
// and lava, crystals, glowing mushrooms, lanterns and stalactites. The background is a deep
// blue-green cavern: far pillars, a pale shaft of daylight from a crack, a few crystal glows, all
// dim and cool so that the warm rock and every creature stand out in front of it.
#include <cmath>
#include <numbers>

#include "catalogo/mundos.h"
#include "tools/forja/mundo.h"

using namespace lienzo;

namespace mundo {
extern const TMundo kCavernicola;
}

namespace {
using mundo::TCubierta;
using mundo::TForma;
using namespace mundo::lados;

constexpr double kPi = std::numbers::pi;

const mundo::TPaleta kPaleta = {
    .Suelos = {{Hex(0x8C7662), Hex(0x7A6554), Hex(0xA8927C), Hex(0xE2CDA4), Hex(0xBFA47E),
                Hex(0x2A1C1E), 5, TCubierta::Lisa},
               {Hex(0x5E6878), Hex(0x525B6A), Hex(0x78849A), Hex(0x96DDB0), Hex(0x4FA27E),
                Hex(0x1A1E2C), 6, TCubierta::Hierba}},
    .Piedra = Hex(0x8E8CA0),
    .PiedraTapa = Hex(0xBDBACB),
    .PiedraBorde = Hex(0x25243A),
    .Madera = Hex(0x9A6638),
    .MaderaTapa = Hex(0xD29C62),
    .MaderaBorde = Hex(0x2E1A10),
    .Roca = Hex(0x9A8A78),
    .RocaBorde = Hex(0x2A2026),
    .Musgo = Hex(0x5FB58A, 0.9),
};

constexpr int kRoca = 0, kPizarra = 1;
constexpr int kCodigoRoca = 5;  // the rock inside, laid under spikes

// Codes and what they are drawn as; assets/piezas/cavernicola.txt says how levels use them.
const std::vector<mundo::TPieza> kPiezas = {
    {1, TForma::Suelo, kArribaIzquierda, kRoca},
    {2, TForma::Suelo, kArriba, kRoca},
    {3, TForma::Suelo, kArribaDerecha, kRoca},
    {4, TForma::Suelo, kIzquierda, kRoca},
    {5, TForma::Suelo, kNinguno, kRoca},
    {6, TForma::Suelo, kDerecha, kRoca},
    {7, TForma::Suelo, kAbajoIzquierda, kRoca},
    {8, TForma::Suelo, kAbajo, kRoca},
    {9, TForma::Suelo, kAbajoDerecha, kRoca},
    {10, TForma::Suelo, kColumnaArriba, kRoca},
    {11, TForma::Suelo, kColumna, kRoca},
    {12, TForma::Suelo, kColumnaAbajo, kRoca},
    {13, TForma::Suelo, kRepisaIzquierda, kRoca, 29},
    {14, TForma::Suelo, kRepisaCentro, kRoca, 29},
    {15, TForma::Suelo, kRepisaDerecha, kRoca, 29},
    {16, TForma::Suelo, kTodos, kRoca, 29},
    {17, TForma::Rincon, kIzquierda, kRoca},
    {18, TForma::Rincon, kDerecha, kRoca},
    {19, TForma::Suelo, kArribaIzquierda, kPizarra},
    {20, TForma::Suelo, kArriba, kPizarra},
    {21, TForma::Suelo, kArribaDerecha, kPizarra},
    {22, TForma::Suelo, kIzquierda, kPizarra},
    {23, TForma::Suelo, kNinguno, kPizarra},
    {24, TForma::Suelo, kDerecha, kPizarra},
    {25, TForma::Bloque},
    {26, TForma::Caja},
    {27, TForma::Tablon, kIzquierda},
    {28, TForma::Tablon, kNinguno},
    {29, TForma::Tablon, kDerecha},
    {30, TForma::Tablon, kExtremos},
    {31, TForma::Poste},
    {32, TForma::Propia},
    {33, TForma::Propia},
    {34, TForma::Propia},
    {35, TForma::Propia},
    {36, TForma::Propia},
    {37, TForma::Propia},
    {38, TForma::Propia},
    {39, TForma::Propia},
    {40, TForma::Propia},
};

const TColor kBordeRoca = Hex(0x2A1C1E);
const TColor kPiedraClara = Hex(0xD8C6A8);

// A pointed cone of rock from a base at y0 to its tip at yTip (up or down), lit on the left.
void Cono(cairo_t* cr, double x, double ancho, double y0, double yPunta, const TColor& color,
          const TColor& borde) {
  const double d = yPunta < y0 ? -1 : 1;
  cairo_move_to(cr, x - ancho / 2, y0);
  cairo_curve_to(cr, x - ancho * 0.35, y0 + d * 6, x - ancho * 0.1, yPunta - d * 6, x, yPunta);
  cairo_curve_to(cr, x + ancho * 0.1, yPunta - d * 6, x + ancho * 0.35, y0 + d * 6, x + ancho / 2,
                 y0);
  cairo_close_path(cr);
  Sombreado(cr, color, 1.4, borde);
  cairo_move_to(cr, x - ancho * 0.22, y0 + d * 3);
  cairo_line_to(cr, x - 0.8, yPunta - d * 5);
  Linea(cr, Hex(0xFFFFFF, 0.45), 1.1);
}

// Stalagmite spikes set into the rock: she dies when her feet reach them.
void Estalagmitas(cairo_t* cr) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 22, mundo::kLado, mundo::kLado - 22);
  cairo_clip(cr);
  mundo::PintarPieza(cr, mundo::kCavernicola, kCodigoRoca);
  cairo_restore(cr);
  const double conos[4][3] = {{5, 12, 7}, {15, 14, 1}, {26, 13, 4}, {36, 11, 8}};
  for (const auto& c : conos) Cono(cr, c[0], c[1], 27, c[2], kPiedraClara, kBordeRoca);
  cairo_rectangle(cr, 0, 22, mundo::kLado, 4);
  Plano(cr, Hex(0x000000, 0.25));
}

// Molten rock; the surface has a bright crust line and slow bubbles. Repeats every 20 pixels.
void Lava(cairo_t* cr, bool superficie) {
  const double y0 = superficie ? 10 : -2;
  cairo_move_to(cr, -4, 44);
  for (double x = -4; x <= 44; x += 1)
    cairo_line_to(cr, x, y0 + (superficie ? 1.6 * std::sin(x * kPi / 10) : 0));
  cairo_line_to(cr, 44, 44);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, 40);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, superficie ? 0.78 : 0.52, superficie ? 0.25 : 0.1);
  cairo_pattern_add_color_stop_rgb(p, superficie ? 0.35 : 0.0, 1.0, 0.52, 0.1);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.82, 0.22, 0.08);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Dark cooling crust drifting on the melt.
  for (int i = 0; i < 3; ++i) {
    const double x = 4 + i * 13, y = (superficie ? 24 : 10) + (i % 2) * 12;
    Elipse(cr, x, y, 4.5, 1.6);
    Plano(cr, Hex(0x8A1E0C, 0.55));
  }
  if (!superficie) return;
  for (const double x : {8.0, 27.0}) {
    Circulo(cr, x, y0 + 1, 2.6);
    Sombreado(cr, Hex(0xFFC44A), 1, Hex(0xA8300C));
  }
  cairo_move_to(cr, -4, y0);
  for (double x = -4; x <= 44; x += 1) cairo_line_to(cr, x, y0 + 1.6 * std::sin(x * kPi / 10));
  Linea(cr, Hex(0xFFF0A0), 2.2);
}

// One crystal: a six-sided prism with a pointed end, leaning by `giro`, its lit facet on the left.
void Cristal(cairo_t* cr, double x, double y, double ancho, double alto, double giro,
             const TColor& color) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, giro);
  const double a = ancho / 2;
  cairo_move_to(cr, -a, 0);
  cairo_line_to(cr, -a, -alto + a * 1.4);
  cairo_line_to(cr, 0, -alto);
  cairo_line_to(cr, a, -alto + a * 1.4);
  cairo_line_to(cr, a, 0);
  cairo_close_path(cr);
  Sombreado(cr, color, 1.3, Oscuro(color, 0.72));
  cairo_move_to(cr, -a * 0.25, -1);
  cairo_line_to(cr, -a * 0.25, -alto + a * 1.2);
  cairo_line_to(cr, 0, -alto);
  Linea(cr, Hex(0xFFFFFF, 0.5), 1);
  cairo_move_to(cr, a * 0.35, -1);
  cairo_line_to(cr, a * 0.35, -alto + a * 1.55);
  Linea(cr, ConAlfa(Oscuro(color, 0.4), 0.5), 0.8);
  cairo_restore(cr);
}

// A cluster of crystals growing from a rock knob at the bottom of the cell, with a faint glow.
void Cristales(cairo_t* cr) {
  const TColor color = Hex(0x74E4E0);
  Rubor(cr, 20, 26, 17, 13, Hex(0x74E4E0, 0.28));
  Cristal(cr, 12, 38, 7, 17, -0.45, Claro(color, 0.1));
  Cristal(cr, 28, 38, 7, 19, 0.4, color);
  Cristal(cr, 20, 39, 9, 29, 0.05, Claro(color, 0.2));
  cairo_move_to(cr, 6, 40);
  cairo_curve_to(cr, 9, 33, 31, 33, 34, 40);
  cairo_close_path(cr);
  Sombreado(cr, kPaleta.Roca, 1.3, kPaleta.RocaBorde);
  Destello(cr, 16, 16, 3.5, Hex(0xFFFFFF, 0.9));
}

// Amethyst points hanging from a ceiling: hung under a rock underside.
void Amatistas(cairo_t* cr) {
  const TColor color = Hex(0xB58CF0);
  Rubor(cr, 20, 14, 16, 12, Hex(0xC8A0FF, 0.25));
  cairo_save(cr);
  cairo_translate(cr, 0, mundo::kLado);
  cairo_scale(cr, 1, -1);
  Cristal(cr, 11, 41, 6, 16, 0.35, color);
  Cristal(cr, 29, 41, 6, 14, -0.4, Claro(color, 0.1));
  Cristal(cr, 20, 41, 8, 24, 0.0, Claro(color, 0.18));
  cairo_restore(cr);
  Destello(cr, 23, 26, 3, Hex(0xFFFFFF, 0.85));
}

// Glowing cave mushrooms: pale stems, blue domed caps with light spots.
void Setas(cairo_t* cr) {
  const TColor sombrero = Hex(0x7FA8F0), pie = Hex(0xE8E0CC);
  Rubor(cr, 20, 26, 18, 12, Hex(0x9CC8FF, 0.22));
  const double setas[3][3] = {{11, 24, 8}, {25, 16, 11}, {33, 28, 6}};  // x, cap top, radius
  for (const auto& s : setas) {
    const double x = s[0], y = s[1], r = s[2];
    cairo_rectangle(cr, x - r * 0.28, y + r * 0.5, r * 0.56, 40 - y - r * 0.5);
    Sombreado(cr, pie, 1.2, Hex(0x5A4E4A));
    cairo_move_to(cr, x - r, y + r * 0.65);
    cairo_curve_to(cr, x - r, y - r * 0.2, x - r * 0.5, y, x, y);
    cairo_curve_to(cr, x + r * 0.5, y, x + r, y - r * 0.2, x + r, y + r * 0.65);
    cairo_close_path(cr);
    Sombreado(cr, sombrero, 1.3, Hex(0x243060));
    for (const double k : {-0.45, 0.1, 0.5}) {
      Circulo(cr, x + k * r, y + r * (0.3 + 0.1 * std::abs(k)), r * 0.13);
      Plano(cr, Hex(0xE8F4FF, 0.9));
    }
  }
  Elipse(cr, 20, 39, 16, 1.6);
  Plano(cr, Hex(0x000000, 0.2));
}

// A miner's lantern on a short iron stand, its flame lighting a warm halo.
void Farol(cairo_t* cr) {
  const TColor hierro = Hex(0x3C3A44);
  Rubor(cr, 20, 15, 18, 16, Hex(0xFFC860, 0.35));
  cairo_rectangle(cr, 18.5, 26, 3, 13);
  Plano(cr, hierro);
  Elipse(cr, 20, 39, 7, 1.8);
  Plano(cr, hierro);
  Redondeado(cr, 12.5, 7, 15, 19, 3);
  Sombreado(cr, Hex(0xFFE08A), 1.6, Hex(0x4A3010));
  Elipse(cr, 20, 18, 3.2, 5.5);
  Plano(cr, Hex(0xFF9A2A));
  Elipse(cr, 20, 19.5, 1.6, 3);
  Plano(cr, Hex(0xFFF6C8));
  for (const double x : {12.5, 27.5}) {
    cairo_move_to(cr, x, 7);
    cairo_line_to(cr, x, 26);
    Linea(cr, hierro, 2.2);
  }
  Redondeado(cr, 11, 4, 18, 4, 1.5);
  Plano(cr, hierro);
  Redondeado(cr, 11, 25, 18, 3.5, 1.5);
  Plano(cr, hierro);
  cairo_arc(cr, 20, 4, 4, kPi, 2 * kPi);
  Linea(cr, hierro, 1.6);
}

// Stalactites hanging from the top of the cell: put them under a rock underside.
void Estalactitas(cairo_t* cr) {
  const TColor roca = kPaleta.Suelos[kRoca].Cuerpo;
  const double conos[3][3] = {{9, 12, 24}, {22, 15, 36}, {33, 9, 17}};
  for (const auto& c : conos) Cono(cr, c[0], c[1], -1, c[2], roca, kBordeRoca);
  Circulo(cr, 22, 38, 1.4);
  Plano(cr, Hex(0xBFE8FF, 0.8));
}

// Small stalagmites and pebbles on the floor, too low to look like a step.
void Guijarros(cairo_t* cr) {
  Cono(cr, 9, 10, 40, 24, kPaleta.Suelos[kRoca].Piedra, kBordeRoca);
  Cono(cr, 16, 7, 40, 31, kPaleta.Suelos[kRoca].Cuerpo, kBordeRoca);
  for (const auto& [x, rx] : {std::pair{27.0, 5.5}, {35.0, 3.5}}) {
    cairo_move_to(cr, x - rx, 40);
    cairo_curve_to(cr, x - rx, 40 - rx * 1.2, x + rx, 40 - rx * 1.2, x + rx, 40);
    cairo_close_path(cr);
    Sombreado(cr, kPaleta.Roca, 1.3, kPaleta.RocaBorde);
  }
}

void Propia(cairo_t* cr, int codigo) {
  switch (codigo) {
    case 32:
      return Estalagmitas(cr);
    case 33:
      return Lava(cr, true);
    case 34:
      return Lava(cr, false);
    case 35:
      return Cristales(cr);
    case 36:
      return Amatistas(cr);
    case 37:
      return Setas(cr);
    case 38:
      return Farol(cr);
    case 39:
      return Estalactitas(cr);
    case 40:
      return Guijarros(cr);
    default:
      return;
  }
}

// A hanging rock tooth of the cave's far walls.
void Colmillo(cairo_t* cr, double x, double ancho, double y0, double largo) {
  cairo_move_to(cr, x - ancho / 2, y0);
  cairo_curve_to(cr, x - ancho * 0.3, y0 + largo * 0.5, x - 2, y0 + largo * 0.9, x, y0 + largo);
  cairo_curve_to(cr, x + 2, y0 + largo * 0.9, x + ancho * 0.3, y0 + largo * 0.5, x + ancho / 2, y0);
  cairo_close_path(cr);
}

// Far pillars, stalactites and stalagmites in one flat colour; `semilla` varies their sizes.
void Formaciones(cairo_t* cr, std::uint32_t semilla, double alto, const TColor& color) {
  for (int i = 0; i < 14; ++i) {
    const double x = i * 48 + 20 * Azar01(semilla, i);
    const double ancho = 30 + 40 * Azar01(semilla + 1, i);
    Colmillo(cr, x, ancho, -2, alto * (0.4 + 0.8 * Azar01(semilla + 2, i)));
  }
  for (int i = 0; i < 10; ++i) {
    const double x = i * 70 + 30 * Azar01(semilla + 3, i);
    const double ancho = 40 + 50 * Azar01(semilla + 4, i);
    const double largo = alto * (0.3 + 0.7 * Azar01(semilla + 5, i));
    cairo_save(cr);
    cairo_translate(cr, 0, mundo::kAltoFondo);
    cairo_scale(cr, 1, -1);
    Colmillo(cr, x, ancho, -2, largo);
    cairo_restore(cr);
  }
  Plano(cr, color);
}

// A pillar where a stalactite has met its stalagmite: narrow in the middle.
void Columna(cairo_t* cr, double x, double ancho, const TColor& color) {
  const double h = mundo::kAltoFondo;
  cairo_move_to(cr, x - ancho, -2);
  cairo_curve_to(cr, x - ancho * 0.3, h * 0.3, x - ancho * 0.25, h * 0.6, x - ancho, h + 2);
  cairo_line_to(cr, x + ancho, h + 2);
  cairo_curve_to(cr, x + ancho * 0.3, h * 0.65, x + ancho * 0.3, h * 0.35, x + ancho, -2);
  cairo_close_path(cr);
  Plano(cr, color);
}

cairo_surface_t* Fondo() {
  constexpr int kAlto = mundo::kAltoFondo;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, mundo::kAnchoFondo, kAlto);
  cairo_t* cr = cairo_create(s);
  mundo::Franja(
      cr, 0, kAlto,
      {{0, Hex(0x16232B)}, {0.45, Hex(0x21374A)}, {0.8, Hex(0x263E48)}, {1, Hex(0x1D3039)}});
  // A shaft of daylight from a crack far above, falling to the left.
  cairo_move_to(cr, 380, -2);
  cairo_line_to(cr, 430, -2);
  cairo_line_to(cr, 330, kAlto);
  cairo_line_to(cr, 170, kAlto);
  cairo_close_path(cr);
  cairo_pattern_t* haz = cairo_pattern_create_linear(0, 0, 0, kAlto);
  cairo_pattern_add_color_stop_rgba(haz, 0, 0.75, 0.9, 0.88, 0.16);
  cairo_pattern_add_color_stop_rgba(haz, 1, 0.75, 0.9, 0.88, 0.0);
  cairo_set_source(cr, haz);
  cairo_fill(cr);
  cairo_pattern_destroy(haz);
  Formaciones(cr, 51, 150, Hex(0x2A4452));
  Columna(cr, 560, 34, Hex(0x273F4B));
  Columna(cr, 70, 26, Hex(0x253C47));
  // Crystal light far off, low and faint.
  const double luces[4][3] = {{120, 400, 70}, {505, 380, 80}, {300, 150, 55}, {610, 110, 45}};
  for (const auto& l : luces) Rubor(cr, l[0], l[1], l[2], l[2] * 0.7, Hex(0x48C8C0, 0.12));
  Formaciones(cr, 77, 90, Hex(0x314D5A));
  // Glow-worms on the vault, only near the top where nothing is played.
  for (int i = 0; i < 60; ++i) {
    const double x = Azar01(91, i) * mundo::kAnchoFondo, y = 6 + std::pow(Azar01(92, i), 2) * 70;
    Circulo(cr, x, y, 0.7 + Azar01(93, i));
    Plano(cr, Hex(0x9CF0E0, 0.25 + 0.3 * Azar01(94, i)));
  }
  cairo_destroy(cr);
  return s;
}
}  // namespace

namespace mundo {
const TMundo kCavernicola = {5, kPaleta, kPiezas, Propia, Fondo};
}  // namespace mundo
