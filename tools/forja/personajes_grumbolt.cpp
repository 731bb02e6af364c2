// Grumbolt, the villain: a big grumpy purple ogre with a tin crown, a red cape and a sack for
// catching Tobolinos. Cells of 122 x 144: walking right (row 0), walking left (row 1), then
// winding up, throwing or hit, and hurt, facing right (row 2) and left (row 3).
#include <cmath>

#include "tools/forja/lienzo.h"
#include "tools/forja/personajes.h"

using namespace lienzo;

namespace {
// Each cell is 122 pixels wide and 144 tall. Celda offsets the sheet by these, and every
// coordinate in the drawing functions below is local to one cell.
constexpr int kAncho = 122, kAlto = 144;
const TColor kPiel = Hex(0x7E52B0), kPanza = Hex(0xC9ABEB), kCapa = Hex(0xC0283E),
             kBota = Hex(0x4A3040), kCorona = Hex(0xF2C230), kTinta = Hex(0x2A1035);

// These are the four expressions. Cara picks eyes, brow and mouth by switching on this, and
// Grumbolt tilts the crown and adds a bump and stars only for Mareo.
enum class TGesto { Ceno, Risa, Grito, Mareo };

// Every number one frame of drawing needs. The defaults are a standing pose, and Paso and
// PintarGrumbolt change only the fields that differ from it.
struct TPoseJefe {
  // Foot X values are offsets from x = 60, where Grumbolt places the boots. The Alto values raise
  // a foot by that many pixels.
  double PieLejosX = -14, PieLejosAlto = 0, PieCercaX = 14, PieCercaAlto = 0;
  double BrazoLejos = -0.25, BrazoCerca = 0.2;  // from hanging down, forward positive
  double Bote = 0;                              // body drop in pixels
  double Capa = 0;                              // cape flutter
  TGesto Gesto = TGesto::Ceno;
  bool Saco = false;
};

// Draws a leg stub from y = 118 - alto and a boot whose sole sits at y = 143 - alto, so alto 0
// puts the sole one pixel above the cell's 144 bottom. The far boot uses Oscuro colours.
void Bota(cairo_t* cr, double x, double alto, bool lejos) {
  const TColor c = lejos ? Oscuro(kBota, 0.2) : kBota;
  cairo_rectangle(cr, x - 8, 118 - alto, 16, 16);
  Sombreado(cr, lejos ? Oscuro(kPiel, 0.2) : kPiel, 2);
  cairo_move_to(cr, x - 11, 143 - alto);
  cairo_line_to(cr, x - 11, 130 - alto);
  cairo_curve_to(cr, x - 11, 125 - alto, x + 6, 124 - alto, x + 9, 130 - alto);
  cairo_curve_to(cr, x + 17, 132 - alto, x + 19, 137 - alto, x + 18, 143 - alto);
  cairo_close_path(cr);
  Sombreado(cr, c, 2);
}

// The hand lies 36 px from the shoulder (hx, hy) along an angle measured from straight down. Sin
// gives X and cos gives Y, so 0 hangs the arm down and a positive angle swings it toward +x. For
// example, 0.2 puts the hand about 7 px forward and 35 px below.
void Brazo(cairo_t* cr, double hx, double hy, double angulo, bool lejos) {
  const double largo = 36;
  const double mx = hx + largo * std::sin(angulo), my = hy + largo * std::cos(angulo);
  const TColor c = lejos ? Oscuro(kPiel, 0.2) : kPiel;
  cairo_move_to(cr, hx, hy);
  cairo_line_to(cr, mx, my);
  // The limb is stroked twice on the same segment, 17 wide in the Borde colour and then 13 wide on
  // top, leaving a 2 px rim on each side.
  Linea(cr, Borde(c), 17);
  cairo_move_to(cr, hx, hy);
  cairo_line_to(cr, mx, my);
  Linea(cr, c, 13);
  // A big mitt of a hand with a thumb.
  Circulo(cr, mx + 3 * std::sin(angulo + 1.2), my + 3 * std::cos(angulo + 1.2), 4.5);
  Sombreado(cr, c, 2);
  Circulo(cr, mx, my, 9);
  Sombreado(cr, c, 2);
}

// Uses fixed coordinates near the cell's top left. Grumbolt shifts it by (-2, 2) and paints it
// before the far arm, so that arm overlaps it.
void Saco(cairo_t* cr) {
  cairo_move_to(cr, 30, 44);
  cairo_curve_to(cr, 4, 44, 6, 6, 26, 4);
  cairo_curve_to(cr, 44, 2, 58, 26, 46, 40);
  cairo_close_path(cr);
  Sombreado(cr, Hex(0xC8925A), 2.2);
  cairo_move_to(cr, 22, 10);
  cairo_curve_to(cr, 26, 18, 34, 20, 40, 14);
  Linea(cr, Hex(0x7A5230), 1.4);
  Circulo(cr, 28, 30, 3);
  Circulo(cr, 38, 22, 2);
  Plano(cr, Hex(0xA87440));
}

// Rotates about the band's centre at (x, y), so the points stay above y and a tilt swings the
// whole crown around that spot.
void Corona(cairo_t* cr, double x, double y, double giro) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, giro);
  cairo_move_to(cr, -15, 0);
  cairo_line_to(cr, -17, -13);
  cairo_line_to(cr, -9, -6);
  cairo_line_to(cr, -2, -17);
  cairo_line_to(cr, 5, -6);
  cairo_line_to(cr, 13, -14);
  cairo_line_to(cr, 13, 0);
  cairo_close_path(cr);
  Sombreado(cr, kCorona, 2);
  Circulo(cr, -2, -5, 2.8);
  Sombreado(cr, Hex(0xE02040), 1.2);
  cairo_restore(cr);
}

