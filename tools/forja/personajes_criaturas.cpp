// The creature sheets: 45 x 28 cells, four animation columns; walkers and flyers face right in
// row 0 and left in row 1 (the same drawing mirrored), the frog sits in row 0 and leaps in row 1,
// the fluffball is in the air in row 0 and landing in row 1. Mice, wasps, turtles, birds, the
// fluffball and the frog live here; the rest in personajes_criaturas2.cpp.
#include <cmath>

#include "tools/forja/lienzo.h"
#include "tools/forja/personajes.h"

using namespace lienzo;

namespace {

// Mice: scurrying feet, a big round ear, a wiggling tail and buck teeth.
void Raton(cairo_t* cr, int f, const TColor& pelo, const TColor& panza, const TColor& ojo) {
  // With f from 0 to 3, paso steps through 0, 1, 0, -1 and cola through 1, 0, -1, 0. The feet
  // swing up to 3 px and the tail tip moves a quarter cycle out of step with them.
  const double paso = std::sin(f * M_PI / 2), cola = std::cos(f * M_PI / 2);
  // The tail is traced twice, first wide in the edge colour and then narrow in pink, giving an
  // outlined stroke.
  cairo_move_to(cr, 9, 20);
  cairo_curve_to(cr, 3, 21, 1, 15 + 2 * cola, 3, 9 + 3 * cola);
  Linea(cr, Borde(Hex(0xF4A0B0)), 2.6);
  cairo_move_to(cr, 9, 20);
  cairo_curve_to(cr, 3, 21, 1, 15 + 2 * cola, 3, 9 + 3 * cola);
  Linea(cr, Hex(0xF4A0B0), 1.2);
  // The far feet are drawn before the body, in a darker shade. The near feet are drawn last, in
  // the fur colour, and step the opposite way.
  Pata(cr, 14 - 3 * paso, 25.2, 3.4, 2.2, Oscuro(pelo, 0.25));
  Pata(cr, 29 + 3 * paso, 25.2, 3.4, 2.2, Oscuro(pelo, 0.25));
  Elipse(cr, 20, 18, 13, 8.5);
  Sombreado(cr, pelo, 1.5);
  Elipse(cr, 22, 22, 8, 3.5);
  Plano(cr, ConAlfa(panza, 0.85));
  Circulo(cr, 27.5, 7.5, 5.3);
  Sombreado(cr, pelo, 1.4);
  Circulo(cr, 27.8, 7.8, 3);
  Plano(cr, Hex(0xF7A8B8));
  // The head is one closed shape ending in the snout point at (43, 15.5), where the nose is
  // placed.
  cairo_move_to(cr, 26, 10);
  cairo_curve_to(cr, 32, 7, 38, 10, 43, 15.5);
  cairo_curve_to(cr, 40, 20, 33, 22, 27, 20);
  cairo_close_path(cr);
  Sombreado(cr, pelo, 1.4);
  Circulo(cr, 42.2, 15.2, 2.1);
  Sombreado(cr, Hex(0xFF7C9C), 1);
  // This is the buck tooth: a white rectangle with the dark outline colour, under the snout.
  cairo_rectangle(cr, 37.5, 19, 2.4, 2.6);
  Sombreado(cr, Hex(0xFFFFFF), 0.8, kTinta);
  OjoBravo(cr, 33.5, 13.2, 3.4, ojo);
  // i takes -1 and 1, so two whiskers fan out from one root, 2.2 px up and 2.2 px down.
  for (int i = -1; i <= 1; i += 2) {
    cairo_move_to(cr, 39, 17);
    cairo_line_to(cr, 44, 17 + i * 2.2);
    Linea(cr, Oscuro(pelo, 0.5), 0.6);
  }
  Pata(cr, 11 + 3 * paso, 25.5, 3.4, 2.2, pelo);
  Pata(cr, 26 - 3 * paso, 25.5, 3.4, 2.2, pelo);
}

// The row argument is unused. PintarEspecie passes 0 for every mirrored species and flips row 1
// itself.
void RatonMarron(cairo_t* cr, int f, int) {
  Raton(cr, f, Hex(0xA0693E), Hex(0xF0D2A8), Hex(0x3A2418));
}

void RatonBlanco(cairo_t* cr, int f, int) {
  Raton(cr, f, Hex(0xE9E7F0), Hex(0xFFFFFF), Hex(0xE0283C));
}

// Wasps: striped body, sting behind, quick wings in four positions.
void Ala(cairo_t* cr, double x, double y, double angulo, double largo, double ancho) {
  // The ellipse is centred half its length above the pivot, so the wing hangs from its root at (x,
  // y) and swings about it as angulo changes.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angulo);
  Elipse(cr, 0, -largo * 0.5, ancho, largo * 0.5);
  Sombreado(cr, Hex(0xE8F8FF, 0.75), 1.0, Hex(0x5A7A9A, 0.9));
  cairo_restore(cr);
}

void Avispa(cairo_t* cr, int f, const TColor& cuerpo, const TColor& rayas) {
  // Frame 3 repeats frame 1, so the beat goes up, middle, down, middle and loops without a jump.
  // The back wing is drawn at the angle - 0.25 before the body and the front wing at the angle +
  // 0.2 after it, keeping them 0.45 rad apart.
  const double alas[4] = {-0.9, -0.35, 0.25, -0.35};
  Ala(cr, 19, 10, alas[f] - 0.25, 12, 4.2);
  // The sting is a dark triangle at the left end, drawn before the body so that the body covers
  // its base.
  Triangulo(cr, 8, 16, 1.5, 20, 8.5, 21);
  Sombreado(cr, Hex(0x3A2A30), 1);
  for (int i = 0; i < 2; ++i) {
    cairo_move_to(cr, 17 + i * 7, 24);
    cairo_line_to(cr, 15 + i * 7, 27);
    Linea(cr, kTinta, 1.2);
  }
  Elipse(cr, 19, 17, 12, 8.5);
  Sombreado(cr, cuerpo, 1.5);
  // Clipping to an ellipse slightly smaller than the body keeps the stripes inside its outline.
  // The restore removes the clip before the head is drawn.
  cairo_save(cr);
  Elipse(cr, 19, 17, 11.2, 7.8);
  cairo_clip(cr);
  for (double x : {11.0, 17.5, 24.0}) {
    cairo_rectangle(cr, x, 7, 3.2, 20);
    Plano(cr, rayas);
  }
  cairo_restore(cr);
  Circulo(cr, 33, 14.5, 7.3);
  Sombreado(cr, cuerpo, 1.5);
  cairo_move_to(cr, 33, 8);
  cairo_curve_to(cr, 34, 4, 37, 2.5, 40, 3);
  Linea(cr, kTinta, 1.2);
  Circulo(cr, 40, 3, 1.3);
  Plano(cr, kTinta);
  OjoBravo(cr, 35.5, 13.5, 3.2, Hex(0x3A2418));
  cairo_move_to(cr, 34.5, 19);
  cairo_line_to(cr, 38.5, 18.3);
  Linea(cr, kTinta, 1.1);
  Ala(cr, 21, 10, alas[f] + 0.2, 13, 4.6);
}

void AvispaAmarilla(cairo_t* cr, int f, int) {
  Avispa(cr, f, Hex(0xFFCE2E), Hex(0x3A2A20));
}

void AvispaRoja(cairo_t* cr, int f, int) {
  Avispa(cr, f, Hex(0xF4503C), Hex(0x4A1826));
}

// The turtle: a domed shell with plates, a grumpy head, slow steps.
void Tortuga(cairo_t* cr, int f, int) {
  // paso (0, 1, 0, -1) moves the feet 2 px sideways and bobs the head, eye and mouth by 1 px
  // vertically.
  const double paso = std::sin(f * M_PI / 2);
  const TColor piel = Hex(0x9ED36A), concha = Hex(0x3E9E5A);
  Pata(cr, 11 - 2 * paso, 24.5, 3.6, 3, Oscuro(piel, 0.15));
  Pata(cr, 27 + 2 * paso, 24.5, 3.6, 3, Oscuro(piel, 0.15));
  cairo_move_to(cr, 4, 19);
  cairo_line_to(cr, 0.8, 20.5);
  cairo_line_to(cr, 4.5, 22);
  Sombreado(cr, piel, 1);
  cairo_move_to(cr, 29, 17);
  cairo_curve_to(cr, 32, 7 + paso, 44, 6 + paso, 44, 14 + paso);
  cairo_curve_to(cr, 44, 20, 36, 21.5, 29, 21.5);
  cairo_close_path(cr);
  Sombreado(cr, piel, 1.4);
  OjoBravo(cr, 38, 12 + paso, 3.3, Hex(0x3A2418));
  cairo_move_to(cr, 37, 18 + paso);
  cairo_curve_to(cr, 39, 17 + paso, 41, 17.3 + paso, 43.5, 16.3 + paso);
  Linea(cr, kTinta, 1);
  // The shell is drawn after the head so that it covers the neck.
  cairo_move_to(cr, 2.5, 21);
  cairo_curve_to(cr, 3, 6, 33, 2, 34.5, 21);
  cairo_close_path(cr);
  Sombreado(cr, concha, 1.6);
  // The shell path is rebuilt and used as a clip so that the three lighter plates cannot spill
  // outside it. The middle plate (i == 1) sits 1.5 px higher.
  cairo_save(cr);
  cairo_move_to(cr, 2.5, 21);
  cairo_curve_to(cr, 3, 6, 33, 2, 34.5, 21);
  cairo_close_path(cr);
  cairo_clip(cr);
  for (int i = 0; i < 3; ++i) {
    Elipse(cr, 9 + i * 9.5, 14 - (i == 1) * 1.5, 3.8, 3.2);
    Plano(cr, Hex(0x9BE07A, 0.7));
  }
  cairo_restore(cr);
  Redondeado(cr, 1.5, 19.5, 34.5, 4, 2);
  Sombreado(cr, Hex(0xE8D08A), 1.1);
  Pata(cr, 7 + 2 * paso, 25.3, 3.6, 2.6, piel);
  Pata(cr, 24 - 2 * paso, 25.3, 3.6, 2.6, piel);
}

// Birds: round body, wing beating in four positions, a tail of three feathers.
void Pajaro(cairo_t* cr, int f, const TColor& pluma, const TColor& ala, const TColor& pico) {
  // The three tail feathers point left from (12, 15): rotation by pi faces them backward, and
  // ±0.35 fans the outer two. The wing is drawn last, pivoting at (19, 14) by alas[f], with frame
  // 3 repeating frame 1.
  const double alas[4] = {-1.1, -0.4, 0.45, -0.4};
  for (int i = -1; i <= 1; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 12, 15);
    cairo_rotate(cr, M_PI + i * 0.35);
    Elipse(cr, 6, 0, 6.5, 2.2);
    Sombreado(cr, ala, 1);
    cairo_restore(cr);
  }
  Circulo(cr, 22, 15, 10);
  Sombreado(cr, pluma, 1.5);
  Elipse(cr, 24, 19, 6.5, 4.5);
  Plano(cr, ConAlfa(Claro(pluma, 0.55), 0.9));
  Triangulo(cr, 30.5, 11.5, 40, 14.5, 30.5, 17);
  Sombreado(cr, pico, 1.2);
  OjoBravo(cr, 26.5, 11.5, 3, Hex(0x3A2418));
  for (int i = 0; i < 2; ++i) {
    cairo_move_to(cr, 20 + i * 4, 24.5);
    cairo_line_to(cr, 19 + i * 4, 27);
    Linea(cr, pico, 1.2);
  }
  cairo_save(cr);
  cairo_translate(cr, 19, 14);
  cairo_rotate(cr, alas[f]);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, -4, -3, -10, -9, -13, -7);
  cairo_curve_to(cr, -12, -3, -7, 3, 0, 4);
  cairo_close_path(cr);
  Sombreado(cr, ala, 1.3);
  cairo_restore(cr);
}

