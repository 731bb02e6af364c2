// World 4, Perenne Forest: mossy forest floor over dark earth, fallen logs and branches to stand
// on, the trunks they grow from, a stone slab, brambles, ferns and mushrooms. The background is
// the deep evergreen wood: tall trunks and firs fading into a green haze, light falling through
// the canopy, kept soft and dim behind the play.
#include <cmath>

#include "catalogo/mundos.h"
#include "tools/forja/mundo.h"

using namespace lienzo;

// World 4's own tiles, drawn in mundo_perenne_piezas.cpp.
void PintarPiezaPerenne(cairo_t* cr, const mundo::TMundo& m, int codigo);

namespace mundo {
extern const TMundo kPerenne;
}

namespace {
using mundo::TCubierta;
using mundo::TForma;
using namespace mundo::lados;

constexpr double kSuelo = 350;  // where the far firs stand

const mundo::TPaleta kPaleta = {
    .Suelos = {{Hex(0x6E4A30), Hex(0x5A3C26), Hex(0x8C7058), Hex(0x86C04A), Hex(0x4E8A2C),
                Hex(0x24160C), 5, TCubierta::Hierba}},
    .Piedra = Hex(0x8E9A90),
    .PiedraTapa = Hex(0xB9C6B4),
    .PiedraBorde = Hex(0x27302C),
    .Roca = Hex(0x8A948A),
    .RocaBorde = Hex(0x27302C),
    .Musgo = Hex(0x6EB03E, 0.95),
};

constexpr int kTierra = 0;

// Codes and what they are drawn as; assets/piezas/perenne.txt says how levels use them.
const std::vector<mundo::TPieza> kPiezas = {
    {1, TForma::Suelo, kArribaIzquierda, kTierra},
    {2, TForma::Suelo, kArriba, kTierra},
    {3, TForma::Suelo, kArribaDerecha, kTierra},
    {4, TForma::Suelo, kIzquierda, kTierra},
    {5, TForma::Suelo, kNinguno, kTierra},
    {6, TForma::Suelo, kDerecha, kTierra},
    {7, TForma::Suelo, kAbajoIzquierda, kTierra},
    {8, TForma::Suelo, kAbajo, kTierra},
    {9, TForma::Suelo, kAbajoDerecha, kTierra},
    {10, TForma::Suelo, kRepisaIzquierda, kTierra, 29},
    {11, TForma::Suelo, kRepisaCentro, kTierra, 29},
    {12, TForma::Suelo, kRepisaDerecha, kTierra, 29},
    {13, TForma::Rincon, kIzquierda, kTierra},
    {14, TForma::Rincon, kDerecha, kTierra},
    {15, TForma::Suelo, kTodos, kTierra, 29},
    {16, TForma::Suelo, kColumnaArriba, kTierra},
    {17, TForma::Suelo, kColumna, kTierra},
    {18, TForma::Suelo, kColumnaAbajo, kTierra},
    {19, TForma::Propia},
    {20, TForma::Propia},
    {21, TForma::Propia},
    {22, TForma::Propia},
    {23, TForma::Bloque},
    {24, TForma::Propia},
    {25, TForma::Propia},
    {26, TForma::Propia},
    {27, TForma::Propia},
    {28, TForma::Propia},
    {29, TForma::Propia},
    {30, TForma::Propia},
    {31, TForma::Propia},
    {32, TForma::Propia},
    {33, TForma::Propia},
    {34, TForma::Propia},
    {35, TForma::Propia},
    {36, TForma::Propia},
    {37, TForma::Propia},
    {38, TForma::Propia},
    {39, TForma::Propia},
    {40, TForma::Propia},
    {41, TForma::Propia},
    {42, TForma::Propia},
    {43, TForma::Roca},
    {44, TForma::Propia},
};

void Propia(cairo_t* cr, int codigo) {
  PintarPiezaPerenne(cr, mundo::kPerenne, codigo);
}

// A fir far off: stacked tiers narrowing to a point.
void AbetoLejano(cairo_t* cr, double x, double base, double alto, const TColor& color) {
  const int pisos = 5;
  for (int i = 0; i < pisos; ++i) {
    const double t = static_cast<double>(i) / pisos;
    const double y = base - alto * t * 0.85, medio = alto * 0.3 * (1 - t * 0.8);
    cairo_move_to(cr, x - medio, y);
    cairo_line_to(cr, x, y - alto * 0.32);
    cairo_line_to(cr, x + medio, y);
    cairo_close_path(cr);
  }
  cairo_rectangle(cr, x - alto * 0.025, base - 4, alto * 0.05, 6);
  Plano(cr, color);
}

// A tall trunk from the canopy down to the floor, lit on its left.
void TroncoLejano(cairo_t* cr, double x, double ancho, const TColor& color) {
  cairo_move_to(cr, x - ancho / 2, -5);
  cairo_line_to(cr, x + ancho / 2, -5);
  cairo_line_to(cr, x + ancho * 0.6, mundo::kAltoFondo + 5);
  cairo_line_to(cr, x - ancho * 0.6, mundo::kAltoFondo + 5);
  cairo_close_path(cr);
  Plano(cr, color);
  cairo_rectangle(cr, x - ancho / 2, -5, ancho * 0.28, mundo::kAltoFondo + 10);
  Plano(cr, Claro(color, 0.1));
}

// Shafts of light slanting down from gaps in the canopy.
void Rayos(cairo_t* cr) {
  const double rayos[5][3] = {
      {180, 46, 0.07}, {250, 24, 0.05}, {420, 60, 0.08}, {500, 30, 0.05}, {60, 34, 0.045}};
  for (const auto& r : rayos) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, mundo::kAltoFondo);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.97, 0.8, r[2]);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.97, 0.8, 0);
    cairo_move_to(cr, r[0], 0);
    cairo_line_to(cr, r[0] + r[1], 0);
    cairo_line_to(cr, r[0] + r[1] * 2.2 - 150, mundo::kAltoFondo);
    cairo_line_to(cr, r[0] - 150, mundo::kAltoFondo);
    cairo_close_path(cr);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
}