// Features are placed from (64, 50 + dy), so passing the body drop moves the whole face with the
// head.
void Cara(cairo_t* cr, const TPoseJefe& p, double dy) {
  const double ox = 64, oy = 50 + dy;
  // Eyes: white, small pupils looking ahead, under one heavy frowning brow.
  for (int i = 0; i < 2; ++i) {
    // The two eyes sit at ox + 3 and ox + 19, 4 px above oy.
    const double x = ox + 3 + i * 16, y = oy - 4;
    if (p.Gesto == TGesto::Mareo) {
      // Starting a new sub-path keeps the spiral from being joined by a line to the last point of
      // the current path.
      cairo_new_sub_path(cr);
      for (int k = 0; k < 24; ++k) {
        // 24 points turning 0.55 rad each, with the radius growing 0.28 per step from 0.8 to 0.8 +
        // 23 × 0.28 = 7.24, give a spiral of about two turns.
        const double a = k * 0.55, r = 0.8 + k * 0.28;
        cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
      }
      Linea(cr, kTinta, 1.6);
      continue;
    }
    if (p.Gesto == TGesto::Risa) {
      OjoCerrado(cr, x, y + 1, 5, true, 2.6);
      continue;
    }
    // Shouting opens the eye to 1.25 times its height (7.5 to 9.4) and shrinks the pupil from 3 to
    // 2.
    const double abierto = p.Gesto == TGesto::Grito ? 1.25 : 1.0;
    Elipse(cr, x, y, 6.5, 7.5 * abierto);
    Sombreado(cr, Hex(0xFFF6D8), 1.8, kTinta);
    Circulo(cr, x + 2.2, y + 1.2, p.Gesto == TGesto::Grito ? 2 : 3);
    Plano(cr, kTinta);
  }
  // The dizzy face gets no brow. Shouting lifts both ends of it 3 px while its middle stays put.
  if (p.Gesto != TGesto::Mareo) {
    cairo_move_to(cr, ox - 4, oy - 16 + (p.Gesto == TGesto::Grito ? -3 : 0));
    cairo_curve_to(cr, ox + 6, oy - 15, ox + 10, oy - 8, ox + 14, oy - 9);
    cairo_curve_to(cr, ox + 18, oy - 10, ox + 22, oy - 14, ox + 30,
                   oy - 16 + (p.Gesto == TGesto::Grito ? -3 : 0));
    Linea(cr, kTinta, 4.2);
  }
  // A big bulbous nose.
  Elipse(cr, ox + 27, oy + 4, 8, 6.5);
  Sombreado(cr, Oscuro(kPiel, 0.08), 2);
  Circulo(cr, ox + 25, oy + 1.5, 2);
  Plano(cr, Hex(0xFFFFFF, 0.45));
  // Mouth.
  switch (p.Gesto) {
    case TGesto::Ceno:
      cairo_move_to(cr, ox + 2, oy + 20);
      cairo_curve_to(cr, ox + 8, oy + 13, ox + 20, oy + 13, ox + 27, oy + 18);
      Linea(cr, kTinta, 3);
      for (double x : {ox + 7.0, ox + 21.0}) {
        Triangulo(cr, x - 2.6, oy + 16.5, x, oy + 10, x + 2.6, oy + 16);
        Sombreado(cr, Hex(0xFFF6D8), 1.3, kTinta);
      }
      break;
    case TGesto::Risa:
    case TGesto::Grito: {
      const bool risa = p.Gesto == TGesto::Risa;
      cairo_move_to(cr, ox, oy + 12);
      if (risa)
        cairo_curve_to(cr, ox + 4, oy + 32, ox + 26, oy + 32, ox + 30, oy + 12);
      else
        cairo_curve_to(cr, ox + 2, oy + 34, ox + 24, oy + 34, ox + 26, oy + 14);
      // The closing curve runs back along the upper lip to the start point, so both the grin and
      // the shout form one closed shape for the fill.
      cairo_curve_to(cr, ox + 20, oy + 16, ox + 8, oy + 16, ox, oy + 12);
      cairo_close_path(cr);
      Sombreado(cr, Hex(0x6A1030), 2.4, kTinta);
      Elipse(cr, ox + 14, oy + 25, 7, 3.5);
      Plano(cr, Hex(0xFF6F8A));
      for (double x : {ox + 6.0, ox + 22.0}) {
        Triangulo(cr, x - 2.5, oy + 14, x, oy + 20, x + 2.5, oy + 14.5);
        Sombreado(cr, Hex(0xFFF6D8), 1.2, kTinta);
      }
      break;
    }
    case TGesto::Mareo:
      cairo_move_to(cr, ox + 2, oy + 18);
      cairo_curve_to(cr, ox + 8, oy + 14, ox + 12, oy + 22, ox + 18, oy + 17);
      cairo_curve_to(cr, ox + 22, oy + 14, ox + 25, oy + 18, ox + 27, oy + 17);
      Linea(cr, kTinta, 2.8);
      Elipse(cr, ox + 17, oy + 22, 3.5, 5);
      Sombreado(cr, Hex(0xFF6F8A), 1.5, kTinta);
      break;
  }
}

