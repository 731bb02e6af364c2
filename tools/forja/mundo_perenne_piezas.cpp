// World 4's own tiles: logs and branches to stand on, the trunks they grow from, roots under the
// overhangs, a stump, brambles, and the forest floor's scenery (ferns, mushrooms, ivy, litter, a
// young fir).
#include <cmath>
#include <numbers>

#include "tools/forja/mundo.h"

using namespace lienzo;

namespace {
constexpr double kPi = std::numbers::pi;

const TColor kCorteza = Hex(0x7A5232), kCortezaOscura = Hex(0x5A3A22),
             kCortezaBorde = Hex(0x2A180E);
const TColor kMadera = Hex(0xE0B47A), kAnillo = Hex(0xB08050);
const TColor kMusgo = Hex(0x7DB83E), kMusgoBorde = Hex(0x2C4A16);
const TColor kHojaViva = Hex(0x5FA83A), kHojaOscura = Hex(0x3E8230), kHojaBorde = Hex(0x1E3A14);
const TColor kEspina = Hex(0xC8B898), kZarza = Hex(0x6A2E3A), kZarzaBorde = Hex(0x24101A);

// Bark grooves along a piece of wood, running the long way: across the cell (tumbado) or down it.
void Vetas(cairo_t* cr, double x0, double x1, double y0, double y1, bool tumbado,
           std::uint32_t semilla) {
  for (int i = 0; i < 5; ++i) {
    const double t = (i + 0.5) / 5;
    if (tumbado) {
      const double y = y0 + t * (y1 - y0);
      cairo_move_to(cr, x0, y);
      for (double x = std::floor(x0 / 4) * 4; x <= x1; x += 4)
        cairo_line_to(cr, x, y + 0.8 * std::sin(x * kPi / 20 + i * 1.7));
    } else {
      const double x = x0 + t * (x1 - x0);
      cairo_move_to(cr, x, y0);
      for (double y = std::floor(y0 / 4) * 4; y <= y1; y += 4)
        cairo_line_to(cr, x + 0.8 * std::sin(y * kPi / 20 + i * 1.7), y);
    }
    Linea(cr, ConAlfa(kCortezaOscura, 0.55 + 0.3 * Azar01(semilla, i)), 1.1);
  }
}

// The cut face of a log or a stump: pale wood with growth rings.
void Corte(cairo_t* cr, double cx, double cy, double rx, double ry) {
  Elipse(cr, cx, cy, rx, ry);
  Sombreado(cr, kMadera, 1.8, kCortezaBorde);
  for (double k : {0.68, 0.4}) {
    Elipse(cr, cx + 0.3, cy + 0.3, rx * k, ry * k);
    Linea(cr, kAnillo, 0.9);
  }
  Circulo(cr, cx + 0.4, cy + 0.3, 1.2);
  Plano(cr, kAnillo);
}

// A moss cushion over a top edge, from x0 to x1 at y.
void Almohada(cairo_t* cr, double x0, double x1, double y) {
  cairo_move_to(cr, x0, y + 2);
  for (double x = x0; x < x1; x += 6) cairo_curve_to(cr, x + 1, y - 3, x + 5, y - 3, x + 6, y + 1);
  cairo_line_to(cr, x1, y + 3);
  cairo_line_to(cr, x0, y + 3);
  cairo_close_path(cr);
  Sombreado(cr, kMusgo, 1.1, kMusgoBorde);
}

// A fallen log lying across the cell, its top where the feet stand; free ends show the cut.
void Tronco(cairo_t* cr, bool izquierda, bool derecha) {
  const double y0 = 5, y1 = 29, x0 = izquierda ? 8 : -4, x1 = derecha ? 32 : 44;
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  Degradado(cr, Claro(kCorteza, 0.12), kCortezaOscura, y0, y1, 0);
  Vetas(cr, x0, x1, y0 + 3, y1 - 2, true, 41);
  cairo_rectangle(cr, x0, y1 - 5, x1 - x0, 5);
  Plano(cr, Hex(0x000000, 0.15));
  Almohada(cr, izquierda ? 10 : -4, derecha ? 30 : 44, y0 - 1);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y0);
  cairo_move_to(cr, x0, y1);
  cairo_line_to(cr, x1, y1);
  Linea(cr, kCortezaBorde, 2.2);
  if (izquierda) Corte(cr, 8, 17, 6, 12);
  if (derecha) Corte(cr, 32, 17, 6, 12);
}

