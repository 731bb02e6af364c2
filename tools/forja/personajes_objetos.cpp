// The items of the play screen: the object sheet (one 40 x 40 picture per object code at the row
// of its code), the swinging key, the moving platforms and the boss level's falling coconut.
#include <algorithm>
#include <cmath>
#include <utility>

#include "catalogo/codigos.h"
#include "catalogo/hojas.h"

#include "tools/forja/lienzo.h"
#include "tools/forja/personajes.h"

using namespace lienzo;

namespace {
// Every object picture is a 40 × 40 cell, and Fila puts the one for a given row at y = fila × 40.
constexpr int kLado = 40;
const TColor kMadera = Hex(0xB9793F), kHierro = Hex(0x8C93A8), kOro = Hex(0xFFC93C);

void Fresa(cairo_t* cr) {
  cairo_move_to(cr, 20, 36);
  cairo_curve_to(cr, 10, 31, 5, 20, 9, 14);
  cairo_curve_to(cr, 12, 10, 17, 11, 20, 12);
  cairo_curve_to(cr, 23, 11, 28, 10, 31, 14);
  cairo_curve_to(cr, 35, 20, 30, 31, 20, 36);
  cairo_close_path(cr);
  Sombreado(cr, Hex(0xF0283C), 1.8);
  // Seeds sit on a 3 × 3 grid, 7 px apart and 5.5 px between rows, with the middle row shifted 3.5
  // px. The bottom row keeps only its centre seed, leaving 7 seeds; seed 4, for example, lands at
  // (21.5, 22.5).
  for (int i = 0; i < 9; ++i) {
    const double x = 12 + (i % 3) * 7 + (i / 3 % 2) * 3.5 - 1, y = 17 + (i / 3) * 5.5;
    if (i / 3 == 2 && i % 3 != 1) continue;
    Elipse(cr, x, y, 0.9, 1.4);
    Plano(cr, Hex(0xFFE9A0));
  }
  // Five leaves fan out from the stalk point (20, 12) around straight up, 0.62 rad apart, from
  // -π/2 - 1.24 to -π/2 + 1.24.
  for (int i = 0; i < 5; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 20, 12);
    cairo_rotate(cr, -M_PI / 2 + (i - 2) * 0.62);
    Elipse(cr, 4.5, 0, 5, 2.2);
    Sombreado(cr, Hex(0x4DBB3A), 1.1);
    cairo_restore(cr);
  }
  cairo_move_to(cr, 20, 10);
  cairo_curve_to(cr, 20, 7, 21, 5, 23, 4);
  Linea(cr, Hex(0x2F7A25), 1.8);
  Elipse(cr, 13.5, 19, 2.2, 3.4);
  Plano(cr, Hex(0xFFFFFF, 0.75));
}

// A post 4.5 px wide at x = 18, running from y0 down to the cell's bottom edge at 40.
void Poste(cairo_t* cr, double y0) {
  cairo_rectangle(cr, 18, y0, 4.5, 40 - y0);
  Sombreado(cr, Oscuro(kMadera, 0.1), 1.4);
}

// The board is a right-pointing arrow with its tip at (37, 15), mounted on a post from y = 16.
void Flecha(cairo_t* cr) {
  Poste(cr, 16);
  cairo_move_to(cr, 5, 9);
  cairo_line_to(cr, 27, 9);
  cairo_line_to(cr, 27, 4);
  cairo_line_to(cr, 37, 15);
  cairo_line_to(cr, 27, 26);
  cairo_line_to(cr, 27, 21);
  cairo_line_to(cr, 5, 21);
  cairo_close_path(cr);
  Sombreado(cr, kMadera, 1.6);
  for (double y : {12.5, 17.5}) {
    cairo_move_to(cr, 8, y);
    cairo_line_to(cr, 24, y);
    Linea(cr, Oscuro(kMadera, 0.25), 0.8);
  }
  cairo_move_to(cr, 10, 15);
  cairo_line_to(cr, 24, 15);
  cairo_move_to(cr, 20, 11.5);
  cairo_line_to(cr, 24, 15);
  cairo_line_to(cr, 20, 18.5);
  Linea(cr, Hex(0xFFF4D6), 2.0);
}

void Aviso(cairo_t* cr) {
  Poste(cr, 22);
  Triangulo(cr, 20, 2.5, 36, 29, 4, 29);
  // Round joins soften the triangle's three corners in the outline stroke.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Sombreado(cr, Hex(0xFFCF3A), 2.0);
  cairo_move_to(cr, 20, 11);
  cairo_line_to(cr, 20, 19.5);
  Linea(cr, Hex(0x3A1E10), 3.2);
  Circulo(cr, 20, 24.3, 1.8);
  Plano(cr, Hex(0x3A1E10));
}

