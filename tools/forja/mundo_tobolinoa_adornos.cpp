// World 1's own scenery tiles: a palm crown of 3 x 2 tiles over a trunk, flowers, a fern, a
// starfish with a shell. They stand on the bottom edge of their cell, where the
// back of the ground's top face is.
#include <cmath>

#include "tools/forja/lienzo.h"

using namespace lienzo;

namespace {
// Draws World 1's own scenery tiles for the codes that PintarAdornoTobolinoa dispatches, each in a
// 40-pixel cell whose ground line is y = 40. The palm crown is drawn once as a 120 x 80 picture,
// and each of its six tiles shifts the origin so that its part lands in the cell. TramoTronco
// gives the crown, trunk and base tiles the same trunk so that they join. Fronda serves both the
// palm and the fern.
constexpr int kLado = 40;
const TColor kHoja = Hex(0x3FAE4A), kTronco = Hex(0xB07A48), kBorde = Hex(0x2E3A18);

// A frond from the crown's centre: a curved rib with leaflets on both sides.
void Fronda(cairo_t* cr, double x0, double y0, double x1, double y1, double cx, double cy,
            const TColor& color = kHoja, double hojuela = 11) {
  // Nine leaflet pairs sit at t = 0.1 to 0.9 along the quadratic curve with control point (cx,
  // cy). (dx, dy) is the curve's tangent, and (nx, ny) is the unit normal the leaflets grow along.
  const int n = 9;
  for (int i = 1; i <= n; ++i) {
    const double t = static_cast<double>(i) / (n + 1);
    const double u = 1 - t;
    const double x = u * u * x0 + 2 * u * t * cx + t * t * x1;
    const double y = u * u * y0 + 2 * u * t * cy + t * t * y1;
    const double dx = 2 * u * (cx - x0) + 2 * t * (x1 - cx),
                 dy = 2 * u * (cy - y0) + 2 * t * (y1 - cy);
    const double l = std::hypot(dx, dy), nx = -dy / l, ny = dx / l;
    // With hojuela = 11, a leaflet is about 14 long mid-rib and about 6.4 at t = 0.1 or 0.9.
    const double largo = hojuela * std::sin(t * M_PI) + hojuela * 0.27;
    for (int lado = -1; lado <= 1; lado += 2) {
      // Each leaflet droops up to 6 pixels. All 18 leaflets build one path, which is filled and
      // outlined once.
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + lado * nx * largo * 0.5, y + lado * ny * largo * 0.5 + 2,
                     x + lado * nx * largo + dx / l * 3, y + lado * ny * largo + 4,
                     x + lado * nx * largo + dx / l * 5, y + lado * ny * largo + 6);
      cairo_curve_to(cr, x + lado * nx * largo * 0.6 + dx / l * 4, y + lado * ny * largo * 0.6 + 4,
                     x + dx / l * 4, y + dy / l * 4, x + dx / l * 5, y + dy / l * 5);
      cairo_close_path(cr);
    }
  }
  Sombreado(cr, color, 1.2, kBorde);
  // The rib is stroked dark and wide, then thin and light on top.
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, cx, cy, cx, cy, x1, y1);
  Linea(cr, kBorde, 2.4);
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, cx, cy, cx, cy, x1, y1);
  Linea(cr, Hex(0x8ADB5A), 1.1);
}

void TramoTronco(cairo_t* cr, double y0, double y1, double ancho) {
  // The trunk is centred on x = 20, like the crown's and base's trunks, so the pieces stack. Rings
  // come every 10 pixels from y0 + 5.
  cairo_rectangle(cr, 20 - ancho / 2, y0, ancho, y1 - y0);
  Sombreado(cr, kTronco, 2, Hex(0x4A2616));
  for (double y = y0 + 5; y < y1; y += 10) {
    cairo_move_to(cr, 20 - ancho / 2 + 1, y);
    cairo_curve_to(cr, 18, y + 3, 22, y + 3, 20 + ancho / 2 - 1, y);
    Linea(cr, Oscuro(kTronco, 0.35), 1.3);
  }
}