// A leaf spray at a branch's free end.
void Ramillete(cairo_t* cr, double x, double y, double sentido) {
  const double hojas[5][2] = {{-0.9, 10}, {-0.35, 12}, {0.15, 11}, {0.6, 10}, {1.1, 8}};
  for (const auto& h : hojas) {
    const double a = sentido > 0 ? h[0] : kPi - h[0];
    Hoja(cr, x, y, a, h[1], h[0] < 0.3 ? kHojaViva : kHojaOscura, kHojaBorde);
  }
}

// A branch across the cell at standing height; free ends taper into leaves.
void Rama(cairo_t* cr, bool izquierda, bool derecha) {
  const double y0 = 5, y1 = 17;
  const double x0 = izquierda ? 9 : -4, x1 = derecha ? 31 : 44;
  cairo_move_to(cr, x0, y0 + (izquierda ? 3 : 0));
  cairo_line_to(cr, x1, y0 + (derecha ? 3 : 0));
  cairo_line_to(cr, x1, y1 - (derecha ? 2 : 0));
  cairo_line_to(cr, x0, y1 - (izquierda ? 2 : 0));
  cairo_close_path(cr);
  Degradado(cr, Claro(kCorteza, 0.18), kCortezaOscura, y0, y1, 0);
  Vetas(cr, x0, x1, y0 + 3, y1 - 2, true, 29);
  cairo_move_to(cr, x0, y0 + (izquierda ? 3 : 0));
  cairo_line_to(cr, x1, y0 + (derecha ? 3 : 0));
  cairo_move_to(cr, x0, y1 - (izquierda ? 2 : 0));
  cairo_line_to(cr, x1, y1 - (derecha ? 2 : 0));
  Linea(cr, kCortezaBorde, 2);
  Almohada(cr, izquierda ? 11 : -4, derecha ? 29 : 44, y0);
  if (izquierda) Ramillete(cr, 10, 11, -1);
  if (derecha) Ramillete(cr, 30, 11, 1);
  if (!izquierda && !derecha) {
    // A twig hangs from the middle so that long branches do not look ruled.
    cairo_move_to(cr, 22, y1 - 1);
    cairo_curve_to(cr, 23, 23, 26, 26, 29, 28);
    Linea(cr, kCortezaBorde, 2.6);
    cairo_move_to(cr, 22, y1 - 1);
    cairo_curve_to(cr, 23, 23, 26, 26, 29, 28);
    Linea(cr, kCorteza, 1.2);
    Hoja(cr, 29, 28, 0.8, 8, kHojaViva, kHojaBorde);
  }
}

// A standing trunk down the middle of the cell, repeating up and down.
void Fuste(cairo_t* cr) {
  cairo_rectangle(cr, 9, -4, 22, 48);
  cairo_pattern_t* p = cairo_pattern_create_linear(9, 0, 31, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, kCorteza.R * 1.15, kCorteza.G * 1.15, kCorteza.B * 1.15);
  cairo_pattern_add_color_stop_rgb(p, 0.55, kCorteza.R, kCorteza.G, kCorteza.B);
  cairo_pattern_add_color_stop_rgb(p, 1, kCortezaOscura.R * 0.8, kCortezaOscura.G * 0.8,
                                   kCortezaOscura.B * 0.8);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  Vetas(cr, 11, 29, -4, 44, false, 17);
  // A patch of moss on the shaded side.
  Elipse(cr, 27, 24, 3.5, 7);
  Plano(cr, ConAlfa(kMusgo, 0.8));
  for (double x : {9.0, 31.0}) {
    cairo_move_to(cr, x, -4);
    cairo_line_to(cr, x, 44);
  }
  Linea(cr, kCortezaBorde, 2.2);
}