void Jaula(cairo_t* cr) {
  // Dark inside with a trapped friend's eyes looking out.
  cairo_move_to(cr, 6, 37);
  cairo_line_to(cr, 6, 16);
  cairo_curve_to(cr, 6, 4, 34, 4, 34, 16);
  cairo_line_to(cr, 34, 37);
  cairo_close_path(cr);
  Plano(cr, Hex(0x2E2450, 0.85));
  Elipse(cr, 20, 27, 8.5, 8);
  Sombreado(cr, Hex(0x7AB8F0), 1.2);
  Ojo(cr, 17, 25, 2.6, 3.6, 0, -0.3, Hex(0x4A2C6A));
  Ojo(cr, 23, 25, 2.6, 3.6, 0, -0.3, Hex(0x4A2C6A));
  cairo_new_sub_path(cr);
  // Running with decreasing angle from -0.2π to -0.8π passes over the top of the circle, giving a
  // small arch: a downturned mouth.
  cairo_arc_negative(cr, 20, 32.5, 2, -0.2 * M_PI, -0.8 * M_PI);
  Linea(cr, Hex(0x2A1035), 1.1);
  // Outer bars start at 16, where the straight sides begin, and inner ones reach up to 8.5 under
  // the dome. No bar stands between 13 and 27, so the face stays clear.
  for (double x : {7.0, 13.0, 27.0, 33.0}) {
    const double tope = x < 10 || x > 30 ? 16 : 8.5;
    // Each bar is stroked twice, 3.2 wide in the Borde colour and then 1.6 wide in gold.
    for (int capa = 0; capa < 2; ++capa) {
      cairo_move_to(cr, x, 37);
      cairo_line_to(cr, x, tope);
      Linea(cr, capa ? kOro : Borde(kOro), capa ? 1.6 : 3.2);
    }
  }
  cairo_move_to(cr, 6, 16);
  cairo_curve_to(cr, 6, 4, 34, 4, 34, 16);
  Linea(cr, Borde(kOro), 3.4);
  cairo_move_to(cr, 6, 16);
  cairo_curve_to(cr, 6, 4, 34, 4, 34, 16);
  Linea(cr, kOro, 1.8);
  Circulo(cr, 20, 4, 2.6);
  Linea(cr, Borde(kOro), 1.6);
  Redondeado(cr, 3, 34, 34, 5.5, 2);
  Sombreado(cr, kOro, 1.4);
}

// The door's stone arch, 80 x 80, the same closed and open.
void ArcoDePuerta(cairo_t* cr) {
  Arco(cr, 6, 74, 80, 32, 2);
  Sombreado(cr, Hex(0x9C9AA8), 2);
  // Joints of the arch's stones, kept inside it.
  cairo_save(cr);
  Arco(cr, 7, 73, 80, 32, 3.5);
  cairo_clip(cr);
  for (int i = 0; i <= 8; ++i) {
    // Nine joints at angles π to 2π in steps of π/8, the upper half with Y down. Each runs from
    // the ellipse 27 × 24 out to 40 × 36 around (40, 34).
    const double a = M_PI + i * M_PI / 8;
    cairo_move_to(cr, 40 + 27 * std::cos(a), 34 + 24 * std::sin(a));
    cairo_line_to(cr, 40 + 40 * std::cos(a), 34 + 36 * std::sin(a));
    Linea(cr, Hex(0x6A6878), 1);
  }
  // Short 8 px joints cross both jambs, at x = 6 and 66, at heights 48 and 64.
  for (double y : {48.0, 64.0})
    for (double x : {6.0, 66.0}) {
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + 8, y);
      Linea(cr, Hex(0x6A6878), 1);
    }
  cairo_restore(cr);
}