void PajaroVioleta(cairo_t* cr, int f, int) {
  Pajaro(cr, f, Hex(0x9A6BE0), Hex(0x7448C0), Hex(0xFFB23C));
}

void PajaroBlanco(cairo_t* cr, int f, int) {
  Pajaro(cr, f, Hex(0xF4F4FA), Hex(0xB8C4D8), Hex(0xFF9A2C));
}

// The fluffball faces the player: stretched in the air (row 0), squashed landing (row 1).
void Peluso(cairo_t* cr, int f, int fila) {
  const bool aire = fila == 0;
  // Row 0 stretches the body upright (10.5 x 11.5); row 1 flattens it (14 x 8) and spreads the
  // feet from ±5 to ±9 px.
  const double cy = aire ? 13.5 : 18.5, rx = aire ? 10.5 : 14, ry = aire ? 11.5 : 8;
  const TColor pelo = Hex(0xC25FA6);
  const double pieY = aire ? 25.5 : 26;
  Pata(cr, 22.5 - (aire ? 5 : 9), pieY, 3.6, 2.2, Oscuro(pelo, 0.3));
  Pata(cr, 22.5 + (aire ? 5 : 9), pieY, 3.6, 2.2, Oscuro(pelo, 0.3));
  // Fur: a wavy outline that shifts a little from column to column.
  const int picos = 18;
  // The loop produces 37 points at steps of pi/18, so the last point repeats the first after a
  // full turn. Even points lie 17% outside the ellipse and odd points on it, making 18 tufts. f *
  // 0.09 turns the tufts slightly from column to column.
  for (int i = 0; i <= picos * 2; ++i) {
    const double a = i * M_PI / picos + f * 0.09;
    const double r = (i % 2 ? 1.0 : 1.17);
    const double x = 22.5 + rx * r * std::cos(a), y = cy + ry * r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  Sombreado(cr, pelo, 1.4);
  // Ear tufts are drawn only in the stretched air pose.
  if (aire)
    for (int lado = -1; lado <= 1; lado += 2) {
      cairo_save(cr);
      cairo_translate(cr, 22.5 + lado * 10.5, 9);
      cairo_rotate(cr, lado * 0.5);
      Elipse(cr, 0, -2, 2.2, 3.8);
      Sombreado(cr, pelo, 1.1);
      cairo_restore(cr);
    }
  const double oy = cy - (aire ? 1.5 : 0.5);
  for (int lado = -1; lado <= 1; lado += 2) {
    Ojo(cr, 22.5 + lado * 4.5, oy, 2.8, aire ? 3.6 : 2.8, 0, 0.2, Hex(0xE8A800));
    // Each brow runs from high at the outer side (lado * 8, oy - 4.5) to low near the middle,
    // giving a frown.
    cairo_move_to(cr, 22.5 + lado * 8, oy - 4.5);
    cairo_line_to(cr, 22.5 + lado * 1.5, oy - 2.8);
    Linea(cr, kTinta, 1.4);
  }
  cairo_move_to(cr, 18.5, oy + 5);
  cairo_curve_to(cr, 20.5, oy + 6.5, 24.5, oy + 6.5, 26.5, oy + 5);
  Linea(cr, kTinta, 1.2);
  // Two small white triangles under the mouth line make fangs on either side of the centre.
  for (int lado = -1; lado <= 1; lado += 2) {
    Triangulo(cr, 22.5 + lado * 2.6, oy + 5.6, 22.5 + lado * 2.1, oy + 7.6, 22.5 + lado * 1.3,
              oy + 5.9);
    Plano(cr, Hex(0xFFFFFF));
  }
}

// The frog faces the player: sitting (row 0) or leaping with its legs stretched (row 1). The
// columns vary its face: plain, blinking, puffed throat, glancing.
void Rana(cairo_t* cr, int f, int fila) {
  const TColor piel = Hex(0x58BE4A), panza = Hex(0xF2EE9A);
  // Row 1 lifts the body to cy 13 and stretches the legs down to feet near y 26. Row 0 sits the
  // body at cy 19 on folded haunches.
  const bool salto = fila == 1;
  const double cy = salto ? 13 : 19;
  if (salto) {
    for (int lado = -1; lado <= 1; lado += 2) {
      cairo_move_to(cr, 22.5 + lado * 6, cy + 4);
      cairo_curve_to(cr, 22.5 + lado * 12, cy + 8, 22.5 + lado * 10, 24, 22.5 + lado * 13, 26.5);
      Linea(cr, Borde(piel), 4.6);
      cairo_move_to(cr, 22.5 + lado * 6, cy + 4);
      cairo_curve_to(cr, 22.5 + lado * 12, cy + 8, 22.5 + lado * 10, 24, 22.5 + lado * 13, 26.5);
      Linea(cr, piel, 2.4);
      Pata(cr, 22.5 + lado * 14.5, 26, 3.5, 1.6, Oscuro(piel, 0.1));
    }
  } else {
    for (int lado = -1; lado <= 1; lado += 2) {
      Elipse(cr, 22.5 + lado * 13, 22.5, 6, 4.5);
      Sombreado(cr, Oscuro(piel, 0.08), 1.3);
      Pata(cr, 22.5 + lado * 16, 26.3, 4, 1.6, Oscuro(piel, 0.15));
    }
  }
  Elipse(cr, 22.5, cy, salto ? 10.5 : 14, salto ? 10 : 8);
  Sombreado(cr, piel, 1.5);
  Elipse(cr, 22.5, cy + (salto ? 4 : 3.5), salto ? 6.5 : 9, salto ? 5 : 4);
  Plano(cr, ConAlfa(panza, 0.9));
  // Column 2 adds the pink throat pouch. Column 1 closes the eyes, and column 3 passes 0.8 as the
  // Ojo argument that the other columns leave at 0.
  if (f == 2) {
    Elipse(cr, 22.5, cy + 6, 6, 4);
    Sombreado(cr, Hex(0xFFB0C0), 1.1);
  }
  const double oy = cy - (salto ? 8 : 7);
  for (int lado = -1; lado <= 1; lado += 2) {
    Circulo(cr, 22.5 + lado * 7, oy, 4.6);
    Sombreado(cr, piel, 1.4);
    if (f == 1)
      OjoCerrado(cr, 22.5 + lado * 7, oy + 0.5, 2.4, false, 1.3);
    else
      Ojo(cr, 22.5 + lado * 7, oy, 2.9, 3.2, f == 3 ? 0.8 : 0, 0, Hex(0xE8A800));
    cairo_move_to(cr, 22.5 + lado * 11, oy - 4);
    cairo_line_to(cr, 22.5 + lado * 3.5, oy - 2.2);
    Linea(cr, kTinta, 1.3);
  }
  cairo_move_to(cr, 16, cy + 1);
  cairo_curve_to(cr, 19, cy + 3.5, 26, cy + 3.5, 29, cy + 0.5);
  Linea(cr, kTinta, 1.2);
}

struct TEspecie {
  const char* Miembro;
  TDibujoBicho Dibujo;
};

// Each species sheet is found by exact comparison of its member name. Names missing here fall
// through to the second table.
const TEspecie kEspecies[] = {
    {"raton.png", RatonMarron},
    {"raton_blanco.png", RatonBlanco},
    {"abejorro.png", AvispaAmarilla},
    {"abejorro_rojo.png", AvispaRoja},
    {"tortuga.png", Tortuga},
    {"pajaro_violeta.png", PajaroVioleta},
    {"pajaro_blanco.png", PajaroBlanco},
    {"peluso.png", Peluso},
    {"rana.png", Rana},
};
}  // namespace

