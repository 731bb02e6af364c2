// World 1's tile sheet: 40 x 40 tiles, tile code n at row n (row 0 unused). Ground of grass and
// earth with its edges and corners, floating grass ledges, stone, sand, one-way wooden ledges,
// water and spikes; the scenery codes are drawn by mundo_tobolinoa_adornos.cpp. Textures repeat
// every 40 pixels so that neighbouring tiles join without seams; outlines are drawn only on the
// sides that face the open air.
#include <cmath>

#include "tools/forja/lienzo.h"
#include "tools/forja/personajes.h"

using namespace lienzo;

namespace {
constexpr int kLado = 40;

struct TMaterial {
  TColor Cuerpo, Mancha, Piedra, Tapa, Labio, Borde;
  std::uint32_t Semilla;
  bool Hierba;
};

const TMaterial kTierra = {
    Hex(0xC8843F), Hex(0xA96A30), Hex(0xE2AE6E), Hex(0x92DB4A), Hex(0x4FAA2C), Hex(0x4A2616), 1,
    true};
const TMaterial kArena = {
    Hex(0xF3CC7E), Hex(0xE2B76A), Hex(0xFBE2AE), Hex(0xFFE9B4), Hex(0xE8C070), Hex(0x8E5E2A), 2,
    false};

// Which sides of a tile face the open air.
struct TLados {
  bool Arriba = false, Izquierda = false, Derecha = false, Abajo = false;
};

// A rectangle with its own radius at each corner (top left first, clockwise).
void Region(cairo_t* cr, double x0, double y0, double x1, double y1, double r0, double r1,
            double r2, double r3) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x0 + r0, y0 + r0, r0, M_PI, 1.5 * M_PI);
  cairo_arc(cr, x1 - r1, y0 + r1, r1, 1.5 * M_PI, 2 * M_PI);
  cairo_arc(cr, x1 - r2, y1 - r2, r2, 0, 0.5 * M_PI);
  cairo_arc(cr, x0 + r3, y1 - r3, r3, 0.5 * M_PI, M_PI);
  cairo_close_path(cr);
}

// Dots drawn again one tile away on each side, so the pattern wraps at the tile's edges.
void Motas(cairo_t* cr, const TMaterial& m, int cuantas) {
  for (int i = 0; i < cuantas; ++i) {
    const double x = Azar01(m.Semilla, 3 * i) * kLado, y = Azar01(m.Semilla, 3 * i + 1) * kLado;
    const double r = 0.8 + 1.8 * Azar01(m.Semilla, 3 * i + 2);
    const bool piedra = i % 4 == 0;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        Elipse(cr, x + dx * kLado, y + dy * kLado, r * (piedra ? 1.4 : 1.0), r * 0.8);
        Plano(cr, piedra ? ConAlfa(m.Piedra, 0.9) : ConAlfa(m.Mancha, 0.8));
      }
  }
}

// Bottom edge of the grass band: scallops every 10 pixels.
void Festones(cairo_t* cr, double x0, double x1, double y) {
  cairo_move_to(cr, x0 - 10, y - 6);
  cairo_line_to(cr, x0 - 10, y);
  for (double x = std::floor(x0 / 10) * 10 - 10; x < x1 + 10; x += 10)
    cairo_curve_to(cr, x + 2, y + 5, x + 8, y + 5, x + 10, y);
  cairo_line_to(cr, x1 + 10, y - 6);
  cairo_close_path(cr);
}

