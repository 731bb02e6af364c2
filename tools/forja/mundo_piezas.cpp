// The standard tile shapes of the world kit, coloured by a world's palette. Textures repeat every
// tile so that neighbouring tiles join without seams; outlines are drawn only on the sides that
// face the open air.
#include <cmath>
#include <numbers>

#include "catalogo/hojas.h"
#include "catalogo/mundos.h"
#include "tools/forja/mundo.h"

namespace mundo {

using namespace lienzo;

namespace {
// Paints a world's piece sheet with cairo, one tile per row. PintarPiezas walks the codes,
// PintarPieza finds each code's entry in the world's table, and Forma picks the drawing routine by
// shape, handing it the palette and the ground material that the entry names. The ground shapes
// share Contorno, Motas and LucesLados. Repeating textures are either drawn again one tile to each
// side or follow waves whose period divides the tile, so identical neighbours join without seams.
constexpr double kPi = std::numbers::pi;
const TColor kCuerda = Hex(0xE0C890), kCuerdaOscura = Hex(0x6E4A22);
const TColor kClavo = Hex(0x6A6A78);

// A rectangle with its own radius at each corner (top left first, clockwise).
void Region(cairo_t* cr, double x0, double y0, double x1, double y1, double r0, double r1,
            double r2, double r3) {
  // Each arc turns a quarter. A zero radius shrinks an arc to the corner point, which gives a
  // square corner.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x0 + r0, y0 + r0, r0, kPi, 1.5 * kPi);
  cairo_arc(cr, x1 - r1, y0 + r1, r1, 1.5 * kPi, 2 * kPi);
  cairo_arc(cr, x1 - r2, y1 - r2, r2, 0, 0.5 * kPi);
  cairo_arc(cr, x0 + r3, y1 - r3, r3, 0.5 * kPi, kPi);
  cairo_close_path(cr);
}

// Dots drawn again one tile away on each side, so the pattern wraps at the tile's edges.
void Motas(cairo_t* cr, const TMaterial& m, int cuantas) {
  for (int i = 0; i < cuantas; ++i) {
    // Each dot takes three draws, at indices 3i to 3i + 2 of the material's seed, so a material
    // always scatters the same dots. The radius runs from 0.8 to 2.6.
    const double x = Azar01(m.Semilla, 3 * i) * kLado, y = Azar01(m.Semilla, 3 * i + 1) * kLado;
    const double r = 0.8 + 1.8 * Azar01(m.Semilla, 3 * i + 2);
    // Every fourth dot is a wider stone, which makes 6 of the usual 22.
    const bool piedra = i % 4 == 0;
    // A dot at x = 39 is also drawn at -1, so where two identical tiles meet, the dot continues
    // across the seam.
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
  // Starting on a multiple of 10 keeps the scallops at the same x on every tile, whatever x0 is.
  // With x0 = 2 the first scallop runs from -10 to 0. Each dips about 3.75 below y, and the band
  // closes 6 above y.
  for (double x = std::floor(x0 / 10) * 10 - 10; x < x1 + 10; x += 10)
    cairo_curve_to(cr, x + 2, y + 5, x + 8, y + 5, x + 10, y);
  cairo_line_to(cr, x1 + 10, y - 6);
  cairo_close_path(cr);
}

// The grass top: the lit face the feet stand on from y0 down, over the width `ancho` from the
// left edge, then a scalloped lip whose scallops run from x0 to x1.
void Hierba(cairo_t* cr, const TMaterial& m, double x0, double x1, double y0, double ancho,
            bool briznas) {
  // The lip is filled first and the face from y0 to 13 is painted over it, so only the lip below
  // 13 shows.
  Festones(cr, x0, x1, 15);
  Plano(cr, m.Labio);
  cairo_rectangle(cr, -4, y0, ancho, 13 - y0);
  Degradado(cr, Claro(m.Tapa, 0.25), m.Tapa, y0, 13, 0, m.Borde);
  // Blades use the fixed seeds 7 and 8, so every grass top has the same 16 blades, 2.5 apart and 3
  // to 6 tall, each repeated one tile to each side.
  for (int i = 0; briznas && i < 16; ++i) {
    const double x = i * 2.5 + 1.2 * Azar01(7, i), alto = 3 + 3 * Azar01(8, i);
    for (int dx = -1; dx <= 1; ++dx) {
      cairo_move_to(cr, x + dx * kLado, 13.5);
      cairo_line_to(cr, x + dx * kLado + 0.8, 13.5 - alto);
      Linea(cr, ConAlfa(m.Labio, 0.55), 1);
    }
  }
  // The scallop path is built again to stroke its edge over the face and blades.
  Festones(cr, x0, x1, 15);
  cairo_set_line_width(cr, 1.2);
  Fuente(cr, Oscuro(m.Labio, 0.35));
  cairo_stroke(cr);
}

// A piece of ground: the body of the material, its top band when the top is open, and an
// outline on the open sides. `fondo` is where an open bottom ends (floating ledges end higher).
void Suelo(cairo_t* cr, const TMaterial& m, const TLados& l, double fondo) {
  // Open sides sit inside the tile, with the top at 3. Closed sides go out to -4 or 44, so their
  // outline falls outside the tile and the body meets its neighbour. An open bottom ends at
  // `fondo`.
  const double x0 = l.Izquierda ? 2 : -4, x1 = l.Derecha ? 38 : 44;
  const double y0 = l.Arriba ? 3 : -4, y1 = l.Abajo ? fondo : 44;
  cairo_save(cr);
  Contorno(cr, x0, y0, x1, y1, l, 8);
  // The clip keeps dots, side lights and top band inside the rounded body. Preserving the path
  // lets the body fill use it.
  cairo_clip_preserve(cr);
  Plano(cr, m.Cuerpo);
  Motas(cr, m, 22);
  // Side lights go before the top band so that the band covers their upper ends.
  LucesLados(cr, l, x0, x1, y1);
  if (l.Arriba && m.Cubierta == TCubierta::Hierba) {
    Hierba(cr, m, x0, x1, y0, 48, true);
  } else if (l.Arriba) {
    cairo_rectangle(cr, -4, y0, 48, 11 - y0);
    Degradado(cr, Claro(m.Tapa, 0.45), m.Tapa, y0, 11, 0, m.Borde);
    cairo_move_to(cr, -4, 11);
    // The seam under a plain top waves with period 20, which divides the tile. At x = 5 it sits at
    // 12.2, and at x = 15 at 9.8.
    for (double x = -4; x <= 44; x += 4) cairo_line_to(cr, x, 11 + 1.2 * std::sin(x * kPi / 10));
    Linea(cr, Oscuro(m.Cuerpo, 0.12), 1.2);
  }
  // Dropping the clip before stroking lets the full 2.4 width show, not just its inner half.
  cairo_restore(cr);
  Contorno(cr, x0, y0, x1, y1, l, 8);
  cairo_set_line_width(cr, 2.4);
  Fuente(cr, m.Borde);
  cairo_stroke(cr);
}

// Maps x to kLado - x, mirroring about the tile's centre line. With false, the transform is left
// alone.
void Espejar(cairo_t* cr, bool espejo) {
  if (espejo) {
    cairo_translate(cr, kLado, 0);
    cairo_scale(cr, -1, 1);
  }
}

// Where a wall above meets lower ground at one side: the body with a notch at that top corner
// and the lower ground's top tucked under the wall.
void Rincon(cairo_t* cr, const TMaterial& m, bool izquierda) {
  cairo_save(cr);
  Espejar(cr, !izquierda);
  // The outline keeps the notch open: the area left of x = 2 and above y = 3. It is drawn for the
  // left and mirrored for the right.
  cairo_move_to(cr, 2, -4);
  cairo_line_to(cr, 2, 3);
  cairo_line_to(cr, -4, 3);
  cairo_line_to(cr, -4, 44);
  cairo_line_to(cr, 44, 44);
  cairo_line_to(cr, 44, -4);
  cairo_close_path(cr);
  Plano(cr, m.Cuerpo);
  cairo_restore(cr);
  // The texture stays unmirrored so that it matches the neighbours.
  cairo_save(cr);
  // nx places the notch in unmirrored coordinates: 0 to 2 on the left, 38 to 40 on the right.
  const double nx = izquierda ? 0 : 38;
  cairo_rectangle(cr, 0, 0, kLado, kLado);
  cairo_rectangle(cr, nx, 0, 2, 3);
  // The even-odd rule cuts the small rectangle out of the tile's rectangle, so the dots stay off
  // the notch.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  Motas(cr, m, 22);
  cairo_restore(cr);
  cairo_save(cr);
  Espejar(cr, !izquierda);
  cairo_save(cr);
  // The lower ground's top is clipped to the strip under the notch, x -4 to 3, and gets no blades.
  cairo_rectangle(cr, -4, -4, 7, 48);
  cairo_clip(cr);
  if (m.Cubierta == TCubierta::Hierba) {
    Hierba(cr, m, -4, 3, 3, 8, false);
  } else {
    cairo_rectangle(cr, -4, 3, 8, 8);
    Degradado(cr, Claro(m.Tapa, 0.45), m.Tapa, 3, 11, 0, m.Borde);
  }
  cairo_restore(cr);
  // A faint line at x = 3 marks where that top meets the body. After it, the notch edges get the
  // full outline.
  cairo_move_to(cr, 3, 3);
  cairo_line_to(cr, 3, 15);
  Linea(cr, ConAlfa(m.Borde, 0.5), 1.4);
  cairo_move_to(cr, 2, -4);
  cairo_line_to(cr, 2, 3);
  cairo_line_to(cr, -4, 3);
  Linea(cr, m.Borde, 2.4);
  cairo_restore(cr);
}

// A whole block with a lit top, cracks and a shade along its foot; `cubierta` lays a ground
// top over it.
void Bloque(cairo_t* cr, const TPaleta& p, const TMaterial* cubierta) {
  Redondeado(cr, 1.2, 1.2, 37.6, 37.6, 4);
  Plano(cr, p.Piedra);
  Redondeado(cr, 1.2, 1.2, 37.6, 11, 4);
  Plano(cr, p.PiedraTapa);
  cairo_rectangle(cr, 2, 33, 36, 5);
  Plano(cr, Hex(0x000000, 0.12));
  // One crack branches from its bend at (13, 23), and a short separate crack is stroked with it.
  cairo_move_to(cr, 8, 18);
  cairo_line_to(cr, 13, 23);
  cairo_line_to(cr, 12, 29);
  cairo_move_to(cr, 13, 23);
  cairo_line_to(cr, 19, 24);
  cairo_move_to(cr, 29, 15);
  cairo_line_to(cr, 27, 20);
  Linea(cr, Oscuro(p.Piedra, 0.3), 1);
  Circulo(cr, 31, 29, 2);
  Plano(cr, Claro(p.Piedra, 0.3));
  Redondeado(cr, 1.2, 1.2, 37.6, 37.6, 4);
  cairo_set_line_width(cr, 2.2);
  Fuente(cr, p.PiedraBorde);
  cairo_stroke(cr);
  // A covered block gets a lip whose lower edge steps every 5 pixels: down to 16 at multiples of
  // 10 and to 12.5 between them (x = 40 gives 16, x = 35 gives 12.5). The material's face then
  // covers y 1 to 10.
  if (cubierta) {
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 40, 0);
    cairo_line_to(cr, 40, 11);
    for (double x = 40; x >= 0; x -= 5)
      cairo_line_to(cr, x, 11 + (static_cast<int>(x) % 10 == 0 ? 5 : 1.5));
    cairo_close_path(cr);
    Sombreado(cr, cubierta->Labio, 1.6, cubierta->Borde);
    cairo_rectangle(cr, 0, 1, 40, 9);
    Degradado(cr, Claro(cubierta->Tapa, 0.25), cubierta->Tapa, 1, 10, 0, p.PiedraBorde);
  }
}

void Caja(cairo_t* cr, const TPaleta& p) {
  const TColor madera = p.Madera, borde = p.MaderaBorde;
  Redondeado(cr, 1.2, 1.2, 37.6, 37.6, 3);
  Sombreado(cr, madera, 2.2, borde);
  cairo_rectangle(cr, 6, 6, 28, 28);
  Plano(cr, Oscuro(madera, 0.12));
  cairo_move_to(cr, 7, 7);
  cairo_line_to(cr, 33, 33);
  cairo_move_to(cr, 33, 7);
  cairo_line_to(cr, 7, 33);
  Linea(cr, Claro(madera, 0.15), 4);
  // The panel outline goes after the cross so that the cross's ends tuck under it.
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

// One-way plank with a lit top face; free ends get rounded caps and brackets.
void Tablon(cairo_t* cr, const TPaleta& p, bool izquierda, bool derecha) {
  const TColor madera = p.Madera, borde = p.MaderaBorde;
  const double x0 = izquierda ? 2 : -4, x1 = derecha ? 38 : 44;
  // Brackets for free ends come first so that the plank covers their tops. The left bracket (x =
  // 9, d = -1) has corners at (12, 16) and (6, 16) and its tip at (10, 27). The right one mirrors
  // it at x = 31.
  for (int lado = 0; lado < 2; ++lado)
    if (lado ? derecha : izquierda) {
      const double x = lado ? 31 : 9, d = lado ? 1 : -1;
      Triangulo(cr, x - 3 * d, 16, x + 3 * d, 16, x - 1 * d, 27);
      Sombreado(cr, Oscuro(madera, 0.15), 1.6, borde);
    }
  // Only free ends are rounded: ri sets both left corners and rd both right ones, so joined planks
  // meet square.
  const double ri = izquierda ? 4 : 0, rd = derecha ? 4 : 0;
  Region(cr, x0, 4, x1, 17, ri, rd, rd, ri);
  Plano(cr, madera);
  cairo_rectangle(cr, x0 + 1, 4.5, x1 - x0 - 2, 5);
  Plano(cr, p.MaderaTapa);
  // Grain points come from one fixed grid (-4 to 44, step 4) and are kept only between x0 + 2 and
  // x1 - 2. The wave's period is 40, so the grain runs on from plank to plank.
  for (int i = 0; i < 3; ++i) {
    const double y = 11.5 + i * 1.8;
    cairo_move_to(cr, x0 + 2, y);
    for (double x = -4; x <= 44; x += 4)
      if (x > x0 + 2 && x < x1 - 2) cairo_line_to(cr, x, y + 0.6 * std::sin(x * kPi / 20 + i));
    Linea(cr, Oscuro(madera, 0.25), 0.7);
  }
  for (double x : {10.0, 30.0}) {
    Circulo(cr, x, 13, 1.1);
    Plano(cr, kClavo);
  }
  Region(cr, x0, 4, x1, 17, ri, rd, rd, ri);
  cairo_set_line_width(cr, 2.2);
  Fuente(cr, borde);
  cairo_stroke(cr);
}

void Puente(cairo_t* cr, const TPaleta& p) {
  for (double x : {1.0, 14.0, 27.0}) {
    Redondeado(cr, x, 5, 12, 10, 2);
    Sombreado(cr, p.Madera, 1.8, p.MaderaBorde);
    cairo_rectangle(cr, x + 1, 5.5, 10, 3);
    Plano(cr, p.MaderaTapa);
  }
  // Each rope is a dark, wide stroke with a thin, light one on top. Ropes run past both sides so
  // bridges join.
  for (double y : {7.5, 13.0}) {
    cairo_move_to(cr, -4, y);
    cairo_line_to(cr, 44, y);
    Linea(cr, kCuerdaOscura, 2.2);
    cairo_move_to(cr, -4, y);
    cairo_line_to(cr, 44, y);
    Linea(cr, kCuerda, 1);
  }
}

void Poste(cairo_t* cr, const TPaleta& p) {
  // The post runs from -2 to 42 so that stacked posts join.
  cairo_rectangle(cr, 15, -2, 10, 44);
  Sombreado(cr, Oscuro(p.Madera, 0.12), 2, p.MaderaBorde);
  for (double y : {8.0, 28.0}) {
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, 14, y + i * 2.2);
      cairo_line_to(cr, 26, y + i * 2.2 + 1);
      Linea(cr, kCuerda, 1.3);
    }
  }
}

void Agua(cairo_t* cr, const TPaleta& p, bool superficie) {
  // A deep tile starts above the tile's top and has a straight edge.
  const double y0 = superficie ? 9 : -2;
  cairo_move_to(cr, -4, 44);
  cairo_line_to(cr, -4, y0);
  for (double x = -4; x <= 44; x += 1)
    cairo_line_to(cr, x, y0 + (superficie ? 2.2 * std::sin(x * kPi / 10) : 0));
  cairo_line_to(cr, 44, 44);
  cairo_close_path(cr);
  Plano(cr, p.Agua);
  for (int i = 0; i < 4; ++i) {
    // Highlights sit at y 18, 24, 30 and 36, or 14 higher in deep water. x = 17i mod 40 gives 0,
    // 17, 34 and 11, and the side copies carry the one at 34 across the right edge.
    const double y = 18 + i * 6 + (superficie ? 0 : -14), x = (i * 17) % 40;
    for (int dx = -1; dx <= 1; ++dx) {
      cairo_move_to(cr, x + dx * kLado, y);
      cairo_line_to(cr, x + dx * kLado + 9, y);
      Linea(cr, Hex(0xFFFFFF, 0.3), 1.4);
    }
  }
  // Only the surface gets the bright wave line and the two bubbles 3.5 above it.
  if (superficie) {
    cairo_move_to(cr, -4, y0);
    for (double x = -4; x <= 44; x += 1) cairo_line_to(cr, x, y0 + 2.2 * std::sin(x * kPi / 10));
    Linea(cr, ConAlfa(Claro(p.Agua, 0.88), 1), 2.6);
    for (double x : {5.0, 25.0}) {
      Circulo(cr, x, y0 - 3.5, 1.3);
      Plano(cr, Hex(0xFFFFFF, 0.9));
    }
  }
}

}  // namespace

