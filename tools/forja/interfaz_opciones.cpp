// The options screen: its background with the Spanish title, the English title that covers it,
// the selection frames and the volume mark. Only the title has words; the boxes show pictures.
#include <numbers>

#include "tools/forja/interfaz.h"

namespace interfaz {

using namespace lienzo;

namespace {
constexpr double kPi = std::numbers::pi;
// Where the title picture lies on the background, and its size.
constexpr int kTituloX = 107, kTituloY = 29, kTituloAncho = 437, kTituloAlto = 62;
// The four boxes' top-left corners: window, full screen, English, Spanish; each 130 x 117.
constexpr double kCajas[4][2] = {{145, 220}, {370, 220}, {145, 350}, {370, 350}};
constexpr double kCajaAncho = 130, kCajaAlto = 117;

}  // namespace

void CartelOpciones(cairo_t* cr, const std::string& titulo) {
  const double x = kTituloX, y = kTituloY, w = kTituloAncho, h = kTituloAlto;
  Redondeado(cr, x + 2, y + 2, w - 4, h - 4, 22);
  Volumen(cr, Hex(0xFF7A3D), x, y, w, h, 3);
  Redondeado(cr, x + 8, y + 7, w - 16, h - 14, 17);
  Linea(cr, ConAlfa(Hex(0xFFE0B0), 0.7), 2);
  Brillo(cr, x + 30, y + 5, w - 60, 18, 0.45);
  for (double sx : {x + 22.0, x + w - 22}) {
    cairo_arc(cr, sx, y + h / 2, 5, 0, 2 * kPi);
    Volumen(cr, Hex(0xFFD23A), 1.5);
  }
  TEstilo e;
  e.Tamano = 50;
  e.Arriba = Hex(0xFFFBE0);
  e.Abajo = Hex(0xFFD23A);
  e.Grosor = 4;
  e.Sombra = 3;
  e.Espaciado = 2;
  Texto(cr, titulo, x + w / 2, y + h / 2, e, w - 80);
}

void CieloOpciones(cairo_t* cr) {
  Cielo(cr, 640, 480, Hex(0x6FC6FF), Hex(0xD8F3FF));
  // Soft diagonal stripes across the sky.
  cairo_save(cr);
  for (int i = -12; i < 20; ++i) {
    cairo_move_to(cr, i * 60, 0);
    cairo_line_to(cr, i * 60 + 30, 0);
    cairo_line_to(cr, i * 60 + 30 - 480, 480);
    cairo_line_to(cr, i * 60 - 480, 480);
    cairo_close_path(cr);
  }
  Plano(cr, ConAlfa(kBlanco, 0.12));
  cairo_restore(cr);
  NubeSombreada(cr, 55, 130, 60, 30);
  NubeSombreada(cr, 590, 200, 55, 26);
  NubeSombreada(cr, 50, 420, 70, 32);
}

void PanelOpciones(cairo_t* cr, double x, double y, double w, double h) {
  Redondeado(cr, x + 6, y + 6, w, h, 26);
  Plano(cr, Hex(0x1A0F24, 0.25));
  Redondeado(cr, x, y, w, h, 26);
  Degradado(cr, Hex(0xFFF8E8), Hex(0xFFE7C2), y, y + h, 3.5);
  Redondeado(cr, x + 8, y + 8, w - 16, h - 16, 20);
  Linea(cr, Hex(0xF0C98A), 2);
}

namespace {
// Nine steps that grow from quiet to loud, the bar's top at y.
void BarraVolumen(cairo_t* cr, double y, double alto) {
  Redondeado(cr, 204, y, 230, alto, 14);
  Degradado(cr, Hex(0x3B4A7A), Hex(0x24305A), y, y + alto, 2.5);
  for (int k = 0; k < 9; ++k) {
    const double cx = 218 + 25 * k, paso = (8 + 2.6 * k) * alto / 40;
    const TColor c = k < 4 ? Mezcla(Hex(0x58D23A), Hex(0xFFD23A), k / 4.0)
                           : Mezcla(Hex(0xFFD23A), Hex(0xFF5A3A), (k - 4) / 4.0);
    Redondeado(cr, cx - 8, y + alto - 6 - paso, 16, paso, 4);
    Volumen(cr, c, 1.8);
  }
}

void Fondo(cairo_t* cr, const std::string& titulo) {
  CieloOpciones(cr);
  // The panel that holds the controls.
  PanelOpciones(cr, 108, 96, 418, 372);
  CartelOpciones(cr, titulo);

  // Effects above, music below: a speaker and a note, each with its nine steps.
  IconoAltavoz(cr, 170, 127, 34);
  BarraVolumen(cr, 109, 36);
  IconoNota(cr, 168, 170, 40);
  BarraVolumen(cr, 150, 40);
  PintarBotonControles(cr, 547, 300);

  // The four boxes, each with its picture.
  for (const auto& caja : kCajas) {
    const double x = caja[0] + 8, y = caja[1] + 8, w = kCajaAncho - 16, h = kCajaAlto - 16;
    Redondeado(cr, x + 3, y + 4, w, h, 16);
    Plano(cr, Hex(0x1A0F24, 0.2));
    Redondeado(cr, x, y, w, h, 16);
    Degradado(cr, Hex(0xEAF6FF), Hex(0xB9DDFA), y, y + h, 3);
    Brillo(cr, x + 12, y + 3, w - 24, 18, 0.6);
  }
  const double mitad = kCajaAncho / 2, medio = kCajaAlto / 2;
  IconoVentana(cr, kCajas[0][0] + mitad, kCajas[0][1] + medio, 68);
  IconoPantallaCompleta(cr, kCajas[1][0] + mitad, kCajas[1][1] + medio, 68);
  BanderaReinoUnido(cr, kCajas[2][0] + mitad - 40, kCajas[2][1] + medio - 22, 80, 44);
  BanderaEspana(cr, kCajas[3][0] + mitad - 40, kCajas[3][1] + medio - 26, 80, 52);

  PintarBoton(cr, TBoton::Volver, 547, 401, false);
}

// The title picture is drawn in two textures, the second one pixel to the left of where its
// columns lie in the picture; shifting those columns right by one makes the drawn title line up
// with the background underneath.
void TituloIngles(TForja& forja, cairo_surface_t* fondoIngles) {
  TLienzo l(kTituloAncho, kTituloAlto);
  cairo_t* cr = l.Cr();
  cairo_rectangle(cr, 0, 0, 256, kTituloAlto);
  cairo_clip(cr);
  cairo_set_source_surface(cr, fondoIngles, -kTituloX, -kTituloY);
  cairo_paint(cr);
  cairo_reset_clip(cr);
  cairo_rectangle(cr, 256, 0, kTituloAncho - 256, kTituloAlto);
  cairo_clip(cr);
  cairo_set_source_surface(cr, fondoIngles, -kTituloX + 1, -kTituloY);
  cairo_paint(cr);
  forja.Imagen({kArchivoOpciones}, "titulo_options.png", l.Superficie());
}

void Seleccion(TForja& forja) {
  TLienzo l(130, 234);
  cairo_t* cr = l.Cr();
  // Frame 0, the mark: a golden frame round the box and a tick badge.
  Redondeado(cr, 4, 4, 122, 109, 20);
  LineaBordeada(cr, Hex(0xFFC21A), 5.5, 2.25);
  Redondeado(cr, 4, 4, 122, 109, 20);
  cairo_clip(cr);
  Redondeado(cr, 4, 2, 122, 109, 20);
  Linea(cr, ConAlfa(Hex(0xFFF4B0), 0.9), 2);
  cairo_reset_clip(cr);
  Visto(cr, 113, 17, 13);
  // Frame 1, the hover highlight: a soft white glow.
  Redondeado(cr, 6, 117 + 6, 118, 105, 18);
  Plano(cr, ConAlfa(kBlanco, 0.22));
  Redondeado(cr, 5, 117 + 5, 120, 107, 19);
  Linea(cr, ConAlfa(kBlanco, 0.9), 4);
  Redondeado(cr, 2, 117 + 2, 126, 113, 21);
  Linea(cr, ConAlfa(Hex(0xFFF4B0), 0.6), 3);
  forja.Imagen({kArchivoOpciones}, "seleccion.png", l.Superficie());
}

void MarcaVolumen(TForja& forja) {
  TLienzo l(30, 30);
  cairo_t* cr = l.Cr();
  cairo_pattern_t* p = cairo_pattern_create_radial(15, 15, 8, 15, 15, 15);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.97, 0.6, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.4, 0);
  cairo_arc(cr, 15, 15, 15, 0, 2 * kPi);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_arc(cr, 15, 15, 11, 0, 2 * kPi);
  Volumen(cr, kBlanco, 2.5);
  cairo_arc(cr, 15, 15, 6, 0, 2 * kPi);
  Volumen(cr, Hex(0xFF8A1E), 1.5);
  Brillo(cr, 9, 5, 12, 6, 0.8);
  forja.Imagen({kArchivoOpciones}, "radiobutton.png", l.Superficie());
}
}  // namespace

void ForjarOpciones(TForja& forja) {
  TLienzo espanol(640, 480);
  Fondo(espanol.Cr(), "Opciones");
  forja.Imagen({kArchivoOpciones}, "opciones.png", espanol.Superficie());
  TLienzo ingles(640, 480);
  Fondo(ingles.Cr(), "Options");
  TituloIngles(forja, ingles.Superficie());
  Seleccion(forja);
  MarcaVolumen(forja);
  ForjarControles(forja);
}

}  // namespace interfaz