// The crown, 120 x 80: the trunk enters at the middle of its bottom edge.
void Copa(cairo_t* cr) {
  // With the origin at (40, 40), the trunk's top spans x 54 to 66 and runs from y 48 down past the
  // crown's bottom edge, under the fronds.
  cairo_save(cr);
  cairo_translate(cr, 40, 40);
  TramoTronco(cr, 8, 44, 12);
  cairo_restore(cr);
  const double cx = 60, cy = 44;
  // Back fronds come first, then the coconuts, then the two lower fronds over them.
  Fronda(cr, cx, cy, 8, 66, 28, 22);
  Fronda(cr, cx, cy, 112, 64, 92, 20);
  Fronda(cr, cx, cy, 22, 22, 40, 16);
  Fronda(cr, cx, cy, 100, 24, 82, 14);
  Fronda(cr, cx, cy, 56, 6, 52, 20);
  for (int i = 0; i < 3; ++i) {
    Circulo(cr, cx - 6 + i * 6, cy + 6 + (i == 1 ? 3 : 0), 5);
    Sombreado(cr, Hex(0x8A5228), 1.4, Hex(0x3A1E0C));
  }
  Fronda(cr, cx, cy, 30, 76, 40, 40);
  Fronda(cr, cx, cy, 92, 76, 82, 40);
}

void Base(cairo_t* cr) {
  TramoTronco(cr, -2, 40, 12);
  cairo_move_to(cr, 12, 40);
  cairo_curve_to(cr, 14, 34, 14, 30, 14, 24);
  cairo_line_to(cr, 26, 24);
  cairo_curve_to(cr, 26, 30, 26, 34, 28, 40);
  cairo_close_path(cr);
  Sombreado(cr, kTronco, 2, Hex(0x4A2616));
  // Grass blades use a fixed seed, so the tile never changes.
  for (int i = 0; i < 7; ++i) {
    const double x = 6 + i * 4.5, alto = 6 + 4 * Azar01(21, i);
    cairo_move_to(cr, x, 40);
    cairo_curve_to(cr, x, 40 - alto * 0.5, x + 1, 40 - alto * 0.8, x + 2.5, 40 - alto);
    Linea(cr, kBorde, 2.4);
    cairo_move_to(cr, x, 40);
    cairo_curve_to(cr, x, 40 - alto * 0.5, x + 1, 40 - alto * 0.8, x + 2.5, 40 - alto);
    Linea(cr, Hex(0x6CC83A), 1.1);
  }
}

void Tallos(cairo_t* cr, const double (*puntas)[2], int n) {
  // Every stem starts at the bottom centre (20, 40).
  for (int i = 0; i < n; ++i) {
    cairo_move_to(cr, 20, 40);
    cairo_curve_to(cr, 20, 32, puntas[i][0], puntas[i][1] + 8, puntas[i][0], puntas[i][1]);
    Linea(cr, kBorde, 2.8);
    cairo_move_to(cr, 20, 40);
    cairo_curve_to(cr, 20, 32, puntas[i][0], puntas[i][1] + 8, puntas[i][0], puntas[i][1]);
    Linea(cr, Hex(0x4FB83A), 1.4);
  }
}

void HojaSuelta(cairo_t* cr, double x, double y, double angulo, double largo) {
  Hoja(cr, x, y, angulo, largo, kHoja, kBorde);
}

void Flor(cairo_t* cr, double x, double y, double r, const TColor& petalo, const TColor& centro,
          int petalos) {
  // The first petal points straight up, and all petals form one path.
  for (int i = 0; i < petalos; ++i) {
    const double a = i * 2 * M_PI / petalos - M_PI / 2;
    Elipse(cr, x + r * 0.6 * std::cos(a), y + r * 0.6 * std::sin(a), r * 0.55, r * 0.55);
  }
  Sombreado(cr, petalo, 1.3, Oscuro(petalo, 0.6));
  Circulo(cr, x, y, r * 0.3);
  Sombreado(cr, centro, 1, Oscuro(centro, 0.5));
}

