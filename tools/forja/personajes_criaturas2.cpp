// More creature sheets (butterflies, snake, hedgehog, caterpillar, owl, bat), all facing right,
// and the castle's ghost.
#include <algorithm>
#include <cmath>

#include "tools/forja/lienzo.h"
#include "tools/forja/personajes.h"

using namespace lienzo;

namespace {
// This is the same ink colour the friends use for their faces.
const TColor kTinta = Hex(0x2A1035);

// Butterflies, seen from the front with the head turned to the right: the wings beat from
// spread to edge-on and back; spots on the wings.
void Mariposa(cairo_t* cr, int f, const TColor& ala, const TColor& manchas) {
  // The horizontal scale per frame goes 1, 0.62, 0.22, 0.62: the wings narrow toward edge-on and
  // then open again. Multiplying by lado mirrors the left pair.
  const double abre[4] = {1.0, 0.62, 0.22, 0.62};
  const double cx = 22.5, cy = 15;
  for (int lado = -1; lado <= 1; lado += 2) {
    // The transform is applied only while the path is built. cairo keeps the path in device space,
    // so the restore before Sombreado means the outline is not squeezed with the wing.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, lado * abre[f], 1);
    cairo_move_to(cr, 1, 2);
    cairo_curve_to(cr, 6, 10, 12, 13, 14, 9);
    cairo_curve_to(cr, 15, 6, 10, 3, 1, 2);
    cairo_close_path(cr);
    cairo_restore(cr);
    // The hind wing is painted first in a darker shade, then the forewing over it, then the spots
    // on both.
    Sombreado(cr, Oscuro(ala, 0.1), 1.2);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, lado * abre[f], 1);
    cairo_move_to(cr, 1, 0);
    cairo_curve_to(cr, 4, -8, 14, -15, 20, -11);
    cairo_curve_to(cr, 23, -6, 14, 1, 1, 1);
    cairo_close_path(cr);
    cairo_restore(cr);
    Sombreado(cr, ala, 1.3);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, lado * abre[f], 1);
    Circulo(cr, 14, -8, 2.6);
    Circulo(cr, 9, 7, 1.6);
    cairo_restore(cr);
    Plano(cr, manchas);
  }
  Elipse(cr, cx, cy + 4, 2.4, 8);
  Sombreado(cr, Hex(0x5A4050), 1.1);
  for (int i = -1; i <= 1; i += 2) {
    cairo_move_to(cr, cx + 1 + i, cy - 9);
    cairo_curve_to(cr, cx + 2 + i * 2, cy - 11, cx + 4 + i * 3, cy - 13, cx + 6 + i * 2, cy - 12);
    Linea(cr, kTinta, 0.9);
  }
  Circulo(cr, cx + 1, cy - 5, 4.6);
  Sombreado(cr, Hex(0x5A4050), 1.2);
  // Both brows are added to one path in the loop and stroked together afterward.
  for (int i = 0; i < 2; ++i) {
    Ojo(cr, cx + i * 3.4, cy - 5.5, 1.5, 2, 0.8, 0, Hex(0xE8A800));
    cairo_move_to(cr, cx - 1.8 + i * 3.4, cy - 8.8 + i * 0.4);
    cairo_line_to(cr, cx + 1.4 + i * 3.4, cy - 7.6 - i * 0.4);
  }
  Linea(cr, kTinta, 0.9);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx + 2.5, cy - 3, 1.5, 0.1 * M_PI, 0.8 * M_PI);
  Linea(cr, Hex(0xFFFFFF), 0.8);
}

void MariposaVerde(cairo_t* cr, int f, int) {
  Mariposa(cr, f, Hex(0x6ED45A), Hex(0x1E6A3A));
}

void MariposaNaranja(cairo_t* cr, int f, int) {
  Mariposa(cr, f, Hex(0xFF952A), Hex(0x3A1A10));
}