// Fills the material's body and dots from y down to the foot, clipped to that band, then darkens
// its top 3 pixels under whatever stands on it.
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

namespace {
void Pinchos(cairo_t* cr, const TPaleta& p, const TMaterial& lecho) {
  Lecho(cr, lecho, 24);
  // Four spikes rise from y 24 to 3, with tips at x 5, 15, 25 and 35. The base bar drawn after
  // them covers their feet.
  for (int i = 0; i < 4; ++i) {
    const double x = 5 + i * 10;
    Triangulo(cr, x - 5, 24, x, 3, x + 5, 24);
    Sombreado(cr, p.Metal, 1.6, p.MetalBorde);
    cairo_move_to(cr, x - 1.2, 20);
    cairo_line_to(cr, x, 7);
    Linea(cr, Hex(0xFFFFFF, 0.8), 1);
  }
  cairo_rectangle(cr, -4, 21, 48, 5);
  Sombreado(cr, p.MetalBase, 1.6, p.MetalBorde);
}

void Puas(cairo_t* cr, const TPaleta& p, const TMaterial& lecho) {
  Lecho(cr, lecho, 25);
  const double centros[2][3] = {{12, 17, 8.5}, {29, 19, 7}};
  for (const auto& c : centros) {
    cairo_new_sub_path(cr);
    // 32 points at π/16 steps alternate between the body radius and 8 more, giving 16 spines. With
    // y pointing down, angles below π form the lower half, squashed to 0.55. For the first urchin
    // the bottom tip reaches 17 + 16.5 × 0.55 ≈ 26.1, and the top one reaches 0.5.
    for (int k = 0; k < 32; ++k) {
      const double a = k * kPi / 16, r = k % 2 ? c[2] : c[2] + 8;
      cairo_line_to(cr, c[0] + r * std::cos(a), c[1] + r * std::sin(a) * (a < kPi ? 0.55 : 1));
    }
    cairo_close_path(cr);
    Sombreado(cr, p.Puas, 1.4, p.PuasBorde);
    Circulo(cr, c[0], c[1], c[2] * 0.9);
    Sombreado(cr, Claro(p.Puas, 0.15), 1.2, p.PuasBorde);
    Circulo(cr, c[0] - 2.5, c[1] - 3, 1.8);
    Plano(cr, Hex(0xFFFFFF, 0.6));
  }
}

void UnaRoca(cairo_t* cr, const TPaleta& p, double x, double y, double rx, double ry) {
  // Two curves rise over a dome, and closing the path draws the flat base along y + ry.
  cairo_move_to(cr, x - rx, y + ry);
  cairo_curve_to(cr, x - rx * 1.1, y - ry * 0.3, x - rx * 0.5, y - ry, x + rx * 0.1, y - ry);
  cairo_curve_to(cr, x + rx * 0.8, y - ry, x + rx * 1.1, y - ry * 0.2, x + rx, y + ry);
  cairo_close_path(cr);
  Sombreado(cr, p.Roca, 2, p.RocaBorde);
  Elipse(cr, x - rx * 0.35, y - ry * 0.45, rx * 0.3, ry * 0.18);
  Plano(cr, Hex(0xFFFFFF, 0.45));
}

void Piedras(cairo_t* cr, const TPaleta& p) {
  UnaRoca(cr, p, 12, 34, 8, 5.5);
  UnaRoca(cr, p, 28, 35, 6, 4.5);
  UnaRoca(cr, p, 20, 37, 4.5, 3);
}

void Roca(cairo_t* cr, const TPaleta& p) {
  UnaRoca(cr, p, 20, 25, 17, 14);
  cairo_move_to(cr, 24, 16);
  cairo_line_to(cr, 27, 22);
  cairo_line_to(cr, 25, 27);
  Linea(cr, Mezcla(p.Roca, p.RocaBorde, 0.6), 1.1);
  Elipse(cr, 12, 36, 6, 3);
  Plano(cr, p.Musgo);
}

void Mata(cairo_t* cr, const TPaleta& p) {
  for (int i = 0; i < 9; ++i) {
    // Heights are 14 + 12·sin(iπ/8): 14 at both ends and 26 for the middle blade. Tips lean out by
    // (i - 4)·2.2, from -8.8 to 8.8.
    const double base = 9 + i * 2.8, alto = 14 + 12 * std::sin(i * kPi / 8);
    const double punta = base + (i - 4) * 2.2;
    cairo_move_to(cr, base - 2, 40);
    cairo_curve_to(cr, base - 1, 40 - alto * 0.6, punta, 40 - alto * 0.8, punta, 40 - alto);
    cairo_curve_to(cr, punta + 0.5, 40 - alto * 0.7, base + 2, 40 - alto * 0.4, base + 2, 40);
    cairo_close_path(cr);
    Sombreado(cr, i % 2 ? p.Mata : p.MataOscura, 1.1, p.MataBorde);
  }
}

void Forma(cairo_t* cr, const TMundo& mundo, const TPieza& pieza) {
  const TPaleta& p = mundo.Paleta;
  // at() checks the index, so every entry's Material must name a palette material, even when its
  // shape draws no ground.
  const TMaterial& m = p.Suelos.at(pieza.Material);
  switch (pieza.Forma) {
    case TForma::Suelo:
      return Suelo(cr, m, pieza.Lados, pieza.Fondo);
    case TForma::Rincon:
      return Rincon(cr, m, pieza.Lados.Izquierda);
    case TForma::Bloque:
      return Bloque(cr, p, nullptr);
    case TForma::BloqueCubierto:
      return Bloque(cr, p, &m);
    case TForma::Caja:
      return Caja(cr, p);
    case TForma::Tablon:
      return Tablon(cr, p, pieza.Lados.Izquierda, pieza.Lados.Derecha);
    case TForma::Puente:
      return Puente(cr, p);
    case TForma::Poste:
      return Poste(cr, p);
    case TForma::Agua:
      return Agua(cr, p, pieza.Lados.Arriba);
    case TForma::Pinchos:
      return Pinchos(cr, p, m);
    case TForma::Puas:
      return Puas(cr, p, m);
    case TForma::Piedras:
      return Piedras(cr, p);
    case TForma::Roca:
      return Roca(cr, p);
    case TForma::Mata:
      return Mata(cr, p);
    case TForma::Propia:
      return mundo.PintarPropia(cr, pieza.Codigo);
  }
}
}  // namespace

