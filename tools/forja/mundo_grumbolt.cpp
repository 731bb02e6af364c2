// World 6, Grumbolt Castle: the villain's keep of grey-violet brick with pale coping stones,
// battlements, iron grates, spikes and lava, lit by torches; chains, banners and barred windows
// hang on the back wall of its halls.
#include <cmath>
#include <numbers>

#include "catalogo/mundos.h"
#include "tools/forja/mundo.h"

using namespace lienzo;

// World 6's background, drawn in mundo_grumbolt_fondo.cpp.
cairo_surface_t* FondoGrumbolt();

namespace {
using mundo::TCubierta;
using mundo::TForma;
using mundo::TLados;
using namespace mundo::lados;

constexpr double kPi = std::numbers::pi;

const TColor kLadrillo = Hex(0x8A8298), kLadrilloClaro = Hex(0x9C94AA),
             kLadrilloOscuro = Hex(0x756E86), kMortero = Hex(0x4E4760), kCoronacion = Hex(0xD8D0C4),
             kBordeMuro = Hex(0x1E1828);
const TColor kHierro = Hex(0x5C6074), kHierroClaro = Hex(0xA6ACC4), kHierroBorde = Hex(0x14121C);
const TColor kLava = Hex(0xF2621E), kLavaClara = Hex(0xFFD23A), kLavaOscura = Hex(0xA8240E);

// The kit's block and stone colours; the bricks and the rest are drawn here.
const mundo::TPaleta kPaleta = {
    .Suelos = {{kLadrillo, kLadrilloOscuro, kLadrilloClaro, kCoronacion, kCoronacion, kBordeMuro, 6,
                TCubierta::Lisa}},
    .Piedra = Hex(0x6E6884),
    .PiedraTapa = Hex(0xA8A2BC),
    .PiedraBorde = kBordeMuro,
};

// Codes and what they are drawn as; assets/piezas/grumbolt.txt says how levels use them.
const std::vector<mundo::TPieza> kPiezas = [] {
  std::vector<mundo::TPieza> t;
  for (int codigo = 1; codigo <= 31; ++codigo) t.push_back({codigo, TForma::Propia});
  t[16 - 1] = {16, TForma::Bloque};
  return t;
}();

// The open sides of the brick tiles 1..15 and 17.
TLados LadosLadrillo(int codigo) {
  switch (codigo) {
    case 1:
      return kArribaIzquierda;
    case 2:
      return kArriba;
    case 3:
      return kArribaDerecha;
    case 4:
      return kIzquierda;
    case 6:
      return kDerecha;
    case 7:
      return kAbajoIzquierda;
    case 8:
      return kAbajo;
    case 9:
      return kAbajoDerecha;
    case 10:
      return kRepisaIzquierda;
    case 11:
      return kRepisaCentro;
    case 12:
      return kRepisaDerecha;
    case 15:
      return kTodos;
    case 17:
      return kArriba;
    default:
      return kNinguno;
  }
}

// Courses of bricks 10 pixels high and 20 long, every other course shifted by half a brick: the
// pattern repeats every tile, so walls of many tiles show no seam. `tono` darkens the whole.
void Hiladas(cairo_t* cr, double tono) {
  for (int hilada = 0; hilada < 4; ++hilada)
    for (int i = -1; i < 2; ++i) {
      const double x = i * 20 + (hilada % 2 ? 10 : 0), y = hilada * 10;
      const double v = Azar01(61, hilada * 3 + i + 1);
      const TColor c = Mezcla(kLadrilloOscuro, kLadrilloClaro, v);
      cairo_rectangle(cr, x + 1, y + 1, 18, 8);
      Plano(cr, Oscuro(c, tono));
      // A lit upper lip and a shaded foot on each brick.
      cairo_rectangle(cr, x + 1, y + 1, 18, 1.6);
      Plano(cr, Hex(0xFFFFFF, 0.16 * (1 - tono)));
      cairo_rectangle(cr, x + 1, y + 7.4, 18, 1.6);
      Plano(cr, Hex(0x000000, 0.16));
      if (hilada == 2 && i == 0) {
        cairo_move_to(cr, x + 11, y + 2.5);
        cairo_line_to(cr, x + 13, y + 5);
        cairo_line_to(cr, x + 12, y + 7.5);
        Linea(cr, Oscuro(c, 0.35 + tono), 0.8);
      }
    }
}

// Crenels cut into the coping, 8 pixels wide every 20, so merlons of 12 stand between them.
void Almenas(cairo_t* cr, double y0) {
  constexpr double kHondo = 6;
  for (const double x : {6.0, 26.0}) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, x - 1.2, y0 - 2, 10.4, kHondo + 2);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_rectangle(cr, x, y0 + kHondo, 8, 3);
    Plano(cr, Claro(kCoronacion, 0.2));
    cairo_move_to(cr, x, y0 - 1);
    cairo_line_to(cr, x, y0 + kHondo);
    cairo_line_to(cr, x + 8, y0 + kHondo);
    cairo_line_to(cr, x + 8, y0 - 1);
    Linea(cr, kBordeMuro, 2.4);
  }
}

