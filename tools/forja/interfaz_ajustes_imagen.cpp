// The three picture settings of the options screen, each a small tile off (row 0) and on (row 1):
// whole-multiple scaling, smooth motion and the on-screen timer.
#include <numbers>

#include "catalogo/hojas.h"
#include "tools/forja/interfaz.h"

namespace interfaz {

using namespace lienzo;

namespace {
constexpr double kPi = std::numbers::pi;
// The catalogue entry sets the geometry: Ancho and Alto size the canvas, AnchoFrame and AltoFrame
// size each of the six tiles.
constexpr THoja kHoja = Hoja("ajustes_imagen.png");

// Sharp pixels: a staircase of square blocks.
void IconoPixeles(cairo_t* cr, double cx, double cy, const TColor& c) {
  // Blocks are 9 units apart and drawn 8 wide, leaving a 1-unit gap. Starting 2 blocks left of and
  // above (cx, cy) makes the 4-row staircase span cx-18 to cx+17.
  const double l = 9;
  const int filas[4] = {1, 2, 3, 4};
  for (int f = 0; f < 4; ++f)
    for (int i = 0; i < filas[f]; ++i)
      cairo_rectangle(cr, cx - 2 * l + i * l, cy - 2 * l + f * l, l - 1, l - 1);
  // All ten blocks are in one path, so a single Volumen call paints them together.
  Volumen(cr, c, 1.5);
}

// Smooth motion: a ball with its trail.
void IconoSuave(cairo_t* cr, double cx, double cy, const TColor& c) {
  // Three trail strokes at heights cy-8, cy and cy+8. Each ends 2 units further left than the one
  // above (cx-6, cx-8, cx-10), so the trail ragged-ends short of the ball.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, cx - 22, cy - 8 + i * 8);
    cairo_line_to(cr, cx - 6 - i * 2, cy - 8 + i * 8);
    Linea(cr, kTinta, 3);
  }
  // A ball of radius 11 centred at cx+8 has its left edge at cx-3, just past the longest trail
  // stroke.
  cairo_arc(cr, cx + 8, cy, 11, 0, 2 * kPi);
  Volumen(cr, c, 2);
}

void IconoCronometro(cairo_t* cr, double cx, double cy, const TColor& c) {
  cairo_rectangle(cr, cx - 4, cy - 21, 8, 6);
  Volumen(cr, c, 1.5);
  cairo_arc(cr, cx, cy + 2, 16, 0, 2 * kPi);
  Volumen(cr, Hex(0xF4F8FF), 2.2);
  cairo_move_to(cr, cx, cy + 2);
  cairo_line_to(cr, cx + 7, cy - 8);
  Linea(cr, Hex(0xE8402A), 2.5);
}

void Baldosa(cairo_t* cr, double x, double y, bool encendida) {
  const double w = kHoja.AnchoFrame, h = kHoja.AltoFrame;
  // The tile is inset 3 units on every side, so even the 4-wide lit border stays inside its own
  // frame cell.
  Redondeado(cr, x + 3, y + 3, w - 6, h - 6, 12);
  Degradado(cr, encendida ? Hex(0xE9F6FF) : Hex(0xDCE4EE),
            encendida ? Hex(0xB8DEFF) : Hex(0xC2CCD8), y + 3, y + h - 3, 0);
  Redondeado(cr, x + 3, y + 3, w - 6, h - 6, 12);
  Linea(cr, encendida ? Hex(0xFFC21E) : Hex(0x8A94A6), encendida ? 4 : 2.5);
}
}  // namespace

void ForjarAjustesImagen(TForja& forja) {
  TLienzo l(kHoja.Ancho, kHoja.Alto);
  cairo_t* cr = l.Cr();
  const double w = kHoja.AnchoFrame, h = kHoja.AltoFrame;
  // Row 0 holds the off tiles and row 1 the on tiles. Tile (i, fila) sits at (i*w, fila*h), with
  // columns in the order pixels, smooth motion, timer.
  for (int fila = 0; fila < 2; ++fila) {
    const bool on = fila == 1;
    const TColor color = on ? Hex(0x3E9BFF) : Hex(0xA8B0BC);
    for (int i = 0; i < 3; ++i) {
      const double x = i * w, y = fila * h;
      Baldosa(cr, x, y, on);
      const double cx = x + w / 2, cy = y + h / 2;
      if (i == 0) IconoPixeles(cr, cx + 4, cy + 4, color);
      if (i == 1) IconoSuave(cr, cx, cy, color);
      if (i == 2) IconoCronometro(cr, cx, cy, color);
      // Only lit tiles get the tick, placed 14 units in from the tile's top-right corner.
      if (on) Visto(cr, x + w - 14, y + 14, 10);
    }
  }
  // The sheet is stored in the options archive under the catalogue's member name.
  forja.Imagen({kArchivoOpciones}, std::string(kHoja.Miembro), l.Superficie());
}

}  // namespace interfaz