void OjoBravo(cairo_t* cr, double x, double y, double r, const TColor& iris) {
  // The brow runs from (x - r, y - 1.45r) to (x + 1.1r, y - 0.75r), so it drops toward the right
  // where the creatures' snouts point. Its width never goes under 1.2; for example, r 3.4 gives
  // 1.53.
  Ojo(cr, x, y, r * 0.85, r, 0.5, 0.1, iris);
  cairo_move_to(cr, x - r * 1.0, y - r * 1.45);
  cairo_line_to(cr, x + r * 1.1, y - r * 0.75);
  Linea(cr, kTinta, std::max(1.2, r * 0.45));
}

void Pata(cairo_t* cr, double x, double y, double rx, double ry, const TColor& c) {
  Elipse(cr, x, y, rx, ry);
  Sombreado(cr, c, 1.1);
}

// This file's table is searched first, then the second file's. The result is null when neither
// table knows the name.
TDibujoBicho DibujoBicho(const std::string& miembro) {
  for (const TEspecie& e : kEspecies)
    if (miembro == e.Miembro) return e.Dibujo;
  return DibujoBicho2(miembro);
}

cairo_surface_t* PintarEspecie(const std::string& miembro) {
  // The sheet is 4 x 45 by 2 x 28, that is 180 x 56.
  cairo_surface_t* s = Superficie(4 * kAnchoBicho, 2 * kAltoBicho);
  const TDibujoBicho dibujo = DibujoBicho(miembro);
  // The frog and the fluffball use their rows for states, not for facing.
  const bool espejo = miembro != "rana.png" && miembro != "peluso.png";
  cairo_t* cr = cairo_create(s);
  // For an unknown member, dibujo is null and both loops are skipped. A blank surface is still
  // returned, and the caller must still destroy it.
  for (int fila = 0; fila < 2 && dibujo; ++fila)
    for (int c = 0; c < 4; ++c) {
      AbrirCelda(cr, c * kAnchoBicho, fila * kAltoBicho, kAnchoBicho, kAltoBicho,
                 espejo && fila == 1);
      dibujo(cr, c, espejo ? 0 : fila);
      CerrarCelda(cr);
    }
  cairo_destroy(cr);
  return s;
}