// Brick ground, walls and ledges: the courses, a pale coping along an open top (notched into
// merlons for a battlement), light on the open sides and an outline only there.
void Ladrillos(cairo_t* cr, const TLados& l, bool almenas) {
  const double x0 = l.Izquierda ? 2 : -4, x1 = l.Derecha ? 38 : 44;
  const double y0 = l.Arriba ? 3 : -4, y1 = l.Abajo ? (l.Arriba ? 33 : 37) : 44;
  cairo_save(cr);
  mundo::Contorno(cr, x0, y0, x1, y1, l, 5);
  cairo_clip_preserve(cr);
  Plano(cr, kMortero);
  Hiladas(cr, 0);
  mundo::LucesLados(cr, l, x0, x1, y1);
  if (l.Arriba) {
    cairo_rectangle(cr, -4, y0, 48, 12 - y0);
    Degradado(cr, Claro(kCoronacion, 0.3), kCoronacion, y0, 12, 0);
    cairo_rectangle(cr, -4, 12, 48, 2);
    Plano(cr, Hex(0x000000, 0.3));
    // Joints of the coping stones, one per tile.
    cairo_move_to(cr, 20, y0 + 1);
    cairo_line_to(cr, 20, 12);
    Linea(cr, Hex(0xA89E98), 1);
  }
  cairo_restore(cr);
  mundo::Contorno(cr, x0, y0, x1, y1, l, 5);
  cairo_set_line_width(cr, 2.4);
  Fuente(cr, kBordeMuro);
  cairo_stroke(cr);
  if (almenas) Almenas(cr, y0);
}

// Where a wall above meets a floor going on at one side: bricks all through, the floor's coping
// tucked under the wall at that side.
void Rincon(cairo_t* cr, bool izquierda) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 40, 40);
  cairo_clip(cr);
  cairo_rectangle(cr, -4, -4, 48, 48);
  Plano(cr, kMortero);
  Hiladas(cr, 0);
  if (!izquierda) {
    cairo_translate(cr, 40, 0);
    cairo_scale(cr, -1, 1);
  }
  cairo_rectangle(cr, -4, 3, 7, 9);
  Degradado(cr, Claro(kCoronacion, 0.3), kCoronacion, 3, 12, 0);
  cairo_rectangle(cr, -4, 12, 7, 2);
  Plano(cr, Hex(0x000000, 0.3));
  cairo_move_to(cr, 3, 3);
  cairo_line_to(cr, 3, 16);
  Linea(cr, ConAlfa(kBordeMuro, 0.5), 1.4);
  cairo_move_to(cr, 2, -4);
  cairo_line_to(cr, 2, 3);
  cairo_line_to(cr, -4, 3);
  Linea(cr, kBordeMuro, 2.4);
  cairo_restore(cr);
}