// A trunk with a branch through it at standing height, to one side or both.
void Horquilla(cairo_t* cr, bool izquierda, bool derecha) {
  Fuste(cr);
  for (int lado = 0; lado < 2; ++lado) {
    if (!(lado ? derecha : izquierda)) continue;
    cairo_save(cr);
    cairo_rectangle(cr, lado ? 20 : -4, -4, 24, 48);
    cairo_clip(cr);
    Rama(cr, false, false);
    cairo_restore(cr);
  }
  // The knot where the branch leaves the trunk.
  Elipse(cr, 20, 11, 7, 7.5);
  Sombreado(cr, kCorteza, 1.6, kCortezaBorde);
  Elipse(cr, 20, 11, 3, 3.5);
  Plano(cr, kCortezaOscura);
}

// The foot of a trunk: it flares into roots that grip the ground below.
void PieTronco(cairo_t* cr) {
  cairo_move_to(cr, 9, -4);
  cairo_curve_to(cr, 9, 22, 4, 32, -2, 40);
  cairo_line_to(cr, 42, 40);
  cairo_curve_to(cr, 36, 32, 31, 22, 31, -4);
  cairo_close_path(cr);
  Sombreado(cr, kCorteza, 0, kCortezaBorde);
  Vetas(cr, 11, 29, -4, 30, false, 17);
  cairo_move_to(cr, 9, -4);
  cairo_curve_to(cr, 9, 22, 4, 32, -2, 40);
  cairo_move_to(cr, 31, -4);
  cairo_curve_to(cr, 31, 22, 36, 32, 42, 40);
  Linea(cr, kCortezaBorde, 2.2);
  for (const auto& r : {std::pair{14.0, 5.0}, {26.0, 35.0}}) {
    cairo_move_to(cr, r.first, 26);
    cairo_curve_to(cr, r.first, 33, r.second, 35, r.second, 40);
    Linea(cr, kCortezaBorde, 1.4);
  }
}

// A tree stump, solid: cut top with rings, moss at its foot.
void Tocon(cairo_t* cr) {
  cairo_move_to(cr, 4, 10);
  cairo_line_to(cr, 4, 36);
  cairo_curve_to(cr, 2, 39, 1, 40, -2, 41);
  cairo_line_to(cr, 42, 41);
  cairo_curve_to(cr, 39, 40, 37, 39, 36, 36);
  cairo_line_to(cr, 36, 10);
  cairo_close_path(cr);
  SombreadoEn(cr, kCorteza, 0, 4, 40, 32, 2.2);
  Vetas(cr, 6, 34, 14, 40, false, 23);
  Corte(cr, 20, 10, 16, 6);
  Almohada(cr, 2, 14, 36);
}

// Brambles set into the forest floor: thorny canes arching over the earth.
void Zarzas(cairo_t* cr, const mundo::TMundo& m, bool raices) {
  const mundo::TMaterial& tierra = m.Paleta.Suelos.at(0);
  cairo_rectangle(cr, 0, 24, 40, 16);
  Plano(cr, tierra.Cuerpo);
  cairo_rectangle(cr, 0, 24, 40, 3);
  Plano(cr, Hex(0x000000, 0.2));
  for (int i = 0; i < 6; ++i) {
    const double x = Azar01(raices ? 61 : 67, i) * 40, y = 29 + Azar01(raices ? 62 : 68, i) * 9;
    Circulo(cr, x, y, 1.4);
    Plano(cr, ConAlfa(tierra.Mancha, 0.9));
  }
  const double canas[3][4] = {{-6, 26, 12, 4}, {8, 26, 22, 2}, {22, 26, 46, 4}};
  for (int k = 0; k < 3; ++k) {
    const double* c = canas[k];
    const double sube = raices ? 18 : 21;
    cairo_move_to(cr, c[0], c[1]);
    cairo_curve_to(cr, c[0] + 2, c[1] - sube, c[2] - 2, c[1] - sube, c[2], c[1]);
    LineaBordeada(cr, kZarza, 2.6, 1.1);
    // Thorns along the cane, pointing out of the arch.
    for (int j = 1; j < 6; ++j) {
      const double t = j / 6.0, u = 1 - t;
      const double x = u * u * u * c[0] + 3 * u * u * t * (c[0] + 2) + 3 * u * t * t * (c[2] - 2) +
                       t * t * t * c[2];
      const double y = c[1] - 3 * t * u * sube;
      const double nx = (t - 0.5) * 1.6, ny = -1;
      const double l = std::hypot(nx, ny);
      Triangulo(cr, x - 1.6, y + 0.8, x + nx / l * 5.5, y + ny / l * 5.5, x + 1.6, y + 0.8);
      Sombreado(cr, kEspina, 0.8, kZarzaBorde);
    }
  }
  if (!raices) {
    for (double x : {10.0, 31.0}) {
      Circulo(cr, x, 12, 2.4);
      Sombreado(cr, Hex(0x4A2040), 0.8, kZarzaBorde);
    }
  }
}