// The closed door, 80 x 80 like the open one so that the open picture lays exactly over it: the
// arch with two wooden leaves shut under iron bands, the padlock on the right leaf, in the cell
// she touches.
void PuertaCerrada(cairo_t* cr) {
  ArcoDePuerta(cr);
  Arco(cr, 14, 66, 80, 34, 11);
  Sombreado(cr, Hex(0xA8642E), 1.6, Hex(0x4A2616));
  cairo_save(cr);
  // The same leaf shape is built again as the clip, so the planks and bands cannot spill past the
  // leaves.
  Arco(cr, 14, 66, 80, 34, 11);
  cairo_clip(cr);
  for (double x : {23.0, 31.0, 49.0, 57.0}) {
    cairo_move_to(cr, x, 80);
    cairo_line_to(cr, x, 8);
    Linea(cr, Hex(0x6E3A17), 1);
  }
  cairo_move_to(cr, 40, 80);
  cairo_line_to(cr, 40, 8);
  // The centre seam at x = 40 is drawn heavier than the plank lines and splits the two leaves.
  Linea(cr, Hex(0x4A2616), 2.2);
  // Two iron bands run across both leaves, each with four rivets.
  for (double y : {30.0, 64.0}) {
    cairo_rectangle(cr, 10, y, 60, 5);
    Sombreado(cr, Hex(0x6A6E80), 1, Hex(0x2E3048));
    for (double x : {18.0, 35.0, 45.0, 62.0}) {
      Circulo(cr, x, y + 2.5, 1.2);
      Plano(cr, Hex(0xD8DEEA));
    }
  }
  cairo_restore(cr);
  // Padlock on a hasp across the leaves.
  Redondeado(cr, 34, 46, 22, 5, 2);
  Sombreado(cr, Hex(0x6A6E80), 1, Hex(0x2E3048));
  cairo_new_sub_path(cr);
  cairo_arc(cr, 51, 54, 4.2, M_PI, 2 * M_PI);
  Linea(cr, Hex(0x55596A), 2.4);
  Redondeado(cr, 44.5, 53, 13, 11, 2.5);
  Sombreado(cr, kOro, 1.4);
  Circulo(cr, 51, 57, 1.5);
  Plano(cr, Hex(0x3A2410));
  cairo_move_to(cr, 51, 57.5);
  cairo_line_to(cr, 51, 60.5);
  Linea(cr, Hex(0x3A2410), 1.4);
  Destello(cr, 47, 55, 2.2, Hex(0xFFF6C0));
}

// The open door: the same arch with the door swung open and warm light inside.
void PuertaAbierta(cairo_t* cr) {
  ArcoDePuerta(cr);
  Arco(cr, 14, 66, 80, 34, 11);
  // A radial gradient from a 4 px circle at (40, 60) to a 40 px one at (40, 50), with three colour
  // stops from the middle out to the edge.
  cairo_pattern_t* p = cairo_pattern_create_radial(40, 60, 4, 40, 50, 40);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.97, 0.75);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 1.0, 0.82, 0.4);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.85, 0.5, 0.25);
  cairo_set_source(cr, p);
  // fill_preserve keeps the leaf-shaped path, so Linea can outline the same shape after the fill.
  cairo_fill_preserve(cr);
  // cairo_set_source keeps its own reference, so the pattern can be released here.
  cairo_pattern_destroy(p);
  Linea(cr, Hex(0x4A3A40), 1.6);
  for (int i = 0; i < 6; ++i) {
    // Six rays fan from 1.15π to 1.85π, the upper side with Y down. Each runs from 6 to about 25
    // px out from (40, 60).
    const double a = M_PI * (1.15 + i * 0.14);
    cairo_move_to(cr, 40 + 6 * std::cos(a), 60 + 6 * std::sin(a));
    cairo_line_to(cr, 40 + 26 * std::cos(a), 60 + 24 * std::sin(a));
    Linea(cr, Hex(0xFFFFFF, 0.35), 2.2);
  }
  // The door leaf, swung open against the right jamb.
  cairo_move_to(cr, 66, 80);
  cairo_line_to(cr, 66, 32);
  cairo_line_to(cr, 76, 26);
  cairo_line_to(cr, 76, 78);
  cairo_close_path(cr);
  Sombreado(cr, Hex(0xA8642E), 1.5);
  cairo_move_to(cr, 71, 30);
  cairo_line_to(cr, 71, 79);
  Linea(cr, Hex(0x6E3A17), 0.9);
  Destello(cr, 24, 30, 4, Hex(0xFFF6C0));
  Destello(cr, 56, 24, 3, Hex(0xFFF6C0));
}