// An iron grate: a lit top bar to stand on, bars below it and a foot bar; free ends get round
// caps and a bracket into the wall.
void Reja(cairo_t* cr, bool izquierda, bool derecha) {
  const double x0 = izquierda ? 2 : -4, x1 = derecha ? 38 : 44;
  for (double x = 5; x < 40; x += 10) {
    cairo_rectangle(cr, x - 1.6, 10, 3.2, 16);
    Sombreado(cr, Oscuro(kHierro, 0.2), 1.2, kHierroBorde);
  }
  cairo_rectangle(cr, x0, 24, x1 - x0, 4);
  Sombreado(cr, kHierro, 1.4, kHierroBorde);
  Redondeado(cr, x0, 3, x1 - x0, 9, izquierda || derecha ? 3 : 0);
  Plano(cr, kHierro);
  cairo_rectangle(cr, x0 + 1, 4, x1 - x0 - 2, 2.5);
  Plano(cr, kHierroClaro);
  for (double x = 10; x < 40; x += 20) {
    Circulo(cr, x, 8.5, 1.3);
    Plano(cr, kHierroClaro);
  }
  Redondeado(cr, x0, 3, x1 - x0, 9, izquierda || derecha ? 3 : 0);
  cairo_set_line_width(cr, 2);
  Fuente(cr, kHierroBorde);
  cairo_stroke(cr);
  for (int lado = 0; lado < 2; ++lado)
    if (lado ? derecha : izquierda) {
      const double x = lado ? 32 : 8, d = lado ? 1 : -1;
      Triangulo(cr, x, 12, x + 5 * d, 12, x + 5 * d, 22);
      Sombreado(cr, kHierro, 1.4, kHierroBorde);
    }
}

// Iron spikes set into the brick floor: she dies when her feet reach them.
void Pinchos(cairo_t* cr) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 26, 40, 14);
  cairo_clip(cr);
  Plano(cr, kMortero);
  cairo_rectangle(cr, 0, 0, 40, 40);
  Hiladas(cr, 0);
  cairo_restore(cr);
  for (int i = 0; i < 4; ++i) {
    const double x = 5 + i * 10;
    Triangulo(cr, x - 5, 26, x, 4, x + 5, 26);
    Sombreado(cr, Hex(0xC8CCDA), 1.4, kHierroBorde);
    cairo_move_to(cr, x - 1.2, 22);
    cairo_line_to(cr, x, 9);
    Linea(cr, Hex(0xFFFFFF, 0.8), 1);
    Triangulo(cr, x - 1.8, 9, x, 4, x + 1.8, 9);
    Plano(cr, Hex(0xB0202A));
  }
  cairo_rectangle(cr, -4, 23, 48, 5);
  Sombreado(cr, kHierro, 1.4, kHierroBorde);
}

// Molten lava: `superficie` is its glowing top with a crust and a bubble; below it only the glow.
void Lava(cairo_t* cr, bool superficie) {
  const double y0 = superficie ? 12 : -4;
  cairo_move_to(cr, -4, 44);
  cairo_line_to(cr, -4, y0);
  for (double x = -4; x <= 44; x += 1)
    cairo_line_to(cr, x, y0 + (superficie ? 2 * std::sin(x * kPi / 20) : 0));
  cairo_line_to(cr, 44, 44);
  cairo_close_path(cr);
  Degradado(cr, superficie ? kLavaClara : kLava, superficie ? kLava : kLavaOscura, y0, 44, 0);
  for (int i = 0; i < 3; ++i) {
    const double x = 6 + i * 13, y = (superficie ? 24 : 8) + (i % 2) * 12;
    for (int dx = -1; dx <= 1; ++dx) {
      Elipse(cr, x + dx * 40, y, 5, 1.6);
      Plano(cr, Hex(0xFFE890, 0.55));
    }
  }
  if (superficie) {
    cairo_move_to(cr, -4, y0);
    for (double x = -4; x <= 44; x += 1) cairo_line_to(cr, x, y0 + 2 * std::sin(x * kPi / 20));
    Linea(cr, Hex(0xFFF4B0), 2.2);
    Circulo(cr, 27, y0 - 2, 3.2);
    Sombreado(cr, kLavaClara, 1, kLavaOscura);
    Rubor(cr, 20, y0 - 2, 22, 8, Hex(0xFF8A30, 0.35));
  }
}

