// World 1, Tobolinoa Island: grass and earth, sand, stone, wooden ledges, water, spikes and sea
// urchins, palms and flowers. The background is a calm sky with soft clouds and a hazy sun, a
// quiet sea and far islands, all kept light and low in contrast so that the tiles, the heroine
// and the creatures stand out in front of it.
#include <cmath>

#include "catalogo/mundos.h"
#include "tools/forja/figuras.h"
#include "tools/forja/mundo.h"

using namespace lienzo;

// World 1's own scenery tiles, drawn in mundo_tobolinoa_adornos.cpp.
void PintarAdornoTobolinoa(cairo_t* cr, int codigo);

namespace {
using mundo::TCubierta;
using mundo::TForma;
using namespace mundo::lados;

constexpr double kHorizonte = 292;

const mundo::TPaleta kPaleta = {
    .Suelos = {{Hex(0xC8843F), Hex(0xA96A30), Hex(0xE2AE6E), Hex(0x92DB4A), Hex(0x4FAA2C),
                Hex(0x4A2616), 1, TCubierta::Hierba},
               {Hex(0xF3CC7E), Hex(0xE2B76A), Hex(0xFBE2AE), Hex(0xFFE9B4), Hex(0xE8C070),
                Hex(0x8E5E2A), 2, TCubierta::Lisa}},
    .Piedra = Hex(0x9AA8BC),
    .PiedraTapa = Hex(0xC8D2E2),
    .PiedraBorde = Hex(0x343B58),
    .Madera = Hex(0xC07A3E),
    .MaderaTapa = Hex(0xE8B070),
    .MaderaBorde = Hex(0x4A2616),
    .Agua = Hex(0x2FA8E0, 0.88),
    .Metal = Hex(0xD8DEEA),
    .MetalBorde = Hex(0x2E3048),
    .MetalBase = Hex(0x6A6480),
    .Puas = Hex(0x8A3FB8),
    .PuasBorde = Hex(0x2A1035),
    .Roca = Hex(0xA6A2B4),
    .RocaBorde = Hex(0x343048),
    .Musgo = Hex(0x6FBF3F, 0.9),
    .Mata = Hex(0x6CC83A),
    .MataOscura = Hex(0x58B432),
    .MataBorde = Hex(0x2E3A18),
};

constexpr int kTierra = 0, kArena = 1;

// Codes and what they are drawn as; assets/piezas/tobolinoa.txt says how levels use them.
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
    {10, TForma::Suelo, kColumnaArriba, kTierra},
    {11, TForma::Suelo, kColumna, kTierra},
    {12, TForma::Suelo, kColumnaAbajo, kTierra},
    {13, TForma::Suelo, kRepisaIzquierda, kTierra, 29},
    {14, TForma::Suelo, kRepisaCentro, kTierra, 29},
    {15, TForma::Suelo, kRepisaDerecha, kTierra, 29},
    {16, TForma::Bloque},
    {17, TForma::BloqueCubierto, kNinguno, kTierra},
    {18, TForma::Rincon, kIzquierda, kTierra},
    {19, TForma::Rincon, kDerecha, kTierra},
    {20, TForma::Suelo, kTodos, kTierra, 29},
    {21, TForma::Suelo, kArribaIzquierda, kArena},
    {22, TForma::Suelo, kArriba, kArena},
    {23, TForma::Suelo, kArribaDerecha, kArena},
    {24, TForma::Suelo, kIzquierda, kArena},
    {25, TForma::Suelo, kNinguno, kArena},
    {26, TForma::Suelo, kDerecha, kArena},
    {27, TForma::Tablon, kIzquierda},
    {28, TForma::Tablon, kNinguno},
    {29, TForma::Tablon, kDerecha},
    {30, TForma::Tablon, kExtremos},
    {31, TForma::Poste},
    {32, TForma::Puente},
    {33, TForma::Agua, kArriba},
    {34, TForma::Agua, kNinguno},
    {35, TForma::Pinchos, kNinguno, kTierra},
    {36, TForma::Puas, kNinguno, kArena},
    {37, TForma::Propia},
    {38, TForma::Propia},
    {39, TForma::Propia},
    {40, TForma::Propia},
    {41, TForma::Propia},
    {42, TForma::Propia},
    {43, TForma::Propia},
    {44, TForma::Propia},
    {45, TForma::Propia},
    {46, TForma::Propia},
    {47, TForma::Piedras},
    {48, TForma::Roca},
    {49, TForma::Propia},
    {50, TForma::Mata},
    {51, TForma::Propia},
    {52, TForma::Caja},
};

// Sun: a soft halo with a pale disc.
void Sol(cairo_t* cr) {
  Rubor(cr, 520, 92, 120, 120, Hex(0xFFF6C8, 0.55));
  Circulo(cr, 520, 92, 30);
  Plano(cr, Hex(0xFFF8DC, 0.95));
}

// The island far off on the horizon, with palms, nearly lost in the haze.
void Isla(cairo_t* cr, double x, double ancho, double alto, const TColor& bruma, int palmeras) {
  Velado(cr, bruma, [&] {
    figuras::Isla(cr, x, kHorizonte + alto * 0.3, ancho / 2, alto);
    for (int i = 0; i < palmeras; ++i)
      figuras::Palmera(cr, x - ancho * 0.2 + i * ancho * 0.18, kHorizonte - alto * 0.75,
                       alto * 0.55, i % 2 ? 0.2 : -0.15);
  });
}

cairo_surface_t* Fondo() {
  constexpr int kAlto = mundo::kAltoFondo;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, mundo::kAnchoFondo, kAlto);
  cairo_t* cr = cairo_create(s);
  mundo::Franja(cr, 0, kHorizonte + 1,
                {{0, Hex(0x54ADED)}, {0.6, Hex(0x8FD1F7)}, {1, Hex(0xD6F0FC)}});
  Sol(cr);
  const TColor sombra = Hex(0xB0D4EE);
  mundo::NubeSuave(cr, 70, 70, 1.0, 0.9, sombra);
  mundo::NubeSuave(cr, 300, 120, 0.7, 0.8, sombra);
  mundo::NubeSuave(cr, 430, 45, 0.55, 0.75, sombra);
  mundo::NubeSuave(cr, 180, 200, 0.5, 0.6, sombra);
  mundo::NubeSuave(cr, 585, 190, 0.6, 0.65, sombra);
  // Far islands first (hazier), then nearer ones.
  Isla(cr, 110, 200, 34, Hex(0x9CCBC8, 0.88), 2);
  Isla(cr, 470, 150, 24, Hex(0xA6D2CE, 0.9), 1);
  Isla(cr, 300, 90, 14, Hex(0xA9D4D2, 0.92), 0);
  Isla(cr, 600, 120, 44, Hex(0x86BDB0, 0.82), 3);
  // The sea, sun glitter under the sun and a bright horizon line.
  mundo::Franja(cr, kHorizonte, kAlto,
                {{0, Hex(0x73CCEB)}, {0.35, Hex(0x40A8DB)}, {1, Hex(0x2178BD)}});
  mundo::Destellos(cr, kHorizonte, kAlto, 520, 11, 150);
  cairo_rectangle(cr, 0, kHorizonte, mundo::kAnchoFondo, 1.5);
  Plano(cr, Hex(0xFFFFFF, 0.55));
  cairo_destroy(cr);
  return s;
}
}  // namespace

namespace mundo {
extern const TMundo kTobolinoa;
const TMundo kTobolinoa = {1, kPaleta, kPiezas, PintarAdornoTobolinoa, Fondo};
}  // namespace mundo