// A fern: fronds of small leaflets fanning up from the foot of the cell.
void Helecho(cairo_t* cr) {
  const double frondas[5][3] = {
      {-1.15, 30, 0}, {-0.7, 34, 1}, {-0.25, 36, 0}, {0.2, 33, 1}, {0.65, 27, 0}};
  for (const auto& f : frondas) {
    const double a = -kPi / 2 + f[0], largo = f[1];
    const TColor c = f[2] ? kHojaOscura : kHojaViva;
    const double bx = 20, by = 40;
    for (int i = 1; i <= 7; ++i) {
      const double t = i / 8.0, x = bx + std::cos(a) * largo * t + f[0] * 6 * t * t,
                   y = by + std::sin(a) * largo * t + 8 * t * t;
      const double hoja = 6.5 * (1 - t * 0.7);
      Hoja(cr, x, y, a - 1.1, hoja, c, kHojaBorde);
      Hoja(cr, x, y, a + 1.1, hoja, c, kHojaBorde);
    }
    cairo_move_to(cr, bx, by);
    cairo_curve_to(cr, bx + std::cos(a) * largo * 0.5, by + std::sin(a) * largo * 0.5 + 2,
                   bx + std::cos(a) * largo + f[0] * 6, by + std::sin(a) * largo + 8,
                   bx + std::cos(a) * largo + f[0] * 6, by + std::sin(a) * largo + 8);
    Linea(cr, kHojaBorde, 1.1);
  }
}

// Three brown-capped mushrooms of different sizes.
void Setas(cairo_t* cr) {
  const double setas[3][3] = {{11, 40, 9}, {25, 40, 6.5}, {33, 40, 4.5}};
  for (const auto& s : setas) {
    const double x = s[0], y = s[1], r = s[2];
    cairo_rectangle(cr, x - r * 0.3, y - r * 1.5, r * 0.6, r * 1.5);
    Sombreado(cr, Hex(0xE8DCC0), 1.1, Hex(0x4A3424));
    cairo_move_to(cr, x - r, y - r * 1.35);
    cairo_curve_to(cr, x - r, y - r * 2.6, x + r, y - r * 2.6, x + r, y - r * 1.35);
    cairo_close_path(cr);
    Sombreado(cr, Hex(0xA8683A), 1.3, Hex(0x3A2214));
    Elipse(cr, x - r * 0.35, y - r * 2.0, r * 0.3, r * 0.16);
    Plano(cr, Hex(0xFFFFFF, 0.35));
  }
}

// Ivy hanging from the tile above: two strands of leaves.
void Hiedra(cairo_t* cr) {
  const double tiras[2][3] = {{12, 34, 1}, {27, 24, -1}};
  for (const auto& t : tiras) {
    cairo_move_to(cr, t[0], 0);
    cairo_curve_to(cr, t[0] + 4 * t[2], t[1] * 0.35, t[0] - 4 * t[2], t[1] * 0.7, t[0], t[1]);
    Linea(cr, kHojaBorde, 1.2);
    for (int i = 1; i <= 4; ++i) {
      const double y = t[1] * i / 4.5, x = t[0] + 2.5 * t[2] * std::sin(i * 1.9);
      Hoja(cr, x, y, i % 2 ? 0.9 : kPi - 0.9, 7, i % 2 ? kHojaViva : kHojaOscura, kHojaBorde);
    }
  }
}