// A torch in an iron sconce on the wall, with a soft warm glow round its flame.
void Antorcha(cairo_t* cr) {
  Rubor(cr, 20, 13, 18, 14, Hex(0xFFB050, 0.32));
  Triangulo(cr, 16, 18, 24, 18, 20, 31);
  Sombreado(cr, Hex(0x7A4A2A), 1.3, Hex(0x2A160C));
  cairo_rectangle(cr, 13, 16, 14, 4);
  Sombreado(cr, kHierro, 1.3, kHierroBorde);
  cairo_rectangle(cr, 18, 30, 4, 7);
  Sombreado(cr, kHierro, 1.2, kHierroBorde);
  cairo_move_to(cr, 20, 2);
  cairo_curve_to(cr, 27, 8, 27, 15, 20, 16);
  cairo_curve_to(cr, 13, 15, 13, 9, 17, 6);
  cairo_curve_to(cr, 17, 9, 19, 10, 20, 2);
  cairo_close_path(cr);
  Sombreado(cr, Hex(0xFF8A1E), 1.2, Hex(0xA8340E));
  Elipse(cr, 20, 12, 3, 3.6);
  Plano(cr, Hex(0xFFF0A0));
}

// A heavy chain hanging through the cell: links alternate face-on and edge-on, and repeat.
void Cadena(cairo_t* cr) {
  for (int i = -1; i < 4; ++i) {
    const double y = i * 12 + 6;
    if (i % 2 == 0) {
      Redondeado(cr, 16, y - 1, 8, 14, 4);
      cairo_set_line_width(cr, 3.4);
      Fuente(cr, kHierroBorde);
      cairo_stroke_preserve(cr);
      cairo_set_line_width(cr, 1.8);
      Fuente(cr, kHierroClaro);
      cairo_stroke(cr);
    } else {
      cairo_rectangle(cr, 18.5, y - 2, 3, 16);
      Sombreado(cr, kHierro, 1.2, kHierroBorde);
    }
  }
}

// Grumbolt's banner, two tiles high: the rod and the top of the cloth, then the tail with his
// emblem.
void Estandarte(cairo_t* cr, bool arriba) {
  const TColor tela = Hex(0x8E1C3A), oro = Hex(0xE0B040), borde = Hex(0x3A0818);
  if (arriba) {
    cairo_rectangle(cr, 8, 8, 24, 34);
    Sombreado(cr, tela, 1.6, borde);
    for (const double x : {11.0, 29.0}) {
      cairo_move_to(cr, x, 10);
      cairo_line_to(cr, x, 42);
      Linea(cr, oro, 1.6);
    }
    cairo_rectangle(cr, 3, 4, 34, 4);
    Sombreado(cr, Hex(0x5A3A24), 1.3, Hex(0x22140A));
    for (const double x : {3.0, 37.0}) {
      Circulo(cr, x, 6, 2.6);
      Sombreado(cr, oro, 1, borde);
    }
    return;
  }
  cairo_move_to(cr, 8, -2);
  cairo_line_to(cr, 32, -2);
  cairo_line_to(cr, 32, 34);
  cairo_line_to(cr, 20, 26);
  cairo_line_to(cr, 8, 34);
  cairo_close_path(cr);
  Sombreado(cr, tela, 1.6, borde);
  for (const double x : {11.0, 29.0}) {
    cairo_move_to(cr, x, -2);
    cairo_line_to(cr, x, 30);
    Linea(cr, oro, 1.6);
  }
  // His emblem: a horned helmet's outline in gold.
  cairo_move_to(cr, 14, 14);
  cairo_curve_to(cr, 14, 6, 26, 6, 26, 14);
  cairo_line_to(cr, 14, 14);
  Sombreado(cr, oro, 1, borde);
  Triangulo(cr, 14, 9, 11, 3, 16, 7);
  Triangulo(cr, 26, 9, 29, 3, 24, 7);
  Plano(cr, oro);
}