void Contorno(cairo_t* cr, double x0, double y0, double x1, double y1, const TLados& l,
              double radio) {
  // A corner is rounded only when both sides meeting at it are open. For example, top and left
  // open gives r0 = radio.
  const double r0 = l.Arriba && l.Izquierda ? radio : 0, r1 = l.Arriba && l.Derecha ? radio : 0;
  const double r2 = l.Abajo && l.Derecha ? radio : 0, r3 = l.Abajo && l.Izquierda ? radio : 0;
  Region(cr, x0, y0, x1, y1, r0, r1, r2, r3);
}

// The left edge gets light, and the right and bottom edges get shade. Each strip lies 5 pixels
// inside x0, x1 or y1 and reaches past the tile, so Suelo's clip sets its ends.
void LucesLados(cairo_t* cr, const TLados& l, double x0, double x1, double y1) {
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
}

void PintarPieza(cairo_t* cr, const TMundo& mundo, int codigo) {
  // The first entry with the code wins. A code with no entry leaves its cell empty.
  for (const TPieza& pieza : mundo.Tabla)
    if (pieza.Codigo == codigo) return Forma(cr, mundo, pieza);
}

cairo_surface_t* PintarPiezas(const TMundo& mundo) {
  const int filas = Hoja(kMundos[mundo.Numero].Piezas).Filas();
  cairo_surface_t* s = Superficie(kLado, filas * kLado);
  cairo_t* cr = cairo_create(s);
  // Code 0 is never painted, so row 0 stays empty and code n lands in row n.
  for (int codigo = 1; codigo < filas; ++codigo) {
    AbrirCelda(cr, 0, codigo * kLado, kLado, kLado, false, 0);
    PintarPieza(cr, mundo, codigo);
    CerrarCelda(cr);
  }
  // Destroying the context keeps the surface, and the caller owns the returned reference.
  cairo_destroy(cr);
  return s;
}

}  // namespace mundo