// The snake slithers: a wave runs along its body; its tongue flickers every other frame.
void Serpiente(cairo_t* cr, int f, int) {
  const TColor piel = Hex(0x86C83C);
  auto cuerpo = [&] {
    for (int i = 0; i <= 30; ++i) {
      // The body is a 31-point polyline from x 2 to 32. The wave's amplitude is scaled from 0.3 at
      // the tail to 1.3 at the neck, and its phase moves by a quarter turn per frame, so the wave
      // travels along the body.
      const double x = 2 + i, y = 22.5 + 2.6 * std::sin(i * 0.32 - f * M_PI / 2) * (i / 30.0 + 0.3);
      if (i == 0)
        cairo_move_to(cr, x, y);
      else
        cairo_line_to(cr, x, y);
    }
    cairo_curve_to(cr, 34, 22, 34, 16, 34, 14);
  };
  // cuerpo rebuilds the path so it can be stroked twice: 8 wide in the edge colour, then 5.4 wide
  // in the skin colour.
  cuerpo();
  Linea(cr, Borde(piel), 8);
  cuerpo();
  Linea(cr, piel, 5.4);
  for (int i = 0; i < 6; ++i) {
    // The spots use the body's wave formula with x - 2 in place of i, so each spot rides on the
    // body as it moves.
    const double x = 6 + i * 4.6,
                 y = 22.5 + 2.6 * std::sin((x - 2) * 0.32 - f * M_PI / 2) * ((x - 2) / 30.0 + 0.3);
    Elipse(cr, x, y - 0.5, 1.2, 1.6);
    Plano(cr, Hex(0xFFD84A));
  }
  // The tongue shows only on frames 0 and 2. It is drawn before the head so that the head covers
  // its root.
  if (f % 2 == 0) {
    cairo_move_to(cr, 42, 14.5);
    cairo_line_to(cr, 44.5, 13);
    cairo_move_to(cr, 42, 14.5);
    cairo_line_to(cr, 44.5, 16.5);
    cairo_move_to(cr, 39, 14.5);
    cairo_line_to(cr, 42, 14.5);
    Linea(cr, Hex(0xE0283C), 1);
  }
  Elipse(cr, 35.5, 12.5, 6.5, 5);
  Sombreado(cr, piel, 1.4);
  OjoBravo(cr, 36.5, 11, 2.5, Hex(0xE8A800));
  cairo_move_to(cr, 37, 15.3);
  cairo_line_to(cr, 41.5, 14.2);
  Linea(cr, kTinta, 0.9);
}

// The hedgehog: a spiky back, a pointed snout, busy little feet.
void Erizo(cairo_t* cr, int f, int) {
  const double paso = std::sin(f * M_PI / 2);
  const TColor puas = Hex(0x7A4A2C), cara = Hex(0xF0C890);
  Pata(cr, 13 - 2.5 * paso, 25.3, 3, 2, Oscuro(cara, 0.35));
  Pata(cr, 28 + 2.5 * paso, 25.3, 3, 2, Oscuro(cara, 0.35));
  const int n = 11;
  cairo_move_to(cr, 30, 24.5);
  for (int i = 0; i <= n; ++i) {
    // The angles run from 1.05 pi to exactly 2 pi at i == n. That is the upper half around (18,
    // 23.5), since sine is negative there. Radii alternate between 12 and 16 to make the spikes,
    // and the polygon closes back to the start point at (30, 24.5).
    const double a = M_PI * (1.05 + 0.95 * i / n) + f * 0.02;
    const double r = i % 2 ? 12 : 16;
    cairo_line_to(cr, 18 + r * std::cos(a) * 1.05, 23.5 + r * std::sin(a) * 1.05);
  }
  cairo_close_path(cr);
  Sombreado(cr, puas, 1.3);
  cairo_move_to(cr, 25, 12);
  cairo_curve_to(cr, 33, 11, 38, 15, 44, 19);
  cairo_curve_to(cr, 40, 24, 30, 25, 24, 24.5);
  cairo_close_path(cr);
  Sombreado(cr, cara, 1.3);
  Circulo(cr, 43.2, 18.8, 1.7);
  Plano(cr, kTinta);
  OjoBravo(cr, 33, 16, 3, Hex(0x3A2418));
  Pata(cr, 10 + 2.5 * paso, 25.6, 3, 2, cara);
  Pata(cr, 25 - 2.5 * paso, 25.6, 3, 2, cara);
}