// A piece of ground: the body of the material, its top band when the top is open, and an
// outline on the open sides. `fondo` is where an open bottom ends (floating ledges end higher).
void Suelo(cairo_t* cr, const TMaterial& m, const TLados& l, double fondo = 37) {
  const double x0 = l.Izquierda ? 2 : -4, x1 = l.Derecha ? 38 : 44;
  const double y0 = l.Arriba ? 3 : -4, y1 = l.Abajo ? fondo : 44;
  const double r = 8;
  const double r0 = l.Arriba && l.Izquierda ? r : 0, r1 = l.Arriba && l.Derecha ? r : 0;
  const double r2 = l.Abajo && l.Derecha ? r : 0, r3 = l.Abajo && l.Izquierda ? r : 0;
  cairo_save(cr);
  Region(cr, x0, y0, x1, y1, r0, r1, r2, r3);
  cairo_clip_preserve(cr);
  Plano(cr, m.Cuerpo);
  Motas(cr, m, 22);
  // Soft light on the open sides: lighter at the left, darker at the right and below.
  if (l.Izquierda) {
    cairo_rectangle(cr, x0, -4, 5, 48);
    Plano(cr, Hex(0xFFFFFF, 0.14));
  }
  if (l.Derecha) {
    cairo_rectangle(cr, x1 - 5, -4, 5, 48);
    Plano(cr, Hex(0x000000, 0.12));
  }
  if (l.Abajo) {
    cairo_rectangle(cr, -4, y1 - 5, 48, 5);
    Plano(cr, Hex(0x000000, 0.14));
  }
  if (l.Arriba && m.Hierba) {
    // Grass: the lit top face the feet stand on, then a scalloped lip hanging over the earth.
    Festones(cr, x0, x1, 15);
    Plano(cr, m.Labio);
    cairo_rectangle(cr, -4, y0, 48, 13 - y0);
    Degradado(cr, Claro(m.Tapa, 0.25), m.Tapa, y0, 13, 0, m.Borde);
    for (int i = 0; i < 16; ++i) {
      const double x = i * 2.5 + 1.2 * Azar01(7, i), alto = 3 + 3 * Azar01(8, i);
      for (int dx = -1; dx <= 1; ++dx) {
        cairo_move_to(cr, x + dx * kLado, 13.5);
        cairo_line_to(cr, x + dx * kLado + 0.8, 13.5 - alto);
        Linea(cr, ConAlfa(m.Labio, 0.55), 1);
      }
    }
    Festones(cr, x0, x1, 15);
    cairo_set_line_width(cr, 1.2);
    Fuente(cr, Oscuro(m.Labio, 0.35));
    cairo_stroke(cr);
  } else if (l.Arriba) {
    cairo_rectangle(cr, -4, y0, 48, 11 - y0);
    Degradado(cr, Claro(m.Tapa, 0.45), m.Tapa, y0, 11, 0, m.Borde);
    cairo_move_to(cr, -4, 11);
    for (double x = -4; x <= 44; x += 4) cairo_line_to(cr, x, 11 + 1.2 * std::sin(x * M_PI / 10));
    Linea(cr, Oscuro(m.Cuerpo, 0.12), 1.2);
  }
  cairo_restore(cr);
  Region(cr, x0, y0, x1, y1, r0, r1, r2, r3);
  cairo_set_line_width(cr, 2.4);
  Fuente(cr, m.Borde);
  cairo_stroke(cr);
}

// Where a wall above meets lower ground at one side: the body with a notch at that top corner
// and the lower ground's grass tucked under the wall.
void RinconInterior(cairo_t* cr, bool izquierda) {
  cairo_save(cr);
  if (!izquierda) {
    cairo_translate(cr, kLado, 0);
    cairo_scale(cr, -1, 1);
  }
  cairo_move_to(cr, 2, -4);
  cairo_line_to(cr, 2, 3);
  cairo_line_to(cr, -4, 3);
  cairo_line_to(cr, -4, 44);
  cairo_line_to(cr, 44, 44);
  cairo_line_to(cr, 44, -4);
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  Plano(cr, kTierra.Cuerpo);
  cairo_restore(cr);
  cairo_restore(cr);
  // The texture stays unmirrored so that it matches the neighbours.
  cairo_save(cr);
  const double nx = izquierda ? 0 : 38;
  cairo_rectangle(cr, 0, 0, kLado, kLado);
  cairo_rectangle(cr, nx, 0, 2, 3);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  Motas(cr, kTierra, 22);
  cairo_restore(cr);
  cairo_save(cr);
  if (!izquierda) {
    cairo_translate(cr, kLado, 0);
    cairo_scale(cr, -1, 1);
  }
  cairo_save(cr);
  cairo_rectangle(cr, -4, -4, 7, 48);
  cairo_clip(cr);
  Festones(cr, -4, 3, 15);
  Plano(cr, kTierra.Labio);
  cairo_rectangle(cr, -4, 3, 8, 10);
  Degradado(cr, Claro(kTierra.Tapa, 0.25), kTierra.Tapa, 3, 13, 0, kTierra.Borde);
  Festones(cr, -4, 3, 15);
  cairo_set_line_width(cr, 1.2);
  Fuente(cr, Oscuro(kTierra.Labio, 0.35));
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_move_to(cr, 3, 3);
  cairo_line_to(cr, 3, 15);
  Linea(cr, ConAlfa(kTierra.Borde, 0.5), 1.4);
  cairo_move_to(cr, 2, -4);
  cairo_line_to(cr, 2, 3);
  cairo_line_to(cr, -4, 3);
  Linea(cr, kTierra.Borde, 2.4);
  cairo_restore(cr);
}