void CocoRedondo(cairo_t* cr, double cx, double cy, double r) {
  Circulo(cr, cx, cy, r);
  Sombreado(cr, Hex(0x8A5228), 1.8);
  for (int i = 0; i < 14; ++i) {
    // The fibre strokes step 0.9 rad around the centre, at a distance of r × (0.3 + 0.6 ×
    // Azar01(73, i)). Each is 2.5 px long and turned 1 rad from its ray.
    const double a = i * 0.9, d = r * (0.3 + 0.6 * Azar01(73, i));
    const double x = cx + d * std::cos(a), y = cy + d * std::sin(a);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 2.5 * std::cos(a + 1), y + 2.5 * std::sin(a + 1));
    Linea(cr, Hex(0x5C3216), 0.8);
  }
  // Three dark pores cross the top, the middle one 1.5 px higher.
  for (int i = 0; i < 3; ++i) {
    Circulo(cr, cx - 3 + i * 3, cy - r * 0.45 + (i == 1 ? -1.5 : 0), 1.4);
    Plano(cr, Hex(0x3A1E0C));
  }
  Elipse(cr, cx - r * 0.42, cy - r * 0.3, r * 0.18, r * 0.28);
  Plano(cr, Hex(0xFFFFFF, 0.45));
}

void CocoEnHojas(cairo_t* cr) {
  // Four leaves are rotated -2.7 + 0.75 i rad about (20, 14) and drawn first, so the coconut below
  // covers their bases.
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 20, 14);
    cairo_rotate(cr, -2.7 + i * 0.75);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 6, -5, 14, -4, 19, 1);
    cairo_curve_to(cr, 13, 3, 6, 3, 0, 0);
    Sombreado(cr, Hex(0x3FAE4A), 1.2);
    cairo_restore(cr);
  }
  CocoRedondo(cr, 20, 24, 12);
  Destello(cr, 33, 9, 3.5, Hex(0xFFF3B0));
}

void Burbuja(cairo_t* cr) {
  const double cx = 20, cy = 20, r = 15;
  Pompa(cr, cx, cy, r, 0.25, 0.85, Hex(0x3E9CE0));
  Circulo(cr, cx + 7, cy + 7, 1.6);
  Plano(cr, Hex(0xFFFFFF, 0.8));
  Destello(cr, cx + 2, cy + 1, 5, Hex(0xFFFFFF, 0.9));
}

void Muelle(cairo_t* cr, bool pulsado) {
  // Pressing lowers the cap from y = 6 to y = 22 while the base stays at 33, and the coils share
  // what is left. paso = (33 - arriba - 6) / 4 gives 5.25 released and 1.25 pressed.
  const double arriba = pulsado ? 22 : 6, base = 33;
  // The spring sits in the ground tile: a dark pit makes it read as set into the ground.
  Redondeado(cr, 3, 1, 34, 39, 4);
  Sombreado(cr, Hex(0x3B2416), 1.4, Hex(0x24150C));
  Redondeado(cr, 7, base, 26, 6.5, 2);
  Sombreado(cr, Hex(0x6B7088), 1.5);
  const int vueltas = 4;
  const double paso = (base - arriba - 6) / vueltas;
  for (int i = 0; i < vueltas; ++i) {
    const double y = arriba + 6 + paso * (i + 0.5);
    // The coil's half-height is 0.45 of the step, floored at 1.4. That gives 2.36 released, and
    // 1.4 pressed instead of 0.56. Each coil is stroked dark at 3.4 and then light at 1.6.
    Elipse(cr, 20, y, 10, std::max(1.4, paso * 0.45));
    Linea(cr, Hex(0x3A3C4C), 3.4);
    Elipse(cr, 20, y, 10, std::max(1.4, paso * 0.45));
    Linea(cr, Hex(0xD6DCEB), 1.6);
  }
  Redondeado(cr, 4, arriba, 32, 7, 3.5);
  Sombreado(cr, Hex(0xF0463C), 1.6);
  cairo_move_to(cr, 8, arriba + 2.2);
  cairo_line_to(cr, 30, arriba + 2.2);
  Linea(cr, Hex(0xFFFFFF, 0.55), 1.4);
}