// Fallen needles, a cone and a twig on the ground.
void Hojarasca(cairo_t* cr) {
  for (int i = 0; i < 14; ++i) {
    const double x = 3 + Azar01(71, i) * 34, y = 35 + Azar01(72, i) * 4, a = Azar01(73, i) * kPi;
    cairo_move_to(cr, x - 3 * std::cos(a), y - 1.5 * std::sin(a));
    cairo_line_to(cr, x + 3 * std::cos(a), y + 1.5 * std::sin(a));
    Linea(cr, i % 3 ? Hex(0xA07840) : Hex(0x6E8A38), 1.1);
  }
  cairo_move_to(cr, 4, 38);
  cairo_curve_to(cr, 12, 34, 18, 36, 24, 33);
  Linea(cr, kCortezaBorde, 2.2);
  Elipse(cr, 29, 34, 5, 4);
  Sombreado(cr, Hex(0x8A5A30), 1.2, kCortezaBorde);
  for (int k = -1; k <= 1; ++k) {
    cairo_move_to(cr, 25, 34 + k * 2);
    cairo_line_to(cr, 33, 34 + k * 2);
  }
  Linea(cr, Hex(0x5A3A1E), 0.7);
}

// A young fir, the forest's own seedling.
void Abeto(cairo_t* cr) {
  cairo_rectangle(cr, 18, 33, 4, 7);
  Sombreado(cr, kCorteza, 1, kCortezaBorde);
  const double pisos[3][3] = {{35, 13, 13}, {26, 10.5, 11}, {18, 7.5, 10}};  // base y, half, tall
  for (const auto& p : pisos) {
    cairo_move_to(cr, 20 - p[1], p[0]);
    cairo_line_to(cr, 20, p[0] - p[2]);
    cairo_line_to(cr, 20 + p[1], p[0]);
    cairo_curve_to(cr, 14 + p[1] * 0.3, p[0] - 2, 26 - p[1] * 1.3, p[0] - 2, 20 - p[1], p[0]);
    cairo_close_path(cr);
    Sombreado(cr, Hex(0x2E7A46), 1.2, Hex(0x103020));
  }
}

// Earth ending above the cell's foot, and roots hanging out of it.
void Raices(cairo_t* cr, const mundo::TMundo& m, int codigo) {
  // The earth is world 4's own underside, drawn shorter by a private table of the kit.
  static const std::vector<mundo::TPieza> corta = {
      {1, mundo::TForma::Suelo, mundo::lados::kAbajoIzquierda, 0, 27},
      {2, mundo::TForma::Suelo, mundo::lados::kAbajo, 0, 27},
      {3, mundo::TForma::Suelo, mundo::lados::kAbajoDerecha, 0, 27}};
  const mundo::TMundo ayuda = {m.Numero, m.Paleta, corta, nullptr, nullptr};
  const int k = codigo - 20;
  const double raices[4][3] = {{8, 38, 1}, {17, 33, -1}, {26, 39, 1}, {35, 31, -1}};
  for (const auto& r : raices) {
    if ((k == 0 && r[0] < 8) || (k == 2 && r[0] > 32)) continue;
    cairo_move_to(cr, r[0], 24);
    cairo_curve_to(cr, r[0] + 3 * r[2], 30, r[0] - 3 * r[2], r[1] - 5, r[0] + 2 * r[2], r[1]);
    LineaBordeada(cr, Hex(0xA07850), 1.8, 0.9);
  }
  mundo::PintarPieza(cr, ayuda, k + 1);
}
}  // namespace

void PintarPiezaPerenne(cairo_t* cr, const mundo::TMundo& m, int codigo) {
  switch (codigo) {
    case 19:
      return Tocon(cr);
    case 20:
    case 21:
    case 22:
      return Raices(cr, m, codigo);
    case 24:
    case 25:
    case 26:
    case 27:
      return Tronco(cr, codigo == 24 || codigo == 27, codigo == 26 || codigo == 27);
    case 28:
    case 29:
    case 30:
    case 31:
      return Rama(cr, codigo == 28 || codigo == 31, codigo == 30 || codigo == 31);
    case 32:
      return Fuste(cr);
    case 33:
    case 34:
    case 35:
      return Horquilla(cr, codigo != 34, codigo != 35);
    case 36:
      return PieTronco(cr);
    case 37:
    case 38:
      return Zarzas(cr, m, codigo == 38);
    case 39:
      return Helecho(cr);
    case 40:
      return Setas(cr);
    case 41:
      return Hiedra(cr);
    case 42:
      return Hojarasca(cr);
    case 44:
      return Abeto(cr);
    default:
      return;
  }
}