void Piedra(cairo_t* cr, bool musgo) {
  const TColor piedra = Hex(0x9AA8BC), tapa = Hex(0xC8D2E2), borde = Hex(0x343B58);
  Redondeado(cr, 1.2, 1.2, 37.6, 37.6, 4);
  Plano(cr, piedra);
  Redondeado(cr, 1.2, 1.2, 37.6, 11, 4);
  Plano(cr, tapa);
  cairo_rectangle(cr, 2, 33, 36, 5);
  Plano(cr, Hex(0x000000, 0.12));
  cairo_move_to(cr, 8, 18);
  cairo_line_to(cr, 13, 23);
  cairo_line_to(cr, 12, 29);
  cairo_move_to(cr, 13, 23);
  cairo_line_to(cr, 19, 24);
  cairo_move_to(cr, 29, 15);
  cairo_line_to(cr, 27, 20);
  Linea(cr, Oscuro(piedra, 0.3), 1);
  Circulo(cr, 31, 29, 2);
  Plano(cr, Claro(piedra, 0.3));
  Redondeado(cr, 1.2, 1.2, 37.6, 37.6, 4);
  cairo_set_line_width(cr, 2.2);
  Fuente(cr, borde);
  cairo_stroke(cr);
  if (musgo) {
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 40, 0);
    cairo_line_to(cr, 40, 11);
    for (double x = 40; x >= 0; x -= 5)
      cairo_line_to(cr, x, 11 + (static_cast<int>(x) % 10 == 0 ? 5 : 1.5));
    cairo_close_path(cr);
    Sombreado(cr, kTierra.Labio, 1.6, kTierra.Borde);
    cairo_rectangle(cr, 0, 1, 40, 9);
    Degradado(cr, Claro(kTierra.Tapa, 0.25), kTierra.Tapa, 1, 10, 0, borde);
  }
}

void Caja(cairo_t* cr) {
  const TColor madera = Hex(0xC48A4A), borde = Hex(0x4A2616);
  Redondeado(cr, 1.2, 1.2, 37.6, 37.6, 3);
  Sombreado(cr, madera, 2.2, borde);
  cairo_rectangle(cr, 6, 6, 28, 28);
  Plano(cr, Oscuro(madera, 0.12));
  cairo_move_to(cr, 7, 7);
  cairo_line_to(cr, 33, 33);
  cairo_move_to(cr, 33, 7);
  cairo_line_to(cr, 7, 33);
  Linea(cr, Claro(madera, 0.15), 4);
  cairo_rectangle(cr, 6, 6, 28, 28);
  cairo_set_line_width(cr, 1.2);
  Fuente(cr, borde);
  cairo_stroke(cr);
  for (double x : {4.0, 36.0})
    for (double y : {4.0, 36.0}) {
      Circulo(cr, x, y, 1.3);
      Plano(cr, Hex(0x5A4A50));
    }
}

// One-way wooden ledge: a plank with a lit top face; ends get rounded caps and brackets.
void Tablon(cairo_t* cr, bool izquierda, bool derecha) {
  const TColor madera = Hex(0xC07A3E), tapa = Hex(0xE8B070), borde = Hex(0x4A2616);
  const double x0 = izquierda ? 2 : -4, x1 = derecha ? 38 : 44;
  for (int lado = 0; lado < 2; ++lado)
    if (lado ? derecha : izquierda) {
      const double x = lado ? 31 : 9, d = lado ? 1 : -1;
      Triangulo(cr, x - 3 * d, 16, x + 3 * d, 16, x - 1 * d, 27);
      Sombreado(cr, Oscuro(madera, 0.15), 1.6, borde);
    }
  Region(cr, x0, 4, x1, 17, izquierda ? 4 : 0, derecha ? 4 : 0, derecha ? 4 : 0, izquierda ? 4 : 0);
  Plano(cr, madera);
  cairo_rectangle(cr, x0 + 1, 4.5, x1 - x0 - 2, 5);
  Plano(cr, tapa);
  for (int i = 0; i < 3; ++i) {
    const double y = 11.5 + i * 1.8;
    cairo_move_to(cr, x0 + 2, y);
    for (double x = -4; x <= 44; x += 4)
      if (x > x0 + 2 && x < x1 - 2) cairo_line_to(cr, x, y + 0.6 * std::sin(x * M_PI / 20 + i));
    Linea(cr, Oscuro(madera, 0.25), 0.7);
  }
  for (double x : {10.0, 30.0}) {
    Circulo(cr, x, 13, 1.1);
    Plano(cr, Hex(0x6A6A78));
  }
  Region(cr, x0, 4, x1, 17, izquierda ? 4 : 0, derecha ? 4 : 0, derecha ? 4 : 0, izquierda ? 4 : 0);
  cairo_set_line_width(cr, 2.2);
  Fuente(cr, borde);
  cairo_stroke(cr);
}