// An hourglass inside a faint disc: the glass outline, sand in the upper bulb, a pile at the
// bottom and a falling thread, then wooden caps at y = 4 and 33.
void Reloj(cairo_t* cr) {
  Circulo(cr, 20, 21, 16);
  Plano(cr, Hex(0x9FE6FF, 0.3));
  cairo_move_to(cr, 11, 8);
  cairo_curve_to(cr, 11, 18, 18.5, 19, 18.5, 21);
  cairo_curve_to(cr, 18.5, 23, 11, 24, 11, 34);
  cairo_line_to(cr, 29, 34);
  cairo_curve_to(cr, 29, 24, 21.5, 23, 21.5, 21);
  cairo_curve_to(cr, 21.5, 19, 29, 18, 29, 8);
  cairo_close_path(cr);
  Sombreado(cr, Hex(0xD8F4FF, 0.85), 1.4, Hex(0x2E6A90));
  cairo_move_to(cr, 13, 13);
  cairo_curve_to(cr, 15, 18, 19, 19, 20, 21);
  cairo_curve_to(cr, 21, 19, 25, 18, 27, 13);
  cairo_close_path(cr);
  Plano(cr, Hex(0x4FC3F7));
  cairo_move_to(cr, 12, 33);
  cairo_curve_to(cr, 13, 28, 27, 28, 28, 33);
  cairo_close_path(cr);
  Plano(cr, Hex(0x4FC3F7));
  cairo_move_to(cr, 20, 21);
  cairo_line_to(cr, 20, 30);
  Linea(cr, Hex(0x4FC3F7), 1);
  for (double y : {4.0, 33.0}) {
    Redondeado(cr, 7, y, 26, 5, 2);
    Sombreado(cr, kMadera, 1.4);
  }
  cairo_move_to(cr, 13.5, 11);
  cairo_line_to(cr, 15, 16);
  Linea(cr, Hex(0xFFFFFF, 0.8), 1.3);
  Destello(cr, 33, 10, 3.2, Hex(0xE8FBFF));
}

// Draws one object into the 40 × 40 cell at the given row, with the drawing functions working in
// cell coordinates 0 to 40.
void Fila(cairo_t* cr, int fila, void (*dibujo)(cairo_t*)) {
  AbrirCelda(cr, 0, fila * kLado, kLado, kLado, false, 0);
  dibujo(cr);
  CerrarCelda(cr);
}
}  // namespace

cairo_surface_t* PintarObjetos() {
  // The sheet's height comes from the catalogue entry for objetos.png. The highest row painted
  // here, 77, needs that height to be at least 78 × 40 = 3120.
  cairo_surface_t* s = Superficie(kLado, Hoja("objetos.png").Alto);
  cairo_t* cr = cairo_create(s);
  Fila(cr, 4, Fresa);
  Fila(cr, 5, Flecha);
  Fila(cr, 6, Jaula);
  Fila(cr, 7, Aviso);
  // Both doors by quarters, upper left, upper right, lower left, lower right: the open one in
  // rows 9 to 12, the closed one in its extra rows and the door's own row 8.
  const int cerrada[] = {kFilasPuertaCerrada[0], kFilasPuertaCerrada[1], kFilasPuertaCerrada[2],
                         kObjetoPuerta};
  using TDibujoPuerta = void (*)(cairo_t*);
  // Each quarter, parte 0 to 3, is painted twice: the open door into row 9 + parte and the closed
  // one into cerrada[parte]. The translate moves the 80 × 80 picture so that the quarter's corner
  // meets the cell's origin; parte 3, for example, shifts by (-40, -40) for the lower right.
  for (int parte = 0; parte < 4; ++parte)
    for (const auto& [fila, dibujo] : {std::pair<int, TDibujoPuerta>{9 + parte, PuertaAbierta},
                                       {cerrada[parte], PuertaCerrada}}) {
      AbrirCelda(cr, 0, fila * kLado, kLado, kLado, false, 0);
      cairo_translate(cr, -(parte % 2) * kLado, -(parte / 2) * kLado);
      dibujo(cr);
      CerrarCelda(cr);
    }
  Fila(cr, 73, CocoEnHojas);
  Fila(cr, 74, Burbuja);
  // Lambdas that capture nothing convert to the plain function pointer that Fila takes.
  Fila(cr, 75, [](cairo_t* c) { Muelle(c, false); });
  Fila(cr, 76, [](cairo_t* c) { Muelle(c, true); });
  Fila(cr, 77, Reloj);
  cairo_destroy(cr);
  return s;
}