// The caterpillar inches along: its middle humps up and settles.
void Gusano(cairo_t* cr, int f, int) {
  const double joroba[4] = {0, 3, 5.5, 3};
  const double estira[4] = {0, -1.5, -3, -1.5};
  const TColor piel = Hex(0xA8D846);
  for (int i = 0; i < 5; ++i) {
    const double t = i / 4.0;
    // sin(t pi) peaks at the middle segment, so frame 2 lifts it by 5.5 px. estira also packs the
    // segments: frame 2 spaces them 5.65 apart and shifts the tail right, so segment 0 sits at x 8
    // instead of 5, and segment 4 sits at 27.6 instead of 30.6. The head stays at 36.5.
    const double x = 5 + i * (6.4 + estira[f] * 0.25) - estira[f] * (1 - t);
    const double y = 21.5 - joroba[f] * std::sin(t * M_PI);
    Circulo(cr, x, y, 5);
    // Segments alternate between two shades so that neighbours stay distinct where they overlap.
    Sombreado(cr, i % 2 ? piel : Oscuro(piel, 0.08), 1.3);
    Circulo(cr, x, y - 1.5, 1.3);
    Plano(cr, Hex(0xFF8A3A));
    Pata(cr, x, 26, 1.6, 1.2, Oscuro(piel, 0.35));
  }
  Circulo(cr, 36.5, 17.5, 7);
  Sombreado(cr, piel, 1.4);
  for (int i = 0; i < 2; ++i) {
    cairo_move_to(cr, 35 + i * 3, 11);
    cairo_line_to(cr, 35 + i * 4.5, 5.5);
    Linea(cr, kTinta, 1);
    Circulo(cr, 35 + i * 4.5, 5.5, 1.4);
    Plano(cr, Hex(0xFF8A3A));
  }
  OjoBravo(cr, 39, 16.5, 2.6, Hex(0x3A2418));
  cairo_move_to(cr, 38.5, 21);
  cairo_curve_to(cr, 40, 22, 42, 21.5, 43, 20.5);
  Linea(cr, kTinta, 1);
}

// The owl: big frowning eyes, ear tufts, wings beating at its side.
void Buho(cairo_t* cr, int f, int) {
  // As with the birds, frame 3 repeats frame 1. The wing is drawn last, pivoting at (15, 14).
  const double alas[4] = {-1.0, -0.35, 0.45, -0.35};
  const TColor pluma = Hex(0x8E6A52), panza = Hex(0xEED7B0);
  for (int lado = -1; lado <= 1; lado += 2) {
    Triangulo(cr, 22 + lado * 5, 6, 22 + lado * 9, 0.8, 22 + lado * 10, 7);
    Sombreado(cr, pluma, 1.2);
  }
  Elipse(cr, 22, 15, 11.5, 11.5);
  Sombreado(cr, pluma, 1.5);
  Elipse(cr, 23, 19, 7, 6);
  Plano(cr, ConAlfa(panza, 0.9));
  for (int i = 0; i < 3; ++i) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 20 + i * 3, 18 + (i % 2) * 2.5, 1.4, 0.1 * M_PI, 0.9 * M_PI);
    Linea(cr, Oscuro(panza, 0.35), 0.8);
  }
  for (int lado = -1; lado <= 1; lado += 2) {
    const double x = 24 + lado * 4.6;
    Circulo(cr, x, 11.5, 4.6);
    Plano(cr, Hex(0xF6E6C8));
    Ojo(cr, x + 0.4, 11.5, 3.2, 3.4, 0.5, 0, Hex(0xF2A000));
  }
  // One three-point line forms both brows as a V that dips to the middle at (23.5, 9).
  cairo_move_to(cr, 15, 6.5);
  cairo_line_to(cr, 23.5, 9);
  cairo_line_to(cr, 33, 6.5);
  Linea(cr, kTinta, 1.6);
  Triangulo(cr, 23, 14.5, 27, 15.5, 23.5, 18);
  Sombreado(cr, Hex(0xFFB23C), 0.9);
  cairo_save(cr);
  cairo_translate(cr, 15, 14);
  cairo_rotate(cr, alas[f]);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, -5, -3, -11, -8, -14, -5);
  cairo_curve_to(cr, -13, 0, -7, 5, 0, 5);
  cairo_close_path(cr);
  Sombreado(cr, Oscuro(pluma, 0.12), 1.3);
  cairo_restore(cr);
  for (int i = 0; i < 2; ++i) {
    cairo_move_to(cr, 20 + i * 5, 26);
    cairo_line_to(cr, 20 + i * 5, 27.5);
    Linea(cr, Hex(0xFFB23C), 1.6);
  }
}

