// The controls page: its background in both languages (cells for the key and pad button of each
// action, the comfort rows, the defaults button), its button on the options screen and its icons.
// The words inside the cells are the game's own, drawn at run time.
#include <numbers>

#include "tools/forja/interfaz.h"

namespace interfaz {

using namespace lienzo;

namespace {
constexpr double kPi = std::numbers::pi;

// A drop shadow first: a translucent dark copy offset by (2, 3). Then the blue gradient face and a
// highlight along the top.
void Celda(cairo_t* cr, double x, double y, double w, double h) {
  Redondeado(cr, x + 2, y + 3, w, h, 10);
  Plano(cr, Hex(0x1A0F24, 0.18));
  Redondeado(cr, x, y, w, h, 10);
  Degradado(cr, Hex(0x4A5C94), Hex(0x2A3566), y, y + h, 2);
  Brillo(cr, x + 8, y + 2, w - 16, 8, 0.25);
}

// Lays out one page of the 640 x 480 controls screen; the two languages differ only in the title
// passed in.
void Fondo(cairo_t* cr, const std::string& titulo) {
  CieloOpciones(cr);
  PanelOpciones(cr, 30, 96, 510, 372);
  CartelOpciones(cr, titulo);
  IconoTeclado(cr, 295, 122, 30);
  IconoMando(cr, 455, 122, 30);
  // Five action rows, 40 apart from y = 142, with even rows on a faint warm band. The key cell (x
  // 215..375) and pad cell (x 385..525) are centred under the keyboard and pad icons at 295 and
  // 455.
  for (int i = 0; i < 5; ++i) {
    const double y = 142 + 40 * i;
    Redondeado(cr, 44, y - 2, 482, 38, 12);
    Plano(cr, ConAlfa(Hex(0xF0C98A), i % 2 ? 0.0 : 0.28));
    Celda(cr, 215, y, 160, 34);
    Celda(cr, 385, y, 140, 34);
  }
  // The divider at y = 346 sits below the last action row, which ends at 142 + 160 + 34 = 336, and
  // above the comfort rows.
  cairo_move_to(cr, 50, 346);
  cairo_line_to(cr, 520, 346);
  Linea(cr, Hex(0xF0C98A), 2);
  // The three comfort rows have only a pad-column cell, at y 354, 392 and 430. The last ends at
  // 462, inside the panel's bottom edge at 468.
  for (int j = 0; j < 3; ++j) Celda(cr, 385, 354 + 38 * j, 140, 32);
  // Defaults: an orange board in the margin.
  Redondeado(cr, 552, 292, 80, 56, 14);
  Volumen(cr, Hex(0xFF8A3D), 2.5);
  Brillo(cr, 562, 295, 60, 14, 0.45);
  // The back button is baked into the background, unlit, at its resting spot.
  PintarBoton(cr, TBoton::Volver, 547, 401, false);
}
}  // namespace

void IconoNota(cairo_t* cr, double cx, double cy, double lado) {
  // s is half the side and g the stroke width, one fourteenth of the side, so every shape scales
  // with lado.
  const double s = lado / 2, g = lado / 14;
  // Drops any path the caller left pending, so it is not filled along with the first note head.
  cairo_new_path(cr);
  cairo_arc(cr, cx - s * 0.35, cy + s * 0.5, s * 0.3, 0, 2 * kPi);
  Volumen(cr, kBlanco, g);
  cairo_arc(cr, cx + s * 0.55, cy + s * 0.3, s * 0.3, 0, 2 * kPi);
  Volumen(cr, kBlanco, g);
  // The first stem, the slanted beam and the second stem form one open path, stroked once.
  cairo_move_to(cr, cx - s * 0.08, cy + s * 0.5);
  cairo_line_to(cr, cx - s * 0.08, cy - s * 0.75);
  cairo_line_to(cr, cx + s * 0.82, cy - s * 0.95);
  cairo_line_to(cr, cx + s * 0.82, cy + s * 0.3);
  LineaBordeada(cr, kBlanco, g * 1.2, g * 0.75);
}

void IconoMando(cairo_t* cr, double cx, double cy, double lado) {
  const double s = lado / 2, g = lado / 14;
  // The pad body is 2s wide and 1.2s tall, with corners rounded by half of s.
  Redondeado(cr, cx - s, cy - s * 0.55, 2 * s, s * 1.2, s * 0.5);
  Volumen(cr, kBlanco, g);
  // The cross on the left, two buttons on the right.
  cairo_rectangle(cr, cx - s * 0.72, cy - s * 0.08, s * 0.5, s * 0.16);
  cairo_rectangle(cr, cx - s * 0.55, cy - s * 0.25, s * 0.16, s * 0.5);
  Plano(cr, kTinta);
  cairo_arc(cr, cx + s * 0.4, cy + s * 0.1, s * 0.13, 0, 2 * kPi);
  Plano(cr, Hex(0x58D23A));
  cairo_arc(cr, cx + s * 0.68, cy - s * 0.15, s * 0.13, 0, 2 * kPi);
  Plano(cr, Hex(0xFF5A3A));
}

void IconoTeclado(cairo_t* cr, double cx, double cy, double lado) {
  const double s = lado / 2, g = lado / 14;
  Redondeado(cr, cx - s, cy - s * 0.55, 2 * s, s * 1.1, s * 0.18);
  Volumen(cr, kBlanco, g);
  // Two rows of five keys, each key 0.22s wide on a 0.33s pitch. A space bar 1s wide goes below
  // them.
  for (int fila = 0; fila < 2; ++fila)
    for (int k = 0; k < 5; ++k) {
      cairo_rectangle(cr, cx - s * 0.8 + k * s * 0.33, cy - s * 0.38 + fila * s * 0.3, s * 0.22,
                      s * 0.2);
      Plano(cr, kTinta);
    }
  cairo_rectangle(cr, cx - s * 0.5, cy + s * 0.22, s, s * 0.18);
  Plano(cr, kTinta);
}

// An 84 x 70 board with its shadow offset by (3, 4); a 50-side pad icon is centred on it.
void PintarBotonControles(cairo_t* cr, double x, double y) {
  Redondeado(cr, x + 3, y + 4, 84, 70, 18);
  Plano(cr, Hex(0x1A0F24, 0.25));
  Redondeado(cr, x, y, 84, 70, 18);
  Degradado(cr, Hex(0x7AD0FF), Hex(0x2F8FE0), y, y + 70, 3);
  Brillo(cr, x + 10, y + 3, 64, 16, 0.5);
  IconoMando(cr, x + 42, y + 36, 50);
}

// Builds two full backgrounds in the options archive: controles.png titled "Controles" and
// controles_i.png titled "Controls".
void ForjarControles(TForja& forja) {
  TLienzo espanol(640, 480);
  Fondo(espanol.Cr(), "Controles");
  forja.Imagen({kArchivoOpciones}, "controles.png", espanol.Superficie());
  TLienzo ingles(640, 480);
  Fondo(ingles.Cr(), "Controls");
  forja.Imagen({kArchivoOpciones}, "controles_i.png", ingles.Superficie());
}

}  // namespace interfaz