void Hibiscos(cairo_t* cr) {
  const double puntas[3][2] = {{10, 18}, {22, 10}, {31, 20}};
  HojaSuelta(cr, 20, 38, -2.6, 13);
  HojaSuelta(cr, 20, 38, -0.5, 13);
  Tallos(cr, puntas, 3);
  HojaSuelta(cr, 18, 30, -2.2, 10);
  HojaSuelta(cr, 22, 28, -0.8, 10);
  Flor(cr, 10, 18, 8, Hex(0xF0323C), Hex(0xFFD23F), 5);
  Flor(cr, 22, 10, 8.5, Hex(0xFF5A8A), Hex(0xFFD23F), 5);
  Flor(cr, 31, 20, 7, Hex(0xF0323C), Hex(0xFFD23F), 5);
}

void Margaritas(cairo_t* cr) {
  const double puntas[4][2] = {{8, 24}, {16, 16}, {26, 20}, {33, 27}};
  Tallos(cr, puntas, 4);
  HojaSuelta(cr, 20, 39, -2.8, 9);
  HojaSuelta(cr, 20, 39, -0.35, 9);
  for (const auto& p : puntas) Flor(cr, p[0], p[1], 5.2, Hex(0xFFE04A), Hex(0xF08A24), 6);
}

void Helecho(cairo_t* cr) {
  const double angulos[4] = {-2.75, -2.0, -1.15, -0.4};
  for (double a : angulos) {
    // Fronds end at (20 + 19·cos a, 40 + 22·sin a), so a = -0.4 gives about (37.5, 31.4). The
    // control point sits 4 above the end's height.
    const double x1 = 20 + 19 * std::cos(a), y1 = 40 + 22 * std::sin(a);
    Fronda(cr, 20, 40, x1, y1, 20 + 10 * std::cos(a), 40 + 22 * std::sin(a) - 4, Hex(0x6CCB4A), 6);
  }
}

void Estrella(cairo_t* cr) {
  cairo_new_sub_path(cr);
  for (int k = 0; k < 10; ++k) {
    // Ten points alternate between radius 10 and 4.2 at 36° steps and are squashed to 0.8 in
    // height, giving five arms.
    const double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? 4.2 : 10;
    cairo_line_to(cr, 13 + r * std::cos(a), 30 + r * std::sin(a) * 0.8);
  }
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Sombreado(cr, Hex(0xFF8A4A), 1.6, Hex(0x6A2A10));
  for (int k = 0; k < 5; ++k) {
    Circulo(cr, 13 + 3 * std::cos(k * 1.26), 30 + 2.5 * std::sin(k * 1.26), 0.8);
    Plano(cr, Hex(0xFFE0B0));
  }
  // A scallop shell.
  cairo_move_to(cr, 26, 38);
  cairo_curve_to(cr, 20, 30, 26, 24, 31, 24);
  cairo_curve_to(cr, 36, 24, 42, 30, 36, 38);
  cairo_close_path(cr);
  Sombreado(cr, Hex(0xFFD8E0), 1.5, Hex(0x8A4A5A));
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, 31, 37);
    cairo_line_to(cr, 31 + i * 3.2, 27);
    Linea(cr, Hex(0xD890A0), 0.8);
  }
}
}  // namespace

void PintarAdornoTobolinoa(cairo_t* cr, int codigo) {
  // Crown tiles run three across and two down: k = codigo - 37 picks column k % 3 and row k / 3.
  // For example, 41 gives k = 4 and a shift of (-40, -40), which puts the crown's bottom middle,
  // where the trunk enters, in the cell.
  if (codigo >= 37 && codigo <= 42) {
    const int k = codigo - 37;
    cairo_save(cr);
    cairo_translate(cr, -(k % 3) * kLado, -(k / 3) * kLado);
    Copa(cr);
    cairo_restore(cr);
    return;
  }
  switch (codigo) {
    case 43:
      TramoTronco(cr, -2, 42, 12);
      break;
    case 44:
      Base(cr);
      break;
    case 45:
      Hibiscos(cr);
      break;
    case 46:
      Margaritas(cr);
      break;
    case 49:
      Helecho(cr);
      break;
    case 51:
      Estrella(cr);
      break;
    // Other codes draw nothing.
    default:
      break;
  }
}
