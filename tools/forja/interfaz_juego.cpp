// The play screen's interface pictures: the pause panel, the digits and the sign, the status
// symbols, the help bubble over the cage and the star of the star burst.
#include <numbers>

#include "tools/forja/interfaz.h"

namespace interfaz {

using namespace lienzo;

namespace {
constexpr double kPi = std::numbers::pi;
constexpr int kAnchoDigito = 32, kAltoDigito = 43;
// Rows of the pause panel: the top of the digits drawn on it, each 43 pixels high.
constexpr double kFilasPausa[3] = {50, 121, 197};

TEstilo EstiloDigitos() {
  TEstilo e;
  e.Tamano = 50;
  e.Arriba = Hex(0xFFF8C0);
  e.Abajo = Hex(0xFF9A1E);
  e.Grosor = 3;
  e.Sombra = 2;
  return e;
}

void Numeros(TForja& forja) {
  TLienzo l(352, kAltoDigito);
  cairo_t* cr = l.Cr();
  for (int d = 0; d < 10; ++d)
    Texto(cr, std::to_string(d), d * kAnchoDigito + 15.5, 21, EstiloDigitos(), kAnchoDigito - 2);
  // Frame 10, the sign between a count and its symbol: a multiplication cross.
  const double cx = 10 * kAnchoDigito + 15, cy = 22, r = 8.5;
  for (int capa = 0; capa < 3; ++capa) {
    const double dx = capa == 0 ? 2 : 0;
    for (int i = -1; i <= 1; i += 2) {
      cairo_move_to(cr, cx - r + dx, cy - i * r + dx);
      cairo_line_to(cr, cx + r + dx, cy + i * r + dx);
    }
    if (capa == 0) Linea(cr, ConAlfa(kTinta, 0.45), 12);
    if (capa == 1) Linea(cr, kTinta, 12);
    if (capa == 2) Linea(cr, Hex(0xFFE27A), 6);
  }
  forja.Imagen({kArchivoJuego}, "numeros.png", l.Superficie());
}

// The three status symbols centred on (cx, cy + ...): lives, keys, strawberries.
void Simbolo(cairo_t* cr, int fila, double cx, double cy) {
  switch (fila) {
    case 0: {
      TPose pose;
      pose.Mirada = 0.3;
      PintarHeroina(cr, cx, cy + 29, 54, pose);
      break;
    }
    case 1:
      Llave(cr, cx, cy, 74);
      break;
    case 2:
      Fresa(cr, cx, cy + 2, 56);
      break;
  }
}

void Simbolos(TForja& forja) {
  TLienzo l(81, 207);
  for (int fila = 0; fila < 3; ++fila) Simbolo(l.Cr(), fila, 40.5, fila * 69 + 34.5);
  forja.Imagen({kArchivoJuego}, "simbolos.png", l.Superficie());
}

void Tecla(cairo_t* cr, double cx, double cy, const std::string& letra) {
  Redondeado(cr, cx - 17, cy - 14, 34, 32, 8);
  Plano(cr, Hex(0x8A8AA0));
  Redondeado(cr, cx - 17, cy - 14, 34, 32, 8);
  Linea(cr, kTinta, 2.5);
  Redondeado(cr, cx - 13, cy - 13, 26, 24, 6);
  Degradado(cr, kBlanco, Hex(0xDADAE8), cy - 13, cy + 11, 1.5);
  TEstilo e;
  e.Letra = TLetra::Texto;
  e.Tamano = 17;
  e.Arriba = e.Abajo = kTinta;
  Texto(cr, letra, cx, cy - 1, e);
}

void Pausa(TForja& forja) {
  TLienzo l(303, 292);
  cairo_t* cr = l.Cr();
  Redondeado(cr, 6, 8, 295, 282, 28);
  Plano(cr, Hex(0x1A0F24, 0.35));
  Redondeado(cr, 2, 2, 295, 282, 28);
  Degradado(cr, Hex(0xFFF8E8), Hex(0xFFE2B8), 2, 284, 4);
  // The header with the pause sign.
  cairo_save(cr);
  Redondeado(cr, 2, 2, 295, 282, 28);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 0, 303, 40);
  Degradado(cr, Hex(0xFF9A4A), Hex(0xF2602E), 0, 40, 0);
  cairo_move_to(cr, 0, 40);
  cairo_line_to(cr, 303, 40);
  Linea(cr, kTinta, 3.5);
  Brillo(cr, 40, 3, 220, 16, 0.4);
  cairo_restore(cr);
  Redondeado(cr, 2, 2, 295, 282, 28);
  Linea(cr, kTinta, 4);
  cairo_arc(cr, 150, 21, 16, 0, 2 * kPi);
  Volumen(cr, Hex(0x3E9BFF), 2.5);
  IconoPausa(cr, 150, 21, 19);
  for (int lado = -1; lado <= 1; lado += 2) {
    Estrella(cr, 150 + lado * 45, 21, 9, 4, 5);
    Volumen(cr, Hex(0xFFD23A), 2);
    Estrella(cr, 150 + lado * 78, 21, 6, 2.7, 5);
    Volumen(cr, Hex(0xFFD23A), 1.6);
  }
  // A slot per row: the digits and the sign go on its left, the symbol on its right.
  for (int fila = 0; fila < 3; ++fila) {
    const double y = kFilasPausa[fila];
    Redondeado(cr, 16, y - 4, 271, 52, 20);
    Degradado(cr, Hex(0xFFEFD2), Hex(0xF7D8A8), y - 4, y + 48, 2.5);
    Redondeado(cr, 50, y - 1, 124, 45, 14);
    Plano(cr, Hex(0xE6BE86, 0.55));
    Simbolo(cr, fila, 232, y + 21.5);
  }
  // The key that resumes play.
  Tecla(cr, 131, 266, "P");
  IconoJugar(cr, 172, 266, 18);
  forja.Imagen({kArchivoJuego}, "pausa.png", l.Superficie());
}

// The speech bubble of row y: one path for the body and the tail that points down to the cage.
void Bocadillo(cairo_t* cr, double y) {
  const double x0 = 3, x1 = 89, y0 = y + 3, y1 = y + 33, r = 13;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x1 - r, y0 + r, r, -kPi / 2, 0);
  cairo_arc(cr, x1 - r, y1 - r, r, 0, kPi / 2);
  cairo_line_to(cr, 55, y1);
  cairo_line_to(cr, 45, y + 45);
  cairo_line_to(cr, 37, y1);
  cairo_arc(cr, x0 + r, y1 - r, r, kPi / 2, kPi);
  cairo_arc(cr, x0 + r, y0 + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void Ayuda(TForja& forja) {
  TLienzo l(92, 140);
  cairo_t* cr = l.Cr();
  const char* textos[] = {"¡Socorro!", "Help!"};
  for (int fila = 0; fila < 2; ++fila) {
    const double y = fila * 70;
    Bocadillo(cr, y);
    Silueta(cr, 2.2);
    Degradado(cr, kBlanco, Hex(0xE4F0FF), y + 3, y + 44, 0);
    TEstilo e;
    e.Tamano = 21;
    e.Arriba = Hex(0xFF5A3A);
    e.Abajo = Hex(0xC81E3A);
    e.Grosor = 1;
    e.Borde = Hex(0x7A1030);
    Texto(cr, textos[fila], 46, y + 18.5, e, 74);
  }
  forja.Imagen({kArchivoJuego}, "ayuda.png", l.Superficie());
}

void EstrellaDestello(TForja& forja) {
  TLienzo l(20, 16);
  cairo_t* cr = l.Cr();
  cairo_translate(cr, 10, 8.6);
  cairo_scale(cr, 1.2, 1);
  Estrella(cr, 0, 0, 7.6, 3.6, 5);
  cairo_identity_matrix(cr);
  Volumen(cr, Hex(0xFFE03A), 1.3);
  forja.Imagen({kArchivoJuego}, "estrella.png", l.Superficie());
}
}  // namespace

void ForjarJuego(TForja& forja) {
  Pausa(forja);
  Numeros(forja);
  Simbolos(forja);
  Ayuda(forja);
  EstrellaDestello(forja);
}

}  // namespace interfaz