// The bat: membranes that sweep from up to down, fangs and red eyes.
void Murcielago(cairo_t* cr, int f, int) {
  // These values are the vertical offsets of the wing tips per frame: up 9, up 3, down 5, up 3.
  const double alas[4] = {-9, -3, 5, -3};
  const TColor piel = Hex(0x6B4A9A), membrana = Hex(0x4E3478);
  for (int lado = -1; lado <= 1; lado += 2) {
    const double punta = alas[f];
    // lado mirrors each wing about x 22. The trailing edge is three curves that give the scalloped
    // membrane.
    const double x0 = 22 + lado * 4;
    cairo_move_to(cr, x0, 12);
    cairo_curve_to(cr, x0 + lado * 6, 12 + punta * 0.6, x0 + lado * 12, 12 + punta, x0 + lado * 18,
                   12 + punta);
    cairo_curve_to(cr, x0 + lado * 16, 16 + punta * 0.4, x0 + lado * 14, 15 + punta * 0.3,
                   x0 + lado * 12, 18 + punta * 0.2);
    cairo_curve_to(cr, x0 + lado * 10, 16, x0 + lado * 7, 16, x0 + lado * 5, 19);
    cairo_curve_to(cr, x0 + lado * 3, 17, x0 + lado * 1, 17, x0, 18);
    cairo_close_path(cr);
    Sombreado(cr, membrana, 1.3);
  }
  for (int lado = -1; lado <= 1; lado += 2) {
    Triangulo(cr, 23 + lado * 2.5, 9, 23 + lado * 5.5, 2.5, 23 + lado * 6.5, 10);
    Sombreado(cr, piel, 1.1);
  }
  Elipse(cr, 23, 14, 7, 7.5);
  Sombreado(cr, piel, 1.4);
  for (int lado = -1; lado <= 1; lado += 2) {
    Ojo(cr, 25 + lado * 2.8, 12.5, 2.1, 2.4, 0.6, 0, Hex(0xE0283C));
    cairo_move_to(cr, 25 + lado * 5.3, 9.3);
    cairo_line_to(cr, 25 + lado * 0.6, 10.5);
    Linea(cr, kTinta, 1.1);
  }
  for (int lado = -1; lado <= 1; lado += 2) {
    Triangulo(cr, 25 + lado * 1.9, 17, 25 + lado * 1.3, 19.5, 25 + lado * 0.5, 17.2);
    Plano(cr, Hex(0xFFFFFF));
  }
  cairo_move_to(cr, 22, 17);
  cairo_line_to(cr, 28, 17);
  Linea(cr, kTinta, 0.9);
}

struct TEspecie {
  const char* Miembro;
  TDibujoBicho Dibujo;
};