void Puente(cairo_t* cr) {
  const TColor madera = Hex(0xC9884A), borde = Hex(0x4A2616);
  for (double x : {1.0, 14.0, 27.0}) {
    Redondeado(cr, x, 5, 12, 10, 2);
    Sombreado(cr, madera, 1.8, borde);
    cairo_rectangle(cr, x + 1, 5.5, 10, 3);
    Plano(cr, Hex(0xEDB878));
  }
  for (double y : {7.5, 13.0}) {
    cairo_move_to(cr, -4, y);
    cairo_line_to(cr, 44, y);
    Linea(cr, Hex(0x6E4A22), 2.2);
    cairo_move_to(cr, -4, y);
    cairo_line_to(cr, 44, y);
    Linea(cr, Hex(0xE0C890), 1);
  }
}

void Poste(cairo_t* cr) {
  const TColor madera = Hex(0xA86A36), borde = Hex(0x4A2616);
  cairo_rectangle(cr, 15, -2, 10, 44);
  Sombreado(cr, madera, 2, borde);
  for (double y : {8.0, 28.0}) {
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, 14, y + i * 2.2);
      cairo_line_to(cr, 26, y + i * 2.2 + 1);
      Linea(cr, Hex(0xE0C890), 1.3);
    }
  }
}

const TColor kAgua = Hex(0x2FA8E0, 0.88);

void Agua(cairo_t* cr, bool superficie) {
  const double y0 = superficie ? 9 : -2;
  cairo_move_to(cr, -4, 44);
  cairo_line_to(cr, -4, y0);
  for (double x = -4; x <= 44; x += 1)
    cairo_line_to(cr, x, y0 + (superficie ? 2.2 * std::sin(x * M_PI / 10) : 0));
  cairo_line_to(cr, 44, 44);
  cairo_close_path(cr);
  Plano(cr, kAgua);
  for (int i = 0; i < 4; ++i) {
    const double y = 18 + i * 6 + (superficie ? 0 : -14), x = (i * 17) % 40;
    for (int dx = -1; dx <= 1; ++dx) {
      cairo_move_to(cr, x + dx * kLado, y);
      cairo_line_to(cr, x + dx * kLado + 9, y);
      Linea(cr, Hex(0xFFFFFF, 0.3), 1.4);
    }
  }
  if (superficie) {
    cairo_move_to(cr, -4, y0);
    for (double x = -4; x <= 44; x += 1) cairo_line_to(cr, x, y0 + 2.2 * std::sin(x * M_PI / 10));
    Linea(cr, Hex(0xE8FAFF), 2.6);
    for (double x : {5.0, 25.0}) {
      Circulo(cr, x, y0 - 3.5, 1.3);
      Plano(cr, Hex(0xFFFFFF, 0.9));
    }
  }
}

// The material below a hazard set into the ground, from y down, joining the tiles around it.
void Lecho(cairo_t* cr, const TMaterial& m, double y) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, y, kLado, kLado - y);
  cairo_clip_preserve(cr);
  Plano(cr, m.Cuerpo);
  Motas(cr, m, 22);
  cairo_rectangle(cr, 0, y, kLado, 3);
  Plano(cr, Hex(0x000000, 0.18));
  cairo_restore(cr);
}

// Spikes set into the ground: she dies when her feet reach this cell.
void Pinchos(cairo_t* cr) {
  const TColor metal = Hex(0xD8DEEA), borde = Hex(0x2E3048);
  Lecho(cr, kTierra, 24);
  for (int i = 0; i < 4; ++i) {
    const double x = 5 + i * 10;
    Triangulo(cr, x - 5, 24, x, 3, x + 5, 24);
    Sombreado(cr, metal, 1.6, borde);
    cairo_move_to(cr, x - 1.2, 20);
    cairo_line_to(cr, x, 7);
    Linea(cr, Hex(0xFFFFFF, 0.8), 1);
  }
  cairo_rectangle(cr, -4, 21, 48, 5);
  Sombreado(cr, Hex(0x6A6480), 1.6, borde);
}

