// Cutscene and game-over pictures: the villain's idea of caging the small friends, the ending's
// banners in both languages, and the game-over screen.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/forja/interfaz.h"

namespace interfaz {

using namespace lienzo;

namespace {
constexpr double kPi = std::numbers::pi;

// A bird cage whose dome's top is at `techo`, bars down to `base`, three sad friends inside.
void Jaula(cairo_t* cr, double cx, double techo, double base, double w) {
  const double r = w / 2, centroCupula = techo + r;
  const TColor hierro = Hex(0x7A7F96);
  CaraAmigo(cr, cx - w * 0.36, base - 14, 10, 0, true);
  CaraAmigo(cr, cx + w * 0.36, base - 14, 10, 3, true);
  CaraAmigo(cr, cx, base - 22, 12, 4, true);
  for (int i = 0; i < 6; ++i) {
    const double dx = -r + i * w / 5;
    const double arriba = centroCupula - std::sqrt(std::max(0.0, r * r - dx * dx));
    cairo_move_to(cr, cx + dx, base);
    cairo_line_to(cr, cx + dx, arriba);
  }
  LineaBordeada(cr, hierro, 2.2, 1.2);
  cairo_arc(cr, cx, centroCupula, r, kPi, 2 * kPi);
  cairo_move_to(cr, cx, techo);
  cairo_line_to(cr, cx, techo - 5);
  LineaBordeada(cr, hierro, 2.8, 1.2);
  cairo_arc(cr, cx, techo - 6, 3.5, 0, 2 * kPi);
  Volumen(cr, hierro, 1.6);
  Redondeado(cr, cx - r - 5, base - 3, w + 10, 9, 4);
  Volumen(cr, Hex(0x5A4A6E), 2);
}

void IdeaGrumbolt(TForja& forja) {
  TLienzo l(170, 111);
  cairo_t* cr = l.Cr();
  // The thought cloud, its little puffs trailing down to the villain on the right.
  const double puffs[][3] = {{138, 93, 7}, {152, 102, 5}, {162, 107, 3.5}};
  for (const auto& p : puffs) {
    cairo_arc(cr, p[0], p[1], p[2], 0, 2 * kPi);
    Volumen(cr, kBlanco, 2);
  }
  Nube(cr, 77, 57, 51, 40, 5);
  Silueta(cr, 2.5);
  Degradado(cr, kBlanco, Hex(0xE6E0FF), 5, 86, 0);
  Jaula(cr, 74, 17, 80, 70);
  // A spark of a wicked idea.
  Estrella(cr, 134, 26, 9, 3.5, 4, 0.3);
  Volumen(cr, Hex(0xFFD23A), 1.6);
  forja.Imagen({kArchivoIntro}, "idea_grumbolt.png", l.Superficie());
}

struct TCartel {
  const char* Linea1;
  const char* Linea2;
  std::uint32_t Color;
};

void Banda(cairo_t* cr, double y, const TCartel& c) {
  const TColor cinta = Hex(c.Color);
  // Folded ends behind the ribbon, then its body.
  for (int lado = -1; lado <= 1; lado += 2) {
    const double x = 275 + lado * 232;
    cairo_move_to(cr, x, y + 14);
    cairo_line_to(cr, x + lado * 38, y + 16);
    cairo_line_to(cr, x + lado * 24, y + 40);
    cairo_line_to(cr, x + lado * 38, y + 66);
    cairo_line_to(cr, x, y + 64);
    cairo_close_path(cr);
    Volumen(cr, Oscuro(cinta, 0.25), 3);
  }
  cairo_move_to(cr, 45, y + 8);
  cairo_curve_to(cr, 180, y + 1, 370, y + 1, 505, y + 8);
  cairo_line_to(cr, 505, y + 70);
  cairo_curve_to(cr, 370, y + 63, 180, y + 63, 45, y + 70);
  cairo_close_path(cr);
  Volumen(cr, cinta, 45, y + 2, 460, 68, 3);
  Brillo(cr, 70, y + 5, 410, 18, 0.4);
  for (double sx : {68.0, 482.0}) {
    Estrella(cr, sx, y + 38, 10, 4.5, 5);
    Volumen(cr, Hex(0xFFE03A), 2);
  }
  TEstilo e;
  e.Tamano = 31;
  e.Arriba = kBlanco;
  e.Abajo = Hex(0xFFF0B0);
  e.Grosor = 3;
  e.Sombra = 2;
  Texto(cr, c.Linea1, 275, y + 25, e, 380);
  e.Letra = TLetra::Texto;
  e.Tamano = 16;
  e.Grosor = 2.2;
  e.Sombra = 0;
  e.Abajo = kBlanco;
  Texto(cr, c.Linea2, 275, y + 53, e, 380);
}

void Finales(TForja& forja) {
  const TCartel carteles[4] = {
      {"Hooray! Grumbolt is beaten!", "All your little friends are free.", 0xF2902A},
      {"Home at last!", "Thank you for playing Tobolino Adventures!", 0xE8457A},
      {"¡Hurra! ¡Grumbolt ha perdido!", "Todos tus amiguitos son libres.", 0xF2902A},
      {"¡Por fin en casa!", "¡Gracias por jugar a Tobolino Adventures!", 0xE8457A}};
  TLienzo l(550, 316);
  for (int banda = 0; banda < 4; ++banda) {
    cairo_save(l.Cr());
    cairo_rectangle(l.Cr(), 0, banda * 79, 550, 79);
    cairo_clip(l.Cr());
    Banda(l.Cr(), banda * 79, carteles[banda]);
    cairo_restore(l.Cr());
  }
  forja.Imagen({kArchivoFinal}, "finales.png", l.Superficie());
}

void GameOver(TForja& forja) {
  TLienzo l(640, 480);
  cairo_t* cr = l.Cr();
  Cielo(cr, 640, 330, Hex(0x141A3E), Hex(0x5A4A8A));
  for (int i = 0; i < 50; ++i) {
    const double x = std::fmod(i * 193.1 + 17, 640), y = std::fmod(i * 71.9 + i * i * 0.5, 260);
    Estrella(cr, x, y, 2.4, 0.8, 4);
    Plano(cr, ConAlfa(kBlanco, 0.3 + std::fmod(i * 0.17, 0.5)));
  }
  // A pale moon half hidden by a grey cloud.
  cairo_arc(cr, 548, 222, 30, 0, 2 * kPi);
  Volumen(cr, Hex(0xE8E4D0), 3);
  Nube(cr, 572, 248, 54, 22, 4);
  Silueta(cr, 2);
  Degradado(cr, Hex(0x8A8AA8), Hex(0x5A5A7A), 226, 270, 0);
  // The night sea and the island, the heroine sitting alone under her own rain cloud.
  cairo_rectangle(cr, 0, 330, 640, 150);
  Degradado(cr, Hex(0x2A3A7A), Hex(0x0E1436), 330, 480, 0);
  for (int i = 0; i < 24; ++i) {
    const double x = std::fmod(i * 131.0, 640), y = 345 + std::fmod(i * 37.0, 125);
    cairo_move_to(cr, x - 8, y);
    cairo_curve_to(cr, x - 3, y - 3, x + 3, y - 3, x + 8, y);
    Linea(cr, ConAlfa(Hex(0x8AA0FF), 0.35), 1.5);
  }
  // The island in the night's colours: drawn as a group, then tinted through its own shape.
  Velado(cr, Hex(0x1A1040, 0.5), [cr] {
    Isla(cr, 320, 398, 210, 40);
    Palmera(cr, 170, 385, 120, -0.3);
  });
  Sombra(cr, 320, 380, 48, 8, 0.4);
  TPose pose;
  pose.Gesto = TGesto::Triste;
  pose.Mirada = -0.2;
  PintarHeroina(cr, 320, 382, 92, pose);
  Nube(cr, 325, 215, 52, 24, 4);
  Silueta(cr, 2);
  Degradado(cr, Hex(0x9A9AB8), Hex(0x6A6A8A), 191, 239, 0);
  for (int i = 0; i < 7; ++i) {
    const double x = 290 + i * 11, y = 244 + (i % 3) * 8;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - 3, y + 10);
    Linea(cr, Hex(0x8FD8FF, 0.8), 2.2);
  }
  TEstilo e;
  e.Tamano = 104;
  e.Arriba = Hex(0xD8C8FF);
  e.Abajo = Hex(0x7A5AD8);
  e.Grosor = 6;
  e.Sombra = 6;
  e.Espaciado = 4;
  Texto(cr, "GAME OVER", 320, 110, e, 560);
  forja.Imagen({kArchivoGameOver}, "gameover.png", l.Superficie());
}
}  // namespace

void ForjarEscenas(TForja& forja) {
  IdeaGrumbolt(forja);
  Finales(forja);
  GameOver(forja);
}

}  // namespace interfaz
