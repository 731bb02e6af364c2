// The six small friends: round like Tobolino, each with a colour and a feature of its own, two
// poses in the air (columns 0 and 1) and the same two on the ground (columns 2 and 3).
#include <cmath>

#include "tools/forja/lienzo.h"
#include "tools/forja/personajes.h"

using namespace lienzo;

namespace {
// One friend pose fills a 51 x 48 cell, so the sheet of four columns by six rows is 204 x 288. kCx
// is half the cell width, and every feature is placed or mirrored around it.
constexpr int kAncho = 51, kAlto = 48;
constexpr double kCx = 25.5;

// Rasgo is called twice for each pose: once with delante false before the body is painted, once
// with true after it. Each feature function therefore returns at once in the pass it does not use,
// so it is drawn only once, either hidden behind the body or lying over it.
struct TAmigo {
  TColor Color;
  void (*Rasgo)(cairo_t* cr, double cy, double ry, const TColor& c, bool delante);
};

// Features: drawn once behind the body (delante false) and once in front of it.
void Rizo(cairo_t* cr, double cy, double ry, const TColor& c, bool delante) {
  // The curl is drawn in the front pass only. Its base starts 1 px inside the top of the body
  // ellipse at cy - ry.
  if (!delante) return;
  const double y = cy - ry + 1;
  // The same curl is traced twice, first 3.6 wide in the edge colour and then 1.8 wide in a
  // lighter colour, so a dark rim shows around the light stroke.
  cairo_move_to(cr, kCx - 1, y + 2);
  cairo_curve_to(cr, kCx - 3, y - 6, kCx + 6, y - 8, kCx + 5, y - 3);
  cairo_curve_to(cr, kCx + 4, y, kCx + 1, y - 1, kCx + 1.5, y - 3);
  Linea(cr, Borde(c), 3.6);
  cairo_move_to(cr, kCx - 1, y + 2);
  cairo_curve_to(cr, kCx - 3, y - 6, kCx + 6, y - 8, kCx + 5, y - 3);
  cairo_curve_to(cr, kCx + 4, y, kCx + 1, y - 1, kCx + 1.5, y - 3);
  Linea(cr, Claro(c, 0.2), 1.8);
}

// The colour argument is ignored here; the flower always has pink petals and a yellow centre,
// whatever the friend's colour.
void Flor(cairo_t* cr, double cy, double ry, const TColor&, bool delante) {
  if (!delante) return;
  const double x = kCx + 5, y = cy - ry + 1.5;
  for (int i = 0; i < 5; ++i) {
    // The five petals sit 72 degrees apart. Subtracting pi/2 puts the first petal straight above
    // the centre, 3.2 px out.
    const double a = i * 2 * M_PI / 5 - M_PI / 2;
    Circulo(cr, x + 3.2 * std::cos(a), y + 3.2 * std::sin(a), 2.6);
    Sombreado(cr, Hex(0xFF7FB0), 1.0);
  }
  Circulo(cr, x, y, 1.9);
  Sombreado(cr, Hex(0xFFD23F), 0.9);
}

// lado takes -1 and then 1 for the left and right ear. Each base sits 7 px from kCx and 4 px below
// the top of the body, and the tip is pushed outward by lado * abertura. The pink inner ear reuses
// the same outline at 40% of the width and up to 80% of the height.
void Orejas(cairo_t* cr, double cy, double ry, const TColor& c, double alto, double ancho,
            double abertura) {
  for (int lado = -1; lado <= 1; lado += 2) {
    const double bx = kCx + lado * 7, by = cy - ry + 4;
    cairo_move_to(cr, bx - ancho, by + 2);
    cairo_curve_to(cr, bx - ancho + lado * abertura, by - alto * 0.6, bx + lado * abertura - 1,
                   by - alto, bx + lado * abertura, by - alto);
    cairo_curve_to(cr, bx + lado * abertura + 1, by - alto, bx + ancho + lado * abertura,
                   by - alto * 0.6, bx + ancho, by + 2);
    cairo_close_path(cr);
    Sombreado(cr, c, 1.5);
    cairo_move_to(cr, bx - ancho * 0.4, by);
    cairo_curve_to(cr, bx - ancho * 0.3 + lado * abertura, by - alto * 0.5, bx + lado * abertura,
                   by - alto * 0.8, bx + lado * abertura, by - alto * 0.75);
    cairo_curve_to(cr, bx + lado * abertura, by - alto * 0.8, bx + ancho * 0.3 + lado * abertura,
                   by - alto * 0.5, bx + ancho * 0.4, by);
    cairo_close_path(cr);
    Plano(cr, Hex(0xFFA8C8, 0.85));
  }
}

void OrejasGato(cairo_t* cr, double cy, double ry, const TColor& c, bool delante) {
  // Cat ears are short and wide (11 tall, 5 half-wide, tip 3 px out). They are drawn only in the
  // back pass, so the body covers their base.
  if (!delante) Orejas(cr, cy, ry, c, 11, 5, 3);
}

void OrejasConejo(cairo_t* cr, double cy, double ry, const TColor& c, bool delante) {
  // Rabbit ears use the same shape but taller and narrower (17 tall, 3.6 half-wide, tip 2 px out).
  if (!delante) Orejas(cr, cy, ry, c, 17, 3.6, 2);
}

void Antenas(cairo_t* cr, double cy, double ry, const TColor& c, bool delante) {
  if (delante) return;
  for (int lado = -1; lado <= 1; lado += 2) {
    // Each stalk curves outward to (bx ± 6, by - 10), and the yellow bulb sits half a pixel above
    // that end.
    const double bx = kCx + lado * 5, by = cy - ry + 3;
    cairo_move_to(cr, bx, by);
    cairo_curve_to(cr, bx, by - 5, bx + lado * 5, by - 7, bx + lado * 6, by - 10);
    Linea(cr, Borde(c), 1.6);
    Circulo(cr, bx + lado * 6, by - 10.5, 2.6);
    Sombreado(cr, Hex(0xFFE04A), 1.1);
  }
}

void OrejasOso(cairo_t* cr, double cy, double ry, const TColor& c, bool delante) {
  if (delante) return;
  for (int lado = -1; lado <= 1; lado += 2) {
    Circulo(cr, kCx + lado * 10, cy - ry + 3.5, 4.6);
    Sombreado(cr, c, 1.5);
    Circulo(cr, kCx + lado * 10, cy - ry + 3.8, 2.4);
    Plano(cr, Hex(0xFFC4A0));
  }
}

// The array index is the sheet row, because PintarAmigos reads kAmigos[fila] for rows 0 to 5.
// Reordering the array therefore reorders the rows.
const TAmigo kAmigos[6] = {
    {Hex(0x6CC3FF), Rizo},         {Hex(0x7FD97A), Flor},    {Hex(0xFFD54A), OrejasGato},
    {Hex(0xBFA0FF), OrejasConejo}, {Hex(0x45D0C0), Antenas}, {Hex(0xE0A872), OrejasOso},
};

void Extremidad(cairo_t* cr, double x, double y, double rx, double ry, double giro,
                const TColor& c) {
  // Translating and then rotating turns the ellipse by giro radians about its own centre. The
  // restore puts the transform back for the next part.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, giro);
  Elipse(cr, 0, 0, rx, ry);
  Sombreado(cr, c, 1.4);
  cairo_restore(cr);
}

void Amigo(cairo_t* cr, const TAmigo& a, bool enAire, bool variante) {
  // In the air the body is taller than it is wide (13.5 x 14.5 around y 25). On the ground it is
  // squashed (15.5 x 12.5 around y 31.5), so its bottom reaches y 44 and the feet at 44.2 sit flat
  // under it.
  const double cy = enAire ? 25 : 31.5, rx = enAire ? 13.5 : 15.5, ry = enAire ? 14.5 : 12.5;
  const TColor pies = Oscuro(a.Color, 0.22);
  // Feet: dangling in the air, flat on the ground.
  const double pieY = enAire ? 42 : 44.2;
  // Feet and arms come first so that the body painted later covers their inner ends.
  Extremidad(cr, kCx - 6.5, pieY, 4.6, 2.9, enAire ? 0.35 : 0, pies);
  Extremidad(cr, kCx + 6.5, pieY, 4.6, 2.9, enAire ? -0.35 : 0, pies);
  // Arms: raised in the air, out on the ground; the second pose waves one of them.
  if (enAire) {
    Extremidad(cr, kCx - rx - 0.5, cy - 8, 2.8, 4.8, -0.45, a.Color);
    // In the air the second pose drops the right arm to cy + 3 instead of raising it.
    if (variante)
      Extremidad(cr, kCx + rx + 1, cy + 3, 2.8, 4.6, 0.9, a.Color);
    else
      Extremidad(cr, kCx + rx + 0.5, cy - 8, 2.8, 4.8, 0.45, a.Color);
  } else {
    // On the ground the second pose raises the left arm to cy - 5 instead of letting it hang at cy
    // + 3.
    if (variante)
      Extremidad(cr, kCx - rx - 0.5, cy - 5, 2.8, 4.8, -0.4, a.Color);
    else
      Extremidad(cr, kCx - rx - 1, cy + 3, 2.8, 4.6, -0.7, a.Color);
    Extremidad(cr, kCx + rx + 1, cy + 3, 2.8, 4.6, 0.7, a.Color);
  }
  a.Rasgo(cr, cy, ry, a.Color, false);
  Elipse(cr, kCx, cy, rx, ry);
  Sombreado(cr, a.Color, 1.7);
  a.Rasgo(cr, cy, ry, a.Color, true);
  const double ojoY = cy - 1.5;
  Rubor(cr, kCx - 8.5, ojoY + 6, 3, 2, Hex(0xFF4F6E, 0.5));
  Rubor(cr, kCx + 8.5, ojoY + 6, 3, 2, Hex(0xFF4F6E, 0.5));
  const TColor tinta = Hex(0x2A1035);
  // The second pose has closed eyes and an open mouth. cairo_fill_preserve keeps the mouth path so
  // that Linea can outline it after the fill.
  if (variante) {
    OjoCerrado(cr, kCx - 5, ojoY + 1, 3, true, 1.5);
    OjoCerrado(cr, kCx + 5, ojoY + 1, 3, true, 1.5);
    cairo_move_to(cr, kCx - 3.2, ojoY + 5);
    cairo_curve_to(cr, kCx - 2.5, ojoY + 10, kCx + 2.5, ojoY + 10, kCx + 3.2, ojoY + 5);
    cairo_close_path(cr);
    Fuente(cr, Hex(0x8A1E2E));
    cairo_fill_preserve(cr);
    Linea(cr, tinta, 1.1);
  } else {
    Ojo(cr, kCx - 5, ojoY, 3.5, 4.8, 0, 0.1, Hex(0x4A2C6A));
    Ojo(cr, kCx + 5, ojoY, 3.5, 4.8, 0, 0.1, Hex(0x4A2C6A));
    // Starting a new sub-path stops a stray line from the previous point to the arc. Because y
    // grows downward, the arc from 0.2 pi to 0.8 pi curves below its centre and reads as a smile.
    cairo_new_sub_path(cr);
    cairo_arc(cr, kCx, ojoY + 5, 2.5, 0.2 * M_PI, 0.8 * M_PI);
    Linea(cr, tinta, 1.2);
  }
}
}  // namespace

cairo_surface_t* PintarAmigos() {
  cairo_surface_t* s = Superficie(4 * kAncho, 6 * kAlto);
  cairo_t* cr = cairo_create(s);
  for (int fila = 0; fila < 6; ++fila)
    for (int c = 0; c < 4; ++c) {
      AbrirCelda(cr, c * kAncho, fila * kAlto, kAncho, kAlto, false);
      // Columns 0 and 1 are in the air and odd columns use the second pose; for example, column 3
      // is the ground pose with closed eyes. The last AbrirCelda argument is false for every cell
      // here.
      Amigo(cr, kAmigos[fila], c < 2, c % 2 == 1);
      CerrarCelda(cr);
    }
  cairo_destroy(cr);
  return s;
}