void Erizos(cairo_t* cr) {
  const TColor purpura = Hex(0x8A3FB8), borde = Hex(0x2A1035);
  Lecho(cr, kArena, 25);
  const double centros[2][3] = {{12, 17, 8.5}, {29, 19, 7}};
  for (const auto& c : centros) {
    cairo_new_sub_path(cr);
    for (int k = 0; k < 32; ++k) {
      const double a = k * M_PI / 16, r = k % 2 ? c[2] : c[2] + 8;
      cairo_line_to(cr, c[0] + r * std::cos(a), c[1] + r * std::sin(a) * (a < M_PI ? 0.55 : 1));
    }
    cairo_close_path(cr);
    Sombreado(cr, purpura, 1.4, borde);
    Circulo(cr, c[0], c[1], c[2] * 0.9);
    Sombreado(cr, Claro(purpura, 0.15), 1.2, borde);
    Circulo(cr, c[0] - 2.5, c[1] - 3, 1.8);
    Plano(cr, Hex(0xFFFFFF, 0.6));
  }
}

// The ground tiles: material, open sides, and where an open bottom ends.
struct TPiezaSuelo {
  int Codigo;
  const TMaterial* Material;
  TLados Lados;
  double Fondo;
};

const TPiezaSuelo kSuelos[] = {
    {1, &kTierra, {true, true, false, false}, 37},   {2, &kTierra, {true, false, false, false}, 37},
    {3, &kTierra, {true, false, true, false}, 37},   {4, &kTierra, {false, true, false, false}, 37},
    {5, &kTierra, {false, false, false, false}, 37}, {6, &kTierra, {false, false, true, false}, 37},
    {7, &kTierra, {false, true, false, true}, 37},   {8, &kTierra, {false, false, false, true}, 37},
    {9, &kTierra, {false, false, true, true}, 37},   {10, &kTierra, {true, true, true, false}, 37},
    {11, &kTierra, {false, true, true, false}, 37},  {12, &kTierra, {false, true, true, true}, 37},
    {13, &kTierra, {true, true, false, true}, 29},   {14, &kTierra, {true, false, false, true}, 29},
    {15, &kTierra, {true, false, true, true}, 29},   {20, &kTierra, {true, true, true, true}, 29},
    {21, &kArena, {true, true, false, false}, 37},   {22, &kArena, {true, false, false, false}, 37},
    {23, &kArena, {true, false, true, false}, 37},   {24, &kArena, {false, true, false, false}, 37},
    {25, &kArena, {false, false, false, false}, 37}, {26, &kArena, {false, false, true, false}, 37},
};

void Pieza(cairo_t* cr, int codigo) {
  for (const TPiezaSuelo& p : kSuelos)
    if (p.Codigo == codigo) {
      Suelo(cr, *p.Material, p.Lados, p.Fondo);
      return;
    }
  switch (codigo) {
    case 16:
    case 17:
      Piedra(cr, codigo == 17);
      break;
    case 18:
    case 19:
      RinconInterior(cr, codigo == 18);
      break;
    case 27:
    case 28:
    case 29:
    case 30:
      Tablon(cr, codigo == 27 || codigo == 30, codigo == 29 || codigo == 30);
      break;
    case 31:
      Poste(cr);
      break;
    case 32:
      Puente(cr);
      break;
    case 33:
    case 34:
      Agua(cr, codigo == 33);
      break;
    case 35:
      Pinchos(cr);
      break;
    case 36:
      Erizos(cr);
      break;
    case 52:
      Caja(cr);
      break;
    default:
      PintarAdornoTobolinoa(cr, codigo);
      break;
  }
}
}  // namespace

cairo_surface_t* PintarPiezasTobolinoa() {
  cairo_surface_t* s = Superficie(kLado, 53 * kLado);
  cairo_t* cr = cairo_create(s);
  for (int codigo = 1; codigo <= 52; ++codigo) {
    AbrirCelda(cr, 0, codigo * kLado, kLado, kLado, false, 0);
    Pieza(cr, codigo);
    CerrarCelda(cr);
  }
  cairo_destroy(cr);
  return s;
}
