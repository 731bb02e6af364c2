// World 2, Marino Sea: pale sand and coral reef, sea-worn rock, a wooden jetty, sea urchins, kelp
// and shells. The background is a late afternoon on the open sea: a warm glow low in the sky,
// rock stacks and a lighthouse far off, a turquoise sea, kept soft behind the play.
#include <cmath>
#include <numbers>

#include "catalogo/mundos.h"
#include "tools/forja/mundo.h"

using namespace lienzo;

namespace {
using mundo::TCubierta;
using mundo::TForma;
using namespace mundo::lados;

constexpr double kPi = std::numbers::pi;
// The sea horizon's y in background pixels. The sky band ends one pixel below it and the sea band
// starts on it, so the two bands overlap and leave no seam; the rock stacks also set their feet at
// kHorizonte + 1.
constexpr double kHorizonte = 300;

// Suelos holds two materials, sand at index 0 and coral at index 1. kArena and kCoral below index
// this vector, so their order must match.
const mundo::TPaleta kPaleta = {
    .Suelos = {{Hex(0xF0D9A0), Hex(0xDCC088), Hex(0xFFF0CC), Hex(0xFFF4D6), Hex(0xE6CE94),
                Hex(0x7A5A3A), 3, TCubierta::Lisa},
               {Hex(0xD9826E), Hex(0xB9655A), Hex(0xF2B8A0), Hex(0xFF9AAE), Hex(0xE0607E),
                Hex(0x5A2338), 4, TCubierta::Hierba}},
    .Piedra = Hex(0x7FA3A8),
    .PiedraTapa = Hex(0xB5D3D3),
    .PiedraBorde = Hex(0x2A4048),
    .Madera = Hex(0xA07C5A),
    .MaderaTapa = Hex(0xCDB28E),
    .MaderaBorde = Hex(0x3E2A1E),
    .Puas = Hex(0x3A2E6E),
    .PuasBorde = Hex(0x140C28),
    .Roca = Hex(0x8CA3A0),
    .RocaBorde = Hex(0x2E3F44),
    .Musgo = Hex(0x3FA88A, 0.9),
};

constexpr int kArena = 0, kCoral = 1;

// Codes and what they are drawn as; assets/piezas/marino.txt says how levels use them.
const std::vector<mundo::TPieza> kPiezas = {
    {1, TForma::Suelo, kArribaIzquierda, kArena},
    {2, TForma::Suelo, kArriba, kArena},
    {3, TForma::Suelo, kArribaDerecha, kArena},
    {4, TForma::Suelo, kIzquierda, kArena},
    {5, TForma::Suelo, kNinguno, kArena},
    {6, TForma::Suelo, kDerecha, kArena},
    {7, TForma::Suelo, kAbajoIzquierda, kArena},
    {8, TForma::Suelo, kAbajo, kArena},
    {9, TForma::Suelo, kAbajoDerecha, kArena},
    {10, TForma::Suelo, kRepisaIzquierda, kArena, 29},
    {11, TForma::Suelo, kRepisaCentro, kArena, 29},
    {12, TForma::Suelo, kRepisaDerecha, kArena, 29},
    {13, TForma::Rincon, kIzquierda, kArena},
    {14, TForma::Rincon, kDerecha, kArena},
    {15, TForma::Suelo, kTodos, kArena, 29},
    {16, TForma::Bloque},
    {17, TForma::BloqueCubierto, kNinguno, kCoral},
    {18, TForma::Suelo, kArribaIzquierda, kCoral},
    {19, TForma::Suelo, kArriba, kCoral},
    {20, TForma::Suelo, kArribaDerecha, kCoral},
    {21, TForma::Suelo, kIzquierda, kCoral},
    {22, TForma::Suelo, kNinguno, kCoral},
    {23, TForma::Suelo, kDerecha, kCoral},
    {24, TForma::Tablon, kIzquierda},
    {25, TForma::Tablon, kNinguno},
    {26, TForma::Tablon, kDerecha},
    {27, TForma::Tablon, kExtremos},
    {28, TForma::Poste},
    {29, TForma::Puas, kNinguno, kArena},
    {30, TForma::Propia},
    {31, TForma::Propia},
    {32, TForma::Roca},
};

// Kelp: three ribbons swaying up from the bottom of the cell, with air bladders.
void Algas(cairo_t* cr) {
  const TColor alga = Hex(0x7A9A2E), borde = Hex(0x2A3A12);
  // Each row is foot x, height and sway. The sway is ±1 and mirrors the bends: the first ribbon's
  // foot is at x 11 and its tip at (12.5, 6).
  const double tallos[3][3] = {{11, 34, 1}, {21, 38, -1}, {30, 28, 1}};  // foot x, height, sway
  for (const auto& t : tallos) {
    const double x = t[0], alto = t[1], s = t[2];
    cairo_move_to(cr, x - 2, 40);
    // The ribbon goes up to its tip on one curve and comes back down on another with different
    // control points, which gives it width. Its foot spans x − 2 to x + 2 on the cell's bottom
    // edge, y 40.
    cairo_curve_to(cr, x + 5 * s, 40 - alto * 0.35, x - 5 * s, 40 - alto * 0.7, x + 1.5 * s,
                   40 - alto);
    cairo_curve_to(cr, x - 3 * s, 40 - alto * 0.68, x + 7 * s, 40 - alto * 0.34, x + 2, 40);
    cairo_close_path(cr);
    Sombreado(cr, alga, 1.3, borde);
    for (double k : {0.45, 0.75}) {
      // There are bladders at 45% and 75% of the height, pushed sideways by 3·s·sin(2πk). For s =
      // 1, k = 0.45 gives about +0.9 and k = 0.75 gives −3.
      const double bx = x + 3 * s * std::sin(k * kPi * 2), by = 40 - alto * k;
      Elipse(cr, bx, by, 2.2, 2.6);
      Sombreado(cr, Hex(0xC2A43A), 1, borde);
    }
  }
}

// A spiral conch and two small clams on the sand.
void Conchas(cairo_t* cr) {
  const TColor concha = Hex(0xFFD6C0), borde = Hex(0x7A3E3A);
  cairo_move_to(cr, 8, 38);
  cairo_curve_to(cr, 4, 30, 10, 20, 18, 22);
  cairo_curve_to(cr, 26, 24, 28, 32, 24, 38);
  cairo_close_path(cr);
  Sombreado(cr, concha, 1.5, borde);
  // With no current point, the spiral's first line_to acts as a move_to, so the spiral is not
  // joined to the shell outline.
  cairo_new_sub_path(cr);
  for (int i = 0; i <= 24; ++i) {
    // There are 25 points π/6 apart, which is 4π or two full turns. The radius shrinks from 7.5 to
    // 0.78, and y is squashed to 0.75.
    const double a = i * kPi / 6, r = 7.5 - i * 0.28;
    cairo_line_to(cr, 16 + r * std::cos(a), 31 + r * std::sin(a) * 0.75);
  }
  Linea(cr, Hex(0xC87A70), 1);
  // There are two clams at x 31 and 36, each with its own fill. Three ridge lines fan from the
  // hinge at y 38.5 up to y 35.
  for (const auto& [x, c] : {std::pair{31.0, Hex(0xA8D8E8)}, {36.0, Hex(0xF6E8A8)}}) {
    cairo_move_to(cr, x - 4, 39);
    cairo_curve_to(cr, x - 5, 33, x + 5, 33, x + 4, 39);
    cairo_close_path(cr);
    Sombreado(cr, c, 1.2, borde);
    for (int k = -1; k <= 1; ++k) {
      cairo_move_to(cr, x, 38.5);
      cairo_line_to(cr, x + k * 2.5, 35);
    }
    Linea(cr, ConAlfa(borde, 0.5), 0.7);
  }
}

// Only codes 30 and 31, the two TForma::Propia entries in kPiezas, draw anything. Any other code
// leaves the cell untouched.
void Propia(cairo_t* cr, int codigo) {
  if (codigo == 30) Algas(cr);
  if (codigo == 31) Conchas(cr);
}

// A rock stack far off, with its lighter sunlit side.
void Farallon(cairo_t* cr, double x, double ancho, double alto, const TColor& color) {
  // The foot sits one pixel below the horizon so that the sea band, painted later, hides the join.
  cairo_move_to(cr, x - ancho / 2, kHorizonte + 1);
  cairo_line_to(cr, x - ancho * 0.42, kHorizonte - alto * 0.7);
  cairo_curve_to(cr, x - ancho * 0.35, kHorizonte - alto, x + ancho * 0.1, kHorizonte - alto * 1.05,
                 x + ancho * 0.3, kHorizonte - alto * 0.9);
  cairo_line_to(cr, x + ancho / 2, kHorizonte + 1);
  cairo_close_path(cr);
  Plano(cr, color);
  // The lit left face reuses the outline's top-left curve, drops to 0.2·ancho left of centre at
  // the foot, and is filled lighter.
  cairo_move_to(cr, x - ancho * 0.42, kHorizonte - alto * 0.7);
  cairo_curve_to(cr, x - ancho * 0.35, kHorizonte - alto, x - ancho * 0.1, kHorizonte - alto,
                 x - ancho * 0.05, kHorizonte - alto * 0.98);
  cairo_line_to(cr, x - ancho * 0.2, kHorizonte + 1);
  cairo_line_to(cr, x - ancho / 2, kHorizonte + 1);
  cairo_close_path(cr);
  Plano(cr, Claro(color, 0.18));
}

// base is the tower's foot. The tower is 34 high and tapers from 10 to 7 wide, with a lamp room
// above it and a roof tip at base − 45. Fondo calls it with base 246 at x 462, just under the
// crest of the 58-high stack at x 470, so the lighthouse stands on that stack.
void Faro(cairo_t* cr, double x, double base) {
  const TColor bruma = Hex(0xE8D8D0);
  cairo_move_to(cr, x - 5, base);
  cairo_line_to(cr, x - 3.5, base - 34);
  cairo_line_to(cr, x + 3.5, base - 34);
  cairo_line_to(cr, x + 5, base);
  cairo_close_path(cr);
  Plano(cr, bruma);
  for (double y : {base - 10, base - 22}) {
    cairo_rectangle(cr, x - 5, y, 10, 4);
    Plano(cr, Hex(0xD89A90));
  }
  cairo_rectangle(cr, x - 4, base - 40, 8, 6);
  Plano(cr, Hex(0xFFF0B0));
  Triangulo(cr, x - 5, base - 40, x, base - 45, x + 5, base - 40);
  Plano(cr, Hex(0xC88880));
}

// Gulls far off: two soft arcs each.
void Gaviotas(cairo_t* cr) {
  // Each row is centre x, centre y and half-span. Two curves meet at the centre and end at the
  // centre ± half-span, with their peaks raised by about 0.6 of the half-span.
  const double gaviotas[4][3] = {{330, 150, 6}, {352, 138, 4.5}, {470, 110, 5}, {250, 190, 3.5}};
  for (const auto& g : gaviotas) {
    cairo_move_to(cr, g[0] - g[2], g[1]);
    cairo_curve_to(cr, g[0] - g[2] * 0.6, g[1] - g[2] * 0.6, g[0] - g[2] * 0.2, g[1] - g[2] * 0.5,
                   g[0], g[1]);
    cairo_curve_to(cr, g[0] + g[2] * 0.2, g[1] - g[2] * 0.5, g[0] + g[2] * 0.6, g[1] - g[2] * 0.6,
                   g[0] + g[2], g[1]);
    Linea(cr, Hex(0x5A6A8A, 0.7), 1.3);
  }
}

// The painting order matters. Sky, sun, clouds and gulls come first, then the veiled far scenery.
// The sea band then covers everything below the horizon, followed by the glints and a 1.5-pixel
// bright line along the horizon. The context is destroyed before returning, and the caller takes
// the surface.
cairo_surface_t* Fondo() {
  constexpr int kAlto = mundo::kAltoFondo;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, mundo::kAnchoFondo, kAlto);
  cairo_t* cr = cairo_create(s);
  mundo::Franja(
      cr, 0, kHorizonte + 1,
      {{0, Hex(0x3E9FD6)}, {0.55, Hex(0x9AD4E6)}, {0.85, Hex(0xF4E0CC)}, {1, Hex(0xFFD9B8)}});
  // A low sun behind a warm haze.
  Rubor(cr, 150, 238, 170, 120, Hex(0xFFE2B0, 0.7));
  Circulo(cr, 150, 238, 26);
  Plano(cr, Hex(0xFFF3D6, 0.95));
  const TColor sombra = Hex(0xF2C0B4);
  mundo::NubeSuave(cr, 420, 80, 1.0, 0.85, sombra);
  mundo::NubeSuave(cr, 90, 60, 0.6, 0.75, sombra);
  mundo::NubeSuave(cr, 560, 170, 0.55, 0.7, sombra);
  mundo::NubeSuave(cr, 260, 150, 0.45, 0.6, sombra);
  Gaviotas(cr);
  // The stacks and lighthouse are drawn inside the lambda given to Velado, with a pale veil colour
  // at alpha 0.45.
  Velado(cr, Hex(0xC8D8DC, 0.45), [cr] {
    Farallon(cr, 470, 70, 58, Hex(0x7A8FA0));
    Farallon(cr, 520, 36, 30, Hex(0x8A9CAA));
    Farallon(cr, 40, 90, 40, Hex(0x8496A6));
    Faro(cr, 462, kHorizonte - 54);
  });
  mundo::Franja(cr, kHorizonte, kAlto,
                {{0, Hex(0x8ADCDA)}, {0.3, Hex(0x45BCC8)}, {1, Hex(0x1A86A4)}});
  mundo::Destellos(cr, kHorizonte, kAlto, 150, 31, 170);
  cairo_rectangle(cr, 0, kHorizonte, mundo::kAnchoFondo, 1.5);
  Plano(cr, Hex(0xFFF4E0, 0.6));
  cairo_destroy(cr);
  return s;
}
}  // namespace

namespace mundo {
// A const object at namespace scope has internal linkage by default. This extern declaration gives
// kMarino external linkage so that other files can name it.
extern const TMundo kMarino;
// The fields are world number 2, the palette, the piece table, the custom-piece painter and the
// background painter.
const TMundo kMarino = {2, kPaleta, kPiezas, Propia, Fondo};
}  // namespace mundo
