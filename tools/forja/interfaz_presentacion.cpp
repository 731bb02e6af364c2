// The studio logo screen, the title screen, the pointer and the menu buttons' lit pictures.
#include <cmath>
#include <numbers>

#include "tools/forja/interfaz.h"

namespace interfaz {

using namespace lienzo;

namespace {
// Shared by the moon and lime arcs and by the flower petal angles below.
constexpr double kPi = std::numbers::pi;

// Builds the 640x480 logo screen back to front: a radial night sky, 70 stars, the crescent moon
// with its face and lime slice, then two lines of text. The picture goes only into the
// presentation archive.
void Logotipo(TForja& forja) {
  TLienzo l(640, 480);
  cairo_t* cr = l.Cr();
  FondoRadial(cr, 320, 200, 20, 320, 240, 430, Hex(0x29336B), Hex(0x08081A));
  for (int i = 0; i < 70; ++i) {
    // The stars come from fixed multiples wrapped by fmod, so every build places them identically.
    // For example, i = 1 gives x = 211.7, y = fmod(137.3 + 0.7, 480) = 138 and r = 0.97.
    const double x = std::fmod(i * 211.7, 640), y = std::fmod(i * 137.3 + i * i * 0.7, 480);
    const double r = 0.6 + std::fmod(i * 0.37, 1.4);
    Estrella(cr, x, y, r * 2.2, r * 0.7, 4);
    // fmod(i * 0.13, 0.5) lies in [0, 0.5), so each star's alpha falls between 0.35 and 0.85.
    Plano(cr, ConAlfa(kBlanco, 0.35 + std::fmod(i * 0.13, 0.5)));
  }
  // A lime-green crescent moon with a sleepy smile, a slice of lime in its hollow.
  const double mx = 320, my = 175, r = 92;
  // The crescent: a disc with a smaller disc cut out, the cut outlined inside the disc only.
  const double hx = mx + r * 0.5, hy = my - r * 0.32, hr = r * 0.8;
  // Drawing into a group confines the CLEAR below to the moon's own pixels. Without it, the
  // cut-out disc would punch a transparent hole through the sky and stars already on the surface.
  cairo_push_group(cr);
  cairo_arc(cr, mx, my, r, 0, 2 * kPi);
  Volumen(cr, Hex(0xB8F04A), 5);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_arc(cr, hx, hy, hr, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // The clip circle is the moon's radius plus half its 5-pixel outline (2.5). The inner circle's
  // ink stroke therefore shows only where it crosses the moon.
  cairo_arc(cr, mx, my, r + 2.5, 0, 2 * kPi);
  cairo_clip(cr);
  cairo_arc(cr, hx, hy, hr, 0, 2 * kPi);
  Linea(cr, kTinta, 5);
  // Popping the group and painting lays the finished crescent over the sky in one step.
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  // With y pointing down, angles 1.1π to 1.9π trace the top of a small circle for the closed eye,
  // and 0.1π to 0.8π trace the bottom of another for the smile.
  cairo_arc(cr, mx - r * 0.52, my + r * 0.05, r * 0.08, kPi * 1.1, kPi * 1.9);
  Linea(cr, kTinta, 4);
  cairo_arc(cr, mx - r * 0.38, my + r * 0.38, r * 0.13, kPi * 0.1, kPi * 0.8);
  Linea(cr, kTinta, 4);
  Elipse(cr, mx - r * 0.66, my + r * 0.3, r * 0.1, r * 0.06);
  Plano(cr, Hex(0xFF6F9A, 0.55));
  const double lx = mx + r * 0.38, ly = my + r * 0.05, lr = r * 0.36;
  cairo_arc(cr, lx, ly, lr, 0, 2 * kPi);
  Volumen(cr, Hex(0x58C23A), 4);
  cairo_arc(cr, lx, ly, lr * 0.8, 0, 2 * kPi);
  Plano(cr, Hex(0xE4FFB0));
  // Each of the 8 wedges spans π/4 less 0.08 rad at both ends. For example, i = 0 runs from 0.08
  // to about 0.705 rad. The pale disc shows through the gaps as the pith.
  for (int i = 0; i < 8; ++i) {
    const double a0 = i * kPi / 4 + 0.08, a1 = (i + 1) * kPi / 4 - 0.08;
    cairo_move_to(cr, lx, ly);
    cairo_arc(cr, lx, ly, lr * 0.7, a0, a1);
    cairo_close_path(cr);
    // Every wedge is lit across the whole slice's box, so the eight pieces share one gradient; the
    // width of 0 leaves them without an outline.
    Volumen(cr, Hex(0xA6E83C), lx - lr, ly - lr, 2 * lr, 2 * lr, 0);
  }
  TEstilo e;
  e.Tamano = 92;
  e.Arriba = Hex(0xE8FF9A);
  e.Abajo = Hex(0x6CCB2C);
  e.Grosor = 5;
  e.Sombra = 5;
  e.Espaciado = 2;
  Texto(cr, "Lunalima", 320, 335, e);
  // The second line switches to the text face and turns off both the outline and the shadow.
  e.Letra = TLetra::Texto;
  e.Tamano = 22;
  e.Arriba = e.Abajo = Hex(0xDDE6FF);
  e.Grosor = 0;
  e.Sombra = 0;
  e.Espaciado = 14;
  Texto(cr, "GAMES", 327, 400, e);
  forja.Imagen({kArchivoPresentacion}, "morvitane.png", l.Superficie());
}

// Draws onto the caller's context instead of its own surface, so Presentacion can lay the title
// over the finished scene.
void Titulo(cairo_t* cr) {
  TEstilo e;
  e.Tamano = 100;
  e.Arriba = Hex(0xFFF27A);
  e.Abajo = Hex(0xFF8A1E);
  e.Grosor = 6;
  e.Sombra = 6;
  e.Espaciado = 1;
  Texto(cr, "Tobolino", 320, 74, e);
  // "Adventures" on a ribbon under the name.
  const double y = 148;
  // lado = -1 and then +1 draw the two notched tails, mirrored about x = 320. For example, the
  // left tail starts at x = 170 and reaches out to 128, with its notch at 142.
  for (int lado = -1; lado <= 1; lado += 2) {
    const double x = 320 + lado * 150;
    cairo_move_to(cr, x, y - 20);
    cairo_line_to(cr, x + lado * 42, y - 16);
    cairo_line_to(cr, x + lado * 28, y + 2);
    cairo_line_to(cr, x + lado * 42, y + 22);
    cairo_line_to(cr, x, y + 20);
    cairo_close_path(cr);
    Volumen(cr, Hex(0xC2305A), 3);
  }
  // The band spans 165 to 475 and is painted after the tails, so it covers their inner ends. Its
  // top control points sit higher than its ends, which arches the band.
  cairo_move_to(cr, 165, y - 24);
  cairo_curve_to(cr, 250, y - 32, 390, y - 32, 475, y - 24);
  cairo_line_to(cr, 475, y + 18);
  cairo_curve_to(cr, 390, y + 10, 250, y + 10, 165, y + 18);
  cairo_close_path(cr);
  Volumen(cr, Hex(0xF2456E), 3);
  e.Tamano = 44;
  e.Arriba = kBlanco;
  e.Abajo = Hex(0xFFE0EA);
  e.Grosor = 3;
  e.Sombra = 0;
  e.Espaciado = 3;
  Texto(cr, "Adventures", 320, y - 6, e);
}

// Paints layer over layer, and that order sets what covers what: sky and sea, islands, gulls, the
// main island and palms, flowers, the shadow, the heroine, the title, and finally the unlit
// buttons.
void Presentacion(TForja& forja) {
  TLienzo l(640, 480);
  cairo_t* cr = l.Cr();
  Cielo(cr, 640, 300, Hex(0x3FB2FF), Hex(0xC4F1FF));
  Sol(cr, 560, 70, 34);
  NubeSombreada(cr, 90, 200, 70, 34);
  NubeSombreada(cr, 545, 205, 62, 28);
  NubeSombreada(cr, 205, 248, 42, 18);
  Mar(cr, 282, 640, 480);
  // Far islands on the horizon.
  for (const auto& [x, w] : {std::pair{60.0, 70.0}, {590.0, 90.0}}) {
    Elipse(cr, x, 284, w, 16);
    // The lighting box (x - w, 268, 2w, 32) is exactly the ellipse's bounds, since 284 ± 16 spans
    // 268 to 300.
    Volumen(cr, Hex(0x5FB7A0), x - w, 268, 2 * w, 32, 0);
  }
  // Seagulls.
  for (const auto& [x, y] : {std::pair{70.0, 120.0}, {98.0, 134.0}, {455.0, 190.0}}) {
    cairo_move_to(cr, x - 9, y);
    cairo_curve_to(cr, x - 6, y - 6, x - 2, y - 5, x, y);
    cairo_curve_to(cr, x + 2, y - 5, x + 6, y - 6, x + 9, y);
    Linea(cr, kTinta, 2.2);
  }
  Isla(cr, 320, 372, 245, 48);
  Palmera(cr, 148, 352, 150, -0.22);
  Palmera(cr, 498, 350, 135, 0.25);
  // Flowers and a small rock at the island's edge.
  for (const auto& [x, y] : {std::pair{220.0, 336.0}, {420.0, 338.0}, {252.0, 347.0}}) {
    // Five petals of radius 4 sit 5 pixels from the centre, 72° apart. The yellow heart drawn
    // afterwards covers their inner ends.
    for (int i = 0; i < 5; ++i) {
      const double a = i * 2 * kPi / 5;
      cairo_arc(cr, x + std::cos(a) * 5, y + std::sin(a) * 5, 4, 0, 2 * kPi);
      Volumen(cr, Hex(0xFF7FB0), 1.5);
    }
    cairo_arc(cr, x, y, 3.5, 0, 2 * kPi);
    Volumen(cr, Hex(0xFFE04A), 1.5);
  }
  // The shadow is painted before the heroine, so she stands on it.
  Sombra(cr, 320, 344, 62, 10, 0.35);
  TPose pose;
  pose.Brazos = TBrazos::Saludo;
  pose.Mirada = 0.15;
  PintarHeroina(cr, 320, 346, 128, pose);
  Titulo(cr);
  // The last argument, false, gives the idle look; Botones renders the same buttons with true into
  // separate pictures.
  PintarBoton(cr, TBoton::Salir, 4, 404, false);
  PintarBoton(cr, TBoton::Opciones, 546, 404, false);
  PintarBotonJugar(cr, kJugarX, kJugarY, false);
  forja.Imagen({kArchivoPresentacion}, "presentacion.png", l.Superficie());
}

// Builds a 48x48 arrow in three passes: a translucent shadow, then the gradient body with its
// outline, then a highlight line clipped to the body.
void Cursor(TForja& forja) {
  TLienzo l(48, 48);
  cairo_t* cr = l.Cr();
  // An arrow whose tip is the hot spot at the top-left corner.
  auto flecha = [&](double dx, double dy) {
    cairo_move_to(cr, 2 + dx, 2 + dy);
    cairo_line_to(cr, 2 + dx, 37 + dy);
    cairo_line_to(cr, 11 + dx, 29 + dy);
    cairo_line_to(cr, 18 + dx, 43 + dy);
    cairo_line_to(cr, 25 + dx, 40 + dy);
    cairo_line_to(cr, 18 + dx, 27 + dy);
    cairo_line_to(cr, 30 + dx, 27 + dy);
    cairo_close_path(cr);
  };
  // The shadow copy is offset 2.5 pixels down and right and painted first, so the body covers all
  // but its offset edge.
  flecha(2.5, 2.5);
  Plano(cr, Hex(0x1A0F24, 0.35));
  flecha(0, 0);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The gradient runs from y = 2 to 43, the arrow's top and bottom points, so white sits at the
  // tip and orange at the tail.
  Degradado(cr, kBlanco, Hex(0xFFD08A), 2, 43, 2.6);
  flecha(0, 0);
  // Clipping to the arrow keeps the highlight line inside the body; reset_clip lifts it once the
  // line is drawn.
  cairo_clip(cr);
  cairo_move_to(cr, 6, 10);
  cairo_line_to(cr, 6, 28);
  Linea(cr, ConAlfa(kBlanco, 0.9), 2);
  cairo_reset_clip(cr);
  forja.Imagen({kArchivoPresentacion, kArchivoOpciones, kArchivoMapa}, "cursor.png",
               l.Superficie());
}

// The lit play button gets its own 245x74 picture. The other three lit buttons sit 88 pixels apart
// in a 264-pixel strip (3 × 88).
void Botones(TForja& forja) {
  TLienzo jugar(245, 74);
  PintarBotonJugar(jugar.Cr(), 0, 0, true);
  forja.Imagen({kArchivoPresentacion, kArchivoMapa}, "btnplay.png", jugar.Superficie());
  // Exit, options and back, lit, side by side.
  TLienzo botones(264, 73);
  PintarBoton(botones.Cr(), TBoton::Salir, 0, 0, true);
  PintarBoton(botones.Cr(), TBoton::Opciones, 88, 0, true);
  PintarBoton(botones.Cr(), TBoton::Volver, 176, 0, true);
  forja.Imagen({kArchivoPresentacion, kArchivoOpciones, kArchivoMapa}, "botones_on.png",
               botones.Superficie());
}
}  // namespace

// Each step draws and hands over its own picture, and no state passes between them.
void ForjarPresentacion(TForja& forja) {
  Logotipo(forja);
  Presentacion(forja);
  Cursor(forja);
  Botones(forja);
}

}  // namespace interfaz