cairo_surface_t* PintarLlave() {
  cairo_surface_t* s = Superficie(kLado, 20 * kLado);
  cairo_t* cr = cairo_create(s);
  for (int i = 0; i < 20; ++i) {
    AbrirCelda(cr, 0, i * kLado, kLado, kLado, false, 0);
    // Twenty frames cover one full swing. The key turns 0.38 sin(fase) rad about the pivot (20,
    // 4), while the glow's alpha, 0.55 + 0.25 sin(2 fase), pulses twice per swing.
    const double fase = 2 * M_PI * i / 20;
    Rubor(cr, 20, 21, 15, 16, Hex(0xFFF0A0, 0.55 + 0.25 * std::sin(2 * fase)));
    cairo_translate(cr, 20, 4);
    cairo_rotate(cr, 0.38 * std::sin(fase));
    // Two circles filled with the even-odd rule leave the inner one as a hole, making the bow a
    // ring. The winding rule is set back right after, so the shank fills whole.
    Circulo(cr, 0, 8.5, 6.8);
    Circulo(cr, 0, 8.5, 3);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Sombreado(cr, kOro, 1.6);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_move_to(cr, -2.2, 15);
    cairo_line_to(cr, -2.2, 33);
    cairo_line_to(cr, 2.2, 33);
    cairo_line_to(cr, 2.2, 30);
    cairo_line_to(cr, 7, 30);
    cairo_line_to(cr, 7, 26.5);
    cairo_line_to(cr, 2.2, 26.5);
    cairo_line_to(cr, 2.2, 24.5);
    cairo_line_to(cr, 5.5, 24.5);
    cairo_line_to(cr, 5.5, 21);
    cairo_line_to(cr, 2.2, 21);
    cairo_line_to(cr, 2.2, 15);
    cairo_close_path(cr);
    Sombreado(cr, kOro, 1.5);
    cairo_move_to(cr, -0.8, 16);
    cairo_line_to(cr, -0.8, 31);
    Linea(cr, Hex(0xFFF6C8), 0.9);
    CerrarCelda(cr);
    // A twinkle that travels round the key.
    const double t = i / 20.0;
    // This is drawn after CerrarCelda in sheet coordinates, hence the i × kLado offset, so the
    // twinkle does not swing with the key. It shows in three frames of every five at sizes 2.5,
    // 3.5 and 4.5; frame 0 places it at (33, 20).
    if (i % 5 < 3)
      Destello(cr, 20 + 13 * std::cos(2 * M_PI * t), i * kLado + 20 + 13 * std::sin(2 * M_PI * t),
               2.5 + (i % 5), Hex(0xFFFFFF, 0.95));
  }
  cairo_destroy(cr);
  return s;
}

cairo_surface_t* PintarPlataformas() {
  cairo_surface_t* s = Superficie(80, 80);
  cairo_t* cr = cairo_create(s);
  for (int fila = 0; fila < 2; ++fila) {
    // Two rafts, 80 wide in row 0 and 40 wide in row 1, each drawn in an 80 × 40 cell.
    const double ancho = fila == 0 ? 80 : 40;
    AbrirCelda(cr, 0, fila * kLado, 80, kLado, false, 0);
    // A floating wooden raft: a lit top face, planks at the front, iron bands and a glow below.
    Rubor(cr, ancho / 2, 22, ancho * 0.28, 5, Hex(0x9BE8FF, 0.8));
    Redondeado(cr, 1, 2, ancho - 2, 16, 4);
    Sombreado(cr, kMadera, 1.6);
    Redondeado(cr, 2, 2.5, ancho - 4, 5, 2.5);
    Plano(cr, Hex(0xE8B070));
    // Plank seams fall every quarter of the width, starting at 2 + ancho / 4 and stopping before
    // ancho - 4. That gives x = 22, 42, 62 for the long raft and 12, 22, 32 for the short one.
    for (double x = 2 + ancho / 4; x < ancho - 4; x += ancho / 4) {
      cairo_move_to(cr, x, 8);
      cairo_line_to(cr, x, 17);
      Linea(cr, Oscuro(kMadera, 0.35), 1);
    }
    // Iron bands 4 px wide sit near each end, at x = 5 and ancho - 9.
    for (double x : {5.0, ancho - 9}) {
      cairo_rectangle(cr, x, 7.5, 4, 10);
      Sombreado(cr, kHierro, 1);
      Circulo(cr, x + 2, 12.5, 1);
      Plano(cr, Hex(0xF4F6FF));
    }
    Elipse(cr, ancho / 2, 19.5, 5, 3);
    Sombreado(cr, Hex(0x6FE0FF), 1.2);
    CerrarCelda(cr);
  }
  cairo_destroy(cr);
  return s;
}

cairo_surface_t* PintarCoco() {
  cairo_surface_t* s = Superficie(kLado, kLado);
  cairo_t* cr = cairo_create(s);
  // One coconut of radius 17 around (20, 20.5) fills most of the 40 × 40 picture.
  CocoRedondo(cr, 20, 20.5, 17);
  cairo_destroy(cr);
  return s;
}