// Paints back to front, so each later part covers the earlier ones: cape, far boot, sack, far arm,
// body, horns, head, crown, face, clasp, near boot, near arm, then the dizzy extras.
void Grumbolt(cairo_t* cr, const TPoseJefe& p) {
  // b moves the cape's top, arms, body, head and face down. The cape's hem and the boots ignore
  // it, so a drop sinks him toward feet that stay on the ground.
  const double b = p.Bote;
  // Cape behind, swaying.
  cairo_move_to(cr, 44, 62 + b);
  // Capa is subtracted from the hem's X, so larger values sweep the cape's tail further toward -x,
  // behind a right-facing body.
  cairo_curve_to(cr, 26, 80 + b, 12 - p.Capa, 110, 6 - p.Capa, 128);
  cairo_curve_to(cr, 20, 132, 34, 126, 46, 128);
  cairo_line_to(cr, 70, 70 + b);
  cairo_close_path(cr);
  Sombreado(cr, kCapa, 2.2);
  Bota(cr, 60 + p.PieLejosX, p.PieLejosAlto, true);
  if (p.Saco) {
    cairo_save(cr);
    cairo_translate(cr, -2, 2);
    Saco(cr);
    cairo_restore(cr);
  }
  Brazo(cr, 34, 84 + b, p.BrazoLejos, true);
  // Body and head, one round mass.
  Elipse(cr, 58, 90 + b, 40, 38);
  SombreadoEn(cr, kPiel, 18, 24 + b, 80, 104, 2.6);
  Elipse(cr, 64, 100 + b, 24, 22);
  Plano(cr, ConAlfa(kPanza, 0.85));
  cairo_new_sub_path(cr);
  // With Y pointing down, 0.15π to 0.85π is the lower part of the circle, a curve under the
  // belly's centre.
  cairo_arc(cr, 64, 100 + b, 18, 0.15 * M_PI, 0.85 * M_PI);
  Linea(cr, Oscuro(kPanza, 0.3), 1.6);
  // Horns and ears.
  for (int i = 0; i < 2; ++i) {
    const double x = 48 + i * 30;
    cairo_move_to(cr, x - 5, 30 + b);
    // The tip X is x + 4 for the left horn and x - 6 for the right one, so both lean inward, with
    // tips at 52 and 72.
    cairo_curve_to(cr, x - 6, 20 + b, x - 2, 14 + b, x + 4 - i * 10, 12 + b);
    cairo_curve_to(cr, x + 1, 18 + b, x + 4, 24 + b, x + 5, 30 + b);
    cairo_close_path(cr);
    Sombreado(cr, Hex(0xF4E6C0), 1.8);
  }
  Circulo(cr, 66, 52 + b, 31);
  SombreadoEn(cr, kPiel, 35, 21 + b, 62, 62, 2.6);
  Triangulo(cr, 37, 50 + b, 26, 40 + b, 38, 60 + b);
  Sombreado(cr, kPiel, 2);
  Corona(cr, 66, 26 + b, p.Gesto == TGesto::Mareo ? -0.35 : 0);
  Cara(cr, p, b);
  // The cape's clasp on the shoulder.
  Circulo(cr, 42, 76 + b, 5);
  Sombreado(cr, kCorona, 1.6);
  Bota(cr, 60 + p.PieCercaX, p.PieCercaAlto, false);
  Brazo(cr, 86, 86 + b, p.BrazoCerca, false);
  if (p.Gesto == TGesto::Mareo) {
    Elipse(cr, 52, 28 + b, 7, 5);
    Sombreado(cr, Claro(kPiel, 0.2), 1.6);
    // Three stars sit at angles 0.4, 2.5 and 4.6 rad on an ellipse 34 wide and 8 tall around (66,
    // 20 + b), circling above the head.
    for (int i = 0; i < 3; ++i) {
      const double a = i * 2.1 + 0.4;
      Destello(cr, 66 + 34 * std::cos(a), 20 + b + 8 * std::sin(a), 5.5, Hex(0xFFE066));
    }
  }
}