// The canopy overhead: dark leaf masses along the top edge.
void Copas(cairo_t* cr, const TColor& color) {
  for (int i = 0; i < 26; ++i) {
    const double x = i * 26 + 18 * (Azar01(5, i) - 0.5), y = 8 + 22 * Azar01(6, i);
    Circulo(cr, x, y, 22 + 14 * Azar01(7, i));
  }
  Plano(cr, color);
}

cairo_surface_t* Fondo() {
  constexpr int kAlto = mundo::kAltoFondo;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, mundo::kAnchoFondo, kAlto);
  cairo_t* cr = cairo_create(s);
  mundo::Franja(cr, 0, kAlto,
                {{0, Hex(0x29463A)},
                 {0.3, Hex(0x4D7260)},
                 {0.6, Hex(0x86A88A)},
                 {0.78, Hex(0x7C9A78)},
                 {1, Hex(0x56704E)}});
  Rubor(cr, 440, 120, 260, 170, Hex(0xE8F0B0, 0.35));
  // Far firs and trunks in the haze, then nearer trunks, still veiled.
  Velado(cr, Hex(0x9CB89A, 0.6), [cr] {
    for (int i = 0; i < 16; ++i) {
      const double x = i * 44 + 20 * Azar01(11, i), alto = 90 + 70 * Azar01(12, i);
      AbetoLejano(cr, x, kSuelo + 6 * Azar01(13, i), alto, Hex(0x46685A));
    }
    for (const double x : {70.0, 205.0, 330.0, 470.0, 590.0})
      TroncoLejano(cr, x, 12, Hex(0x4E6656));
  });
  Velado(cr, Hex(0x6E8E76, 0.45), [cr] {
    const double troncos[4][2] = {{30, 46}, {268, 34}, {392, 40}, {612, 52}};
    for (const auto& t : troncos) TroncoLejano(cr, t[0], t[1], Hex(0x3C4E40));
    for (int i = 0; i < 9; ++i) {
      const double x = 20 + i * 78 + 30 * Azar01(14, i);
      AbetoLejano(cr, x, kAlto + 10, 120 + 40 * Azar01(15, i), Hex(0x355444));
    }
  });
  Rayos(cr);
  Velado(cr, Hex(0x2A4436, 0.25), [cr] { Copas(cr, Hex(0x1E3428)); });
  cairo_destroy(cr);
  return s;
}
}  // namespace

namespace mundo {
const TMundo kPerenne = {4, kPaleta, kPiezas, Propia, Fondo};
}  // namespace mundo