// A barred, arched window onto the night, set deep in the wall.
void Ventana(cairo_t* cr) {
  Arco(cr, 7, 33, 36, 14, 3);
  Plano(cr, Hex(0x3A3248));
  Arco(cr, 10, 30, 34, 15, 6);
  Degradado(cr, Hex(0x2A2A5A), Hex(0x4A3E78), 6, 34, 0);
  Circulo(cr, 24, 13, 3);
  Plano(cr, Hex(0xE8E4C8, 0.8));
  for (const double x : {16.7, 23.3}) {
    cairo_move_to(cr, x, 6);
    cairo_line_to(cr, x, 34);
  }
  cairo_move_to(cr, 10, 22);
  cairo_line_to(cr, 30, 22);
  Linea(cr, kHierroBorde, 1.6);
  Arco(cr, 10, 30, 34, 15, 6);
  cairo_set_line_width(cr, 1.6);
  Fuente(cr, kBordeMuro);
  cairo_stroke(cr);
  cairo_rectangle(cr, 6, 34, 28, 4);
  Sombreado(cr, Hex(0xB8B0A8), 1.4, kBordeMuro);
}

// The back wall of a hall: dim bricks without an outline, far behind the play.
void MuroFondo(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 40, 40);
  Plano(cr, Hex(0x2C2638));
  Hiladas(cr, 0.62);
}

// A round stone pillar behind the play, repeating upwards.
void Columna(cairo_t* cr) {
  cairo_rectangle(cr, 11, -1, 18, 42);
  cairo_pattern_t* p = cairo_pattern_create_linear(11, 0, 29, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.42, 0.40, 0.50);
  cairo_pattern_add_color_stop_rgb(p, 0.35, 0.62, 0.60, 0.68);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.30, 0.28, 0.38);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  for (const double x : {11.0, 29.0}) {
    cairo_move_to(cr, x, -1);
    cairo_line_to(cr, x, 41);
  }
  Linea(cr, kBordeMuro, 1.6);
  cairo_move_to(cr, 20, -1);
  cairo_line_to(cr, 20, 41);
  Linea(cr, Hex(0x000000, 0.15), 1);
}

void Propia(cairo_t* cr, int codigo) {
  // Torches, chains, banners, windows and pillars belong to a hall: its back wall is behind them.
  if (codigo >= 25 && codigo <= 31) MuroFondo(cr);
  switch (codigo) {
    case 13:
      return Rincon(cr, true);
    case 14:
      return Rincon(cr, false);
    case 18:
      return Reja(cr, true, false);
    case 19:
      return Reja(cr, false, false);
    case 20:
      return Reja(cr, false, true);
    case 21:
      return Reja(cr, true, true);
    case 22:
      return Pinchos(cr);
    case 23:
      return Lava(cr, true);
    case 24:
      return Lava(cr, false);
    case 25:
      return Antorcha(cr);
    case 26:
      return Cadena(cr);
    case 27:
      return Estandarte(cr, true);
    case 28:
      return Estandarte(cr, false);
    case 29:
      return Ventana(cr);
    case 30:
      return;
    case 31:
      return Columna(cr);
    default:
      return Ladrillos(cr, LadosLadrillo(codigo), codigo == 17);
  }
}

}  // namespace

namespace mundo {
extern const TMundo kGrumbolt;
const TMundo kGrumbolt = {6, kPaleta, kPiezas, Propia, FondoGrumbolt};
}  // namespace mundo
