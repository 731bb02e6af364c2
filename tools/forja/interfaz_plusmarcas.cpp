// The records' small letters (digits, signs and four icons) and the panel they are shown on, for
// the world map and the pause panel.
#include <numbers>
#include <string>

#include "catalogo/hojas.h"
#include "tools/forja/interfaz.h"

namespace interfaz {

using namespace lienzo;

namespace {
constexpr double kPi = std::numbers::pi;
constexpr THoja kLetras = Hoja("plusmarcas.png");
constexpr THoja kPanel = Hoja("panel_plusmarcas.png");

TEstilo EstiloLetras() {
  TEstilo e;
  e.Letra = TLetra::Texto;
  e.Tamano = 19;
  e.Arriba = kBlanco;
  e.Abajo = Hex(0xFFE27A);
  e.Grosor = 2;
  e.Sombra = 1;
  return e;
}

// A stopwatch: the face, the crown button and one hand.
void Cronometro(cairo_t* cr, double cx, double cy, double r) {
  cairo_rectangle(cr, cx - 2.5, cy - r - 4, 5, 4);
  Volumen(cr, Hex(0xB8C4D8), 1.2);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  Volumen(cr, Hex(0xF4F8FF), 1.8);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + r * 0.45, cy - r * 0.6);
  Linea(cr, Hex(0xE8402A), 1.8);
}

void Corona(cairo_t* cr, double cx, double cy, double r) {
  cairo_move_to(cr, cx - r, cy + r * 0.7);
  cairo_line_to(cr, cx - r, cy - r * 0.5);
  cairo_line_to(cr, cx - r * 0.5, cy);
  cairo_line_to(cr, cx, cy - r * 0.8);
  cairo_line_to(cr, cx + r * 0.5, cy);
  cairo_line_to(cr, cx + r, cy - r * 0.5);
  cairo_line_to(cr, cx + r, cy + r * 0.7);
  cairo_close_path(cr);
  Volumen(cr, Hex(0xFFCC2E), 1.6);
}

void Letras(TForja& forja) {
  TLienzo l(kLetras.Ancho, kLetras.Alto);
  cairo_t* cr = l.Cr();
  const double w = kLetras.AnchoFrame, cy = kLetras.AltoFrame / 2.0;
  const std::string signos[] = {"0", "1", "2", "3", "4", "5", "6",
                                "7", "8", "9", ":", ".", "/", "-"};
  for (int i = 0; i < 14; ++i) {
    // The ink box is centred: the point goes down to the digits' foot.
    const double y = signos[i] == "." ? cy + 6 : cy;
    Texto(cr, signos[i], i * w + w / 2, y, EstiloLetras(), w - 2);
  }
  Cronometro(cr, 14 * w + w / 2, cy + 2, 8.5);
  Fresa(cr, 15 * w + w / 2, cy, 22);
  Visto(cr, 16 * w + w / 2, cy, 9.5);
  Corona(cr, 17 * w + w / 2, cy + 1, 10);
  forja.Imagen({kArchivoMapa, kArchivoJuego}, std::string(kLetras.Miembro), l.Superficie());
}

void Panel(TForja& forja) {
  TLienzo l(kPanel.Ancho, kPanel.Alto);
  cairo_t* cr = l.Cr();
  Redondeado(cr, 2, 2, kPanel.Ancho - 4, kPanel.Alto - 4, 14);
  Degradado(cr, Hex(0x2A1A40, 0.88), Hex(0x120A20, 0.88), 2, kPanel.Alto - 2, 0);
  Redondeado(cr, 2, 2, kPanel.Ancho - 4, kPanel.Alto - 4, 14);
  Linea(cr, Hex(0xFFE27A, 0.9), 2);
  forja.Imagen({kArchivoMapa, kArchivoJuego}, std::string(kPanel.Miembro), l.Superficie());
}
}  // namespace

void ForjarPlusmarcas(TForja& forja) {
  Letras(forja);
  Panel(forja);
}

}  // namespace interfaz
