// Tobolino's sheet (the heroine as figuras draws her, in every pose the game cuts), her dust
// puff and her bubble shield.
#include <algorithm>
#include <cmath>

#include "tools/forja/figuras.h"
#include "tools/forja/lienzo.h"
#include "tools/forja/personajes.h"

using namespace lienzo;

namespace {
constexpr int kAncho = 67, kAlto = 60;
constexpr double kCx = 33.5;
// Her size in the sheet, her feet on the cell's bottom row, and the outline that reads at it.
constexpr double kTalla = 46, kSuelo = 59, kTrazo = 1.8;

figuras::TPose Pose() {
  figuras::TPose p;
  p.Mirada = 0.75;
  p.Trazo = kTrazo;
  return p;
}

// The five walk steps: how far the feet are apart and the arms' swing. The game bobs the
// sprite itself as she walks, so the body keeps its height here.
figuras::TPose Paso(int columna) {
  constexpr double kPasos[5][2] = {{0, 0}, {0.5, -0.6}, {1, -1}, {-0.5, 0.6}, {-1, 1}};
  figuras::TPose p = Pose();
  p.Paso = kPasos[columna][0];
  p.Braceo = kPasos[columna][1];
  return p;
}

figuras::TPose Agachada() {
  figuras::TPose p = Pose();
  p.Agachada = 1;
  return p;
}

figuras::TPose Parpados() {
  figuras::TPose p = Pose();
  p.SoloParpados = true;
  return p;
}

figuras::TPose EnElAire() {
  figuras::TPose p = Pose();
  p.Alzado = 3;
  p.Brazos = figuras::TBrazos::Arriba;
  p.Gesto = figuras::TGesto::Asombrada;
  return p;
}

figuras::TPose Festejo() {
  figuras::TPose p = Pose();
  p.Bote = 1.5;
  p.Paso = 0.4;
  p.Brazos = figuras::TBrazos::Arriba;
  p.Gesto = figuras::TGesto::Alegre;
  return p;
}

void Celda(cairo_t* cr, int columna, int fila, bool espejo, const figuras::TPose& p) {
  AbrirCelda(cr, columna * kAncho, fila * kAlto, kAncho, kAlto, espejo);
  figuras::PintarHeroina(cr, kCx, kSuelo, kTalla, p);
  CerrarCelda(cr);
}
}  // namespace

cairo_surface_t* PintarTobolino() {
  cairo_surface_t* s = Superficie(5 * kAncho, 4 * kAlto);
  cairo_t* cr = cairo_create(s);
  for (int fila = 0; fila < 2; ++fila)
    for (int c = 0; c < 5; ++c) Celda(cr, c, fila, fila == 1, Paso(c));
  Celda(cr, 0, 2, false, Agachada());
  Celda(cr, 1, 2, true, Agachada());
  Celda(cr, 2, 2, false, Parpados());
  Celda(cr, 3, 2, true, Parpados());
  Celda(cr, 0, 3, false, EnElAire());
  Celda(cr, 1, 3, true, EnElAire());
  for (int c = 2; c < 4; ++c) {
    Celda(cr, c, 3, c == 3, Festejo());
    AbrirCelda(cr, c * kAncho, 3 * kAlto, kAncho, kAlto, c == 3);
    Destello(cr, 9, 12, 4.5, Hex(0xFFE066));
    Destello(cr, 60, 20, 3.5, Hex(0xFFF3B0));
    Destello(cr, 56, 6, 2.5, Hex(0xFFE066));
    CerrarCelda(cr);
  }
  cairo_destroy(cr);
  return s;
}

cairo_surface_t* PintarHumo() {
  cairo_surface_t* s = Superficie(kAncho, 4 * kAlto);
  cairo_t* cr = cairo_create(s);
  const TColor nube = Hex(0xF6EEE2), sombra = Hex(0xC9B59C);
  for (int etapa = 0; etapa < 4; ++etapa) {
    AbrirCelda(cr, 0, etapa * kAlto, kAncho, kAlto, false);
    const double alfa = 1.0 - 0.22 * etapa;
    for (int lado = -1; lado <= 1; lado += 2)
      for (int k = 0; k < 3; ++k) {
        const double x = kCx + lado * (5 + 4 * etapa + 5 * k - k * (etapa == 0));
        const double r = (4.6 - 0.9 * k) * (1 + 0.2 * etapa);
        const double y = 55 - r * 0.6 - etapa * (1.5 + k * 1.2);
        Circulo(cr, x, y, r);
        Sombreado(cr, ConAlfa(nube, alfa), 1.2, ConAlfa(sombra, alfa));
      }
    CerrarCelda(cr);
  }
  cairo_destroy(cr);
  return s;
}

cairo_surface_t* PintarEscudo() {
  cairo_surface_t* s = Superficie(70, 68);
  cairo_t* cr = cairo_create(s);
  Pompa(cr, 35, 34, 32.5, 0.06, 0.7, Hex(0x4FB6F0, 0.9));
  Elipse(cr, 18, 19, 3.2, 2.2);
  Plano(cr, Hex(0xFFFFFF, 0.95));
  cairo_new_sub_path(cr);
  cairo_arc(cr, 35, 34, 28, 0.12 * M_PI, 0.3 * M_PI);
  Linea(cr, Hex(0xFFFFFF, 0.6), 2.0);
  cairo_destroy(cr);
  return s;
}
