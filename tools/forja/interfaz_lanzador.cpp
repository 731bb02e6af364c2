// The launcher window's pictures, as plain PNG files in lanzador/ beside the game.
#include "tools/forja/interfaz.h"

namespace interfaz {

using namespace lienzo;

namespace {
// Each launcher picture is written as its own PNG file named "lanzador\" plus the given name,
// encoded from the canvas.
void Guardar(TForja& forja, const std::string& nombre, const TLienzo& l) {
  forja.Fichero("lanzador\\" + nombre, CodificarPNG(l.Superficie()));
}

// On the window's black background.
void Logo(TForja& forja) {
  TLienzo l(317, 87);
  cairo_t* cr = l.Cr();
  // The whole canvas is painted opaque black first, so the logo has no transparent pixels.
  Fuente(cr, {0, 0, 0, 1});
  cairo_paint(cr);
  TPose pose;
  pose.Brazos = TBrazos::Saludo;
  pose.Mirada = 0.3;
  PintarHeroina(cr, 40, 82, 62, pose);
  TEstilo e;
  e.Tamano = 60;
  e.Arriba = Hex(0xFFF27A);
  e.Abajo = Hex(0xFF8A1E);
  e.Grosor = 3.5;
  e.Borde = Hex(0x3A1A10);
  // Both lines are centred on x 196 with the same 226 cap, so the title and the subtitle stack
  // over each other to the right of the heroine.
  Texto(cr, "Tobolino", 196, 31, e, 226);
  // The same style is reused, so the second line keeps every field not changed here; Espaciado
  // applies only to this line.
  e.Tamano = 27;
  e.Arriba = kBlanco;
  e.Abajo = Hex(0xFFD0E0);
  e.Grosor = 3;
  e.Borde = Hex(0xC2305A);
  e.Espaciado = 2;
  Texto(cr, "Adventures", 196, 70, e, 226);
  Guardar(forja, "logo.png", l);
}

void BarraTitulo(TForja& forja) {
  TLienzo l(68, 40);
  cairo_t* cr = l.Cr();
  cairo_rectangle(cr, 0, 0, 68, 40);
  Degradado(cr, Hex(0xFFA848), Hex(0xE0560A), 0, 40, 0);
  // The top 18 rows get a white wash whose alpha fades from 0.35 to 0.05, a gloss over the orange.
  cairo_rectangle(cr, 0, 0, 68, 18);
  Degradado(cr, Hex(0xFFFFFF, 0.35), Hex(0xFFFFFF, 0.05), 0, 18, 0);
  // The bottom 2 rows get a dark edge line.
  cairo_rectangle(cr, 0, 38, 68, 2);
  Plano(cr, Hex(0xA83A00));
  Guardar(forja, "barra_titulo.png", l);
}

void Pestana(TForja& forja, const std::string& nombre, const TColor& arriba, const TColor& abajo) {
  TLienzo l(100, 61);
  cairo_t* cr = l.Cr();
  cairo_rectangle(cr, 0, 0, 100, 61);
  Degradado(cr, arriba, abajo, 0, 61, 0);
  cairo_rectangle(cr, 0, 0, 100, 2);
  Plano(cr, ConAlfa(kBlanco, 0.35));
  // A divider at each side, so that tabs side by side read as separate.
  cairo_rectangle(cr, 0, 0, 1, 61);
  Plano(cr, ConAlfa(kBlanco, 0.25));
  // The left edge is light and the right edge dark, so where two tabs touch, one tab's dark edge
  // meets the next tab's light edge.
  cairo_rectangle(cr, 99, 0, 1, 61);
  Plano(cr, Hex(0x000000, 0.35));
  Guardar(forja, nombre, l);
}

void Franja(TForja& forja) {
  TLienzo l(28, 16);
  cairo_t* cr = l.Cr();
  cairo_rectangle(cr, 0, 0, 28, 16);
  Degradado(cr, Hex(0x4A4C50), Hex(0x2E3034), 0, 16, 0);
  cairo_rectangle(cr, 0, 0, 28, 1);
  Plano(cr, Hex(0x76787E));
  cairo_rectangle(cr, 0, 15, 28, 1);
  Plano(cr, Hex(0x1A1B1E));
  Guardar(forja, "franja_gris.png", l);
}

// A rounded button with transparent corners; the launcher writes its caption over it.
void Boton(TForja& forja, const std::string& nombre, const TColor& color) {
  TLienzo l(126, 45);
  cairo_t* cr = l.Cr();
  Redondeado(cr, 2, 2, 122, 41, 14);
  // Every shade here comes from the one colour passed in, so each button variant needs only its
  // base colour.
  Degradado(cr, Claro(color, 0.25), Oscuro(color, 0.2), 2, 43, 2, Oscuro(color, 0.55));
  // The gloss covers only the upper part, rows 4 to 21 of 45, and fades downward.
  Redondeado(cr, 5, 4, 116, 17, 9);
  Degradado(cr, Hex(0xFFFFFF, 0.45), Hex(0xFFFFFF, 0.08), 4, 21, 0);
  Guardar(forja, nombre, l);
}
}  // namespace

// Each call writes one separate file; both tabs and both buttons reuse one routine with different
// colours.
void ForjarLanzador(TForja& forja) {
  Logo(forja);
  BarraTitulo(forja);
  Pestana(forja, "pestana_naranja.png", Hex(0xFF9A3A), Hex(0xD8560E));
  Pestana(forja, "pestana_gris.png", Hex(0x9A9A9A), Hex(0x5E5E5E));
  Franja(forja);
  Boton(forja, "boton_verde.png", Hex(0x3CB83A));
  Boton(forja, "boton_naranja.png", Hex(0xFF8A1E));
}

}  // namespace interfaz