// columna must be 0 to 4, because it indexes both tables directly.
TPoseJefe Paso(int columna) {
  TPoseJefe p;
  const double pies[5][4] = {
      {-14, 0, 14, 0}, {-20, 0, 18, 4}, {-24, 1, 22, 7}, {-10, 4, 8, 0}, {-4, 7, 2, 1}};
  p.PieLejosX = pies[columna][0], p.PieLejosAlto = pies[columna][1];
  p.PieCercaX = pies[columna][2], p.PieCercaAlto = pies[columna][3];
  // Columns 3 and 4 take their feet from this branch, mirroring columns 1 and 2 with the far foot
  // forward. Column 3 puts the far foot at +12, raised 4.
  if (columna == 3 || columna == 4) {
    // The far foot comes forward while the near one pushes off behind.
    p.PieLejosX = columna == 3 ? 12 : 20, p.PieLejosAlto = columna == 3 ? 4 : 7;
    p.PieCercaX = columna == 3 ? -12 : -18, p.PieCercaAlto = columna == 3 ? 0 : 1;
  }
  // The swing is added to the near arm and taken from the far one, so the arms move in opposition.
  // Column 2 gives near 0.15 - 0.6 = -0.45 and far -0.15 + 0.6 = 0.45.
  const double brazos[5] = {0, -0.35, -0.6, 0.35, 0.6};
  p.BrazoCerca = 0.15 + brazos[columna];
  p.BrazoLejos = -0.15 - brazos[columna];
  // Bote is 0 in column 0, 1 in columns 1 and 3, and 2 in columns 2 and 4.
  p.Bote = (columna == 2 || columna == 4) ? 2 : (columna == 0 ? 0 : 1);
  // Cape flutter grows 1.5 per column, from 0 to 6.
  p.Capa = columna * 1.5;
  return p;
}

void Celda(cairo_t* cr, int columna, int fila, bool espejo, const TPoseJefe& p) {
  AbrirCelda(cr, columna * kAncho, fila * kAlto, kAncho, kAlto, espejo);
  Grumbolt(cr, p);
  CerrarCelda(cr);
}
}  // namespace

cairo_surface_t* PintarGrumbolt() {
  // 611 × 577 is one pixel more in each direction than five cells of 122 and four of 144.
  cairo_surface_t* s = Superficie(611, 577);
  cairo_t* cr = cairo_create(s);
  // Rows 0 and 1 hold the same five walk steps, with row 1 drawn with espejo set.
  for (int fila = 0; fila < 2; ++fila)
    for (int c = 0; c < 5; ++c) Celda(cr, c, fila, fila == 1, Paso(c));
  TPoseJefe carga;
  // Angles near ±π point the arms almost straight up. The near hand at 2.75 rad ends about 14 px
  // forward and 33 px above its shoulder.
  carga.BrazoCerca = 2.75, carga.BrazoLejos = -3.0, carga.Saco = true, carga.Gesto = TGesto::Risa;
  TPoseJefe lanza;
  // The near arm at 2.2 rad reaches up and forward, with the hand about 29 px ahead and 21 px
  // above the shoulder. The feet spread to +20 and -18.
  lanza.BrazoCerca = 2.2, lanza.BrazoLejos = -0.9, lanza.Gesto = TGesto::Grito, lanza.Capa = 6;
  lanza.PieCercaX = 20, lanza.PieLejosX = -18;
  TPoseJefe herido;
  herido.BrazoCerca = 0.5, herido.BrazoLejos = -0.5, herido.Gesto = TGesto::Mareo, herido.Bote = 3;
  // Row 3 repeats row 2 mirrored, and only columns 0 to 2 are painted in these rows.
  for (int fila = 2; fila < 4; ++fila) {
    Celda(cr, 0, fila, fila == 3, carga);
    Celda(cr, 1, fila, fila == 3, lanza);
    Celda(cr, 2, fila, fila == 3, herido);
  }
  cairo_destroy(cr);
  return s;
}