// This table holds the species not found in the first file's table. It is searched only after that
// one misses.
const TEspecie kEspecies[] = {
    {"mariposa_verde.png", MariposaVerde},
    {"mariposa_naranja.png", MariposaNaranja},
    {"serpiente.png", Serpiente},
    {"erizo.png", Erizo},
    {"gusano.png", Gusano},
    {"buho.png", Buho},
    {"murcielago.png", Murcielago},
};

void Fantasma(cairo_t* cr) {
  const TColor cuerpo = Hex(0xEDE8FF, 0.9);
  // The body is drawn facing right in a 67 x 60 cell, with a wavy hem along the bottom.
  cairo_move_to(cr, 12, 30);
  cairo_curve_to(cr, 12, 8, 54, 6, 54, 28);
  cairo_curve_to(cr, 54, 40, 50, 46, 44, 50);
  cairo_curve_to(cr, 40, 53, 36, 50, 33, 54);
  cairo_curve_to(cr, 29, 58, 24, 52, 20, 55);
  cairo_curve_to(cr, 14, 58, 8, 54, 4, 57);
  cairo_curve_to(cr, 7, 50, 12, 44, 12, 30);
  cairo_close_path(cr);
  Sombreado(cr, cuerpo, 1.8, Hex(0x5A4A8A));
  // Spooky arms: the front one raised toward the heroine.
  for (int lado = -1; lado <= 1; lado += 2) {
    cairo_save(cr);
    // The back arm hangs at (13, 38). The front arm at (55, 30) is tilted 0.9 rad and is the
    // raised one.
    cairo_translate(cr, lado < 0 ? 13 : 55, lado < 0 ? 38 : 30);
    cairo_rotate(cr, lado < 0 ? -0.6 : 0.9);
    Elipse(cr, 0, -4, 3.6, 7);
    Sombreado(cr, cuerpo, 1.5, Hex(0x5A4A8A));
    cairo_restore(cr);
  }
  Rubor(cr, 30, 33, 4, 2.5, Hex(0x9AA0FF, 0.6));
  Rubor(cr, 50, 33, 3.5, 2.5, Hex(0x9AA0FF, 0.6));
  // Each eye is a dark ellipse with a white highlight 1.2 px right of centre and 1.5 px above it.
  for (double x : {35.0, 46.0}) {
    Elipse(cr, x, 25, 4, 5.5);
    Plano(cr, Hex(0x2A1A4A));
    Circulo(cr, x + 1.2, 23.5, 1.4);
    Plano(cr, Hex(0xFFFFFF));
  }
  cairo_move_to(cr, 30, 17.5);
  cairo_line_to(cr, 38.5, 20.5);
  cairo_move_to(cr, 51, 17.5);
  cairo_line_to(cr, 43.5, 20.5);
  Linea(cr, Hex(0x2A1A4A), 1.8);
  cairo_move_to(cr, 35, 33);
  cairo_curve_to(cr, 38, 39, 45, 39, 48, 33);
  cairo_close_path(cr);
  Sombreado(cr, Hex(0x3A1A4A), 1);
  Elipse(cr, 42, 37.5, 3, 2);
  Plano(cr, Hex(0xFF7F9E));
}
}  // namespace

// It returns null for any name outside this table, and PintarEspecie then leaves the sheet blank.
TDibujoBicho DibujoBicho2(const std::string& miembro) {
  for (const TEspecie& e : kEspecies)
    if (miembro == e.Miembro) return e.Dibujo;
  return nullptr;
}

cairo_surface_t* PintarFantasma() {
  // The sheet holds two 60 px rows of the same drawing. AbrirCelda's flag is set only for row 0,
  // which the header lists as facing left.
  cairo_surface_t* s = Superficie(67, 120);
  cairo_t* cr = cairo_create(s);
  for (int fila = 0; fila < 2; ++fila) {
    AbrirCelda(cr, 0, fila * 60, 67, 60, fila == 0);
    Fantasma(cr);
    CerrarCelda(cr);
  }
  cairo_destroy(cr);
  return s;
}
