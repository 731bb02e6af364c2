// The forge's one drawing kit: colours, surfaces, paths, cartoon shading (fill lit from the upper
// left, dark outline, gloss, soft shadow), gradients, sheet cells, recurring shapes (eyes, leaves,
// sparkles, bubbles), deterministic texture noise, and text in the display font or DejaVu Sans laid
// out by Pango with fixed font options (same bytes on every build), flags and small icons. Every
// picture of the content build is drawn through it. Holds no state but Pango's font map.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace lienzo {

struct TColor {
  double R = 0, G = 0, B = 0, A = 1;
};

TColor Hex(std::uint32_t rgb, double alfa = 1.0);
TColor Mezcla(const TColor& a, const TColor& b, double t);  // t = 0 gives a
TColor Claro(const TColor& c, double t);                    // toward white
TColor Oscuro(const TColor& c, double t);                   // toward black
TColor ConAlfa(const TColor& c, double alfa);
// The outline that goes with a fill: a deep, slightly purple shade of it (sprites and tiles).
TColor Borde(const TColor& c);
void Fuente(cairo_t* cr, const TColor& c);

// The dark outline of every shape and letter.
inline constexpr TColor kTinta{0.16, 0.10, 0.20, 1.0};
inline constexpr TColor kBlanco{1, 1, 1, 1};
// Colour-keyed pixels: the game makes them transparent when it decodes a picture.
inline constexpr TColor kMagenta{1, 0, 1, 1};

// A cleared (transparent) ARGB surface and its context.
class TLienzo {
 public:
  TLienzo(int ancho, int alto);
  ~TLienzo();
  TLienzo(const TLienzo&) = delete;
  TLienzo& operator=(const TLienzo&) = delete;
  cairo_t* Cr() const { return cr_; }
  cairo_surface_t* Superficie() const { return s_; }
  int Ancho() const { return ancho_; }
  int Alto() const { return alto_; }
  // Paints another surface with its top-left corner at (x, y).
  void Pegar(cairo_surface_t* otra, double x, double y) const;

 private:
  int ancho_, alto_;
  cairo_surface_t* s_;
  cairo_t* cr_;
};

// A cleared ARGB surface; the caller destroys it.
cairo_surface_t* Superficie(int ancho, int alto);

// Paths, added to the current path.
void Redondeado(cairo_t* cr, double x, double y, double w, double h, double r);
void Elipse(cairo_t* cr, double cx, double cy, double rx, double ry);  // nothing when a radius <= 0
void Circulo(cairo_t* cr, double cx, double cy, double r);
void Triangulo(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2);
void Segmento(cairo_t* cr, double x0, double y0, double x1, double y1);
// An arched opening: straight sides from `fondo` up to `hombro`, a round top reaching `tope`.
void Arco(cairo_t* cr, double x0, double x1, double fondo, double hombro, double tope);
void Estrella(cairo_t* cr, double cx, double cy, double rExterior, double rInterior, int puntas,
              double giro = 0);
// A puffy cloud of `bultos` bumps along an ellipse.
void Nube(cairo_t* cr, double cx, double cy, double rx, double ry, int bultos);

// Painting the current path. Each clears the path unless its name says otherwise.
void Plano(cairo_t* cr, const TColor& c);
void Linea(cairo_t* cr, const TColor& c, double grosor);  // round caps and joins
// A stroke in colour `c` with an ink rim of `borde` pixels on each side.
void LineaBordeada(cairo_t* cr, const TColor& c, double grosor, double borde);
// Two lights from the upper left, then an outline of `grosor` pixels (none when 0). Volumen is the
// bold light of the menu pictures (ink outline); Sombreado the softer one of the sprites and tiles
// (outline in the fill's own Borde). The box (x, y, w, h) fixes the gradient, so that shapes drawn
// in parts look like one; without it the path's extents are used.
void Volumen(cairo_t* cr, const TColor& base, double x, double y, double w, double h, double grosor,
             const TColor& borde = kTinta);
void Volumen(cairo_t* cr, const TColor& base, double grosor, const TColor& borde = kTinta);
void Sombreado(cairo_t* cr, const TColor& base, double grosor, const TColor& borde);
void Sombreado(cairo_t* cr, const TColor& base, double grosor = 1.5);
void SombreadoEn(cairo_t* cr, const TColor& base, double x, double y, double w, double h,
                 double grosor);
// A vertical gradient from `arriba` at y0 to `abajo` at y1, then the outline.
void Degradado(cairo_t* cr, const TColor& arriba, const TColor& abajo, double y0, double y1,
               double grosor, const TColor& borde = kTinta);
// Strokes the outline of the current path's union (2 x grosor wide, so `grosor` shows outside
// once the path is filled) and keeps the path for that fill: shapes made of overlapping parts.
void Silueta(cairo_t* cr, double grosor, const TColor& borde = kTinta);
// Paints the whole surface with a radial gradient from `dentro` (circle 0) to `fuera` (circle 1).
void FondoRadial(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                 const TColor& dentro, const TColor& fuera);
// A glossy highlight across the top of the box: a soft white ellipse.
void Brillo(cairo_t* cr, double x, double y, double w, double h, double alfa = 0.55);
// A soft shadow on the ground.
void Sombra(cairo_t* cr, double cx, double cy, double rx, double ry, double alfa = 0.3);

// Runs `pintar` into a group and lays it down veiled by `velo` (haze, night).
template <typename F>
void Velado(cairo_t* cr, const TColor& velo, F pintar) {
  cairo_push_group(cr);
  pintar();
  cairo_pattern_t* grupo = cairo_pop_group(cr);
  cairo_set_source(cr, grupo);
  cairo_paint(cr);
  Fuente(cr, velo);
  cairo_mask(cr, grupo);
  cairo_pattern_destroy(grupo);
}

// Shapes that recur: an eye with its pupil looking along (mx, my) in -1..1 and a highlight; a
// closed eye (an arc, happy when `feliz`); a soft blush; a four-pointed sparkle.
void Ojo(cairo_t* cr, double cx, double cy, double rx, double ry, double mx, double my,
         const TColor& iris);
void OjoCerrado(cairo_t* cr, double cx, double cy, double r, bool feliz, double grosor);
void Rubor(cairo_t* cr, double cx, double cy, double rx, double ry, const TColor& c);
void Destello(cairo_t* cr, double cx, double cy, double r, const TColor& c);
// A leaf from (x, y) along `angulo`, pointed at both ends, with its middle vein.
void Hoja(cairo_t* cr, double x, double y, double angulo, double largo, const TColor& c,
          const TColor& borde);
// A soap bubble: clear in the middle, tinted toward the rim (alphas at the centre and the rim),
// with a bright arc of light at the upper left.
void Pompa(cairo_t* cr, double cx, double cy, double r, double alfaCentro, double alfaBorde,
           const TColor& contorno);

// Cell (x, y, w, h) of a sheet: saves the state, clips to the cell less `margen` pixels at the
// sides and the top, and moves the origin to the cell; `espejo` mirrors it left to right.
void AbrirCelda(cairo_t* cr, int x, int y, int w, int h, bool espejo, double margen = 1);
void CerrarCelda(cairo_t* cr);

// Deterministic values in [0, 1) for textures: the same (semilla, i) always gives the same value.
double Azar01(std::uint32_t semilla, std::uint32_t i);

// Text. Titulo is the rounded display face (Dosis ExtraBold), Texto is DejaVu Sans Bold.
enum class TLetra { Titulo, Texto };
struct TEstilo {
  TLetra Letra = TLetra::Titulo;
  double Tamano = 32;                        // em size in pixels
  TColor Arriba = kBlanco, Abajo = kBlanco;  // fill, top to bottom of the ink box
  TColor Borde = kTinta;
  double Grosor = 0;     // outline width in pixels outside the letters
  double Sombra = 0;     // drop-shadow offset in pixels, down and right
  double Espaciado = 0;  // extra pixels between letters
};
struct TMedida {
  double Ancho = 0, Alto = 0;
};
// Size of the letters' ink, outline excluded.
TMedida Medir(const std::string& texto, const TEstilo& estilo);
// Draws the text with its ink box centred on (cx, cy), shrunk to `anchoMaximo` pixels (outline
// included) when it is wider and that is not 0; returns the size drawn.
TMedida Texto(cairo_t* cr, const std::string& texto, double cx, double cy, TEstilo estilo,
              double anchoMaximo = 0);
// Fails the build when a face is missing, instead of letting fontconfig substitute another.
void ComprobarLetras();

// Flags inside (x, y, w, h), waving a little, with rounded corners and an outline.
void BanderaEspana(cairo_t* cr, double x, double y, double w, double h);
void BanderaReinoUnido(cairo_t* cr, double x, double y, double w, double h);

// Icons drawn white-filled with an ink outline in a square of side `lado` centred on (cx, cy).
void IconoAltavoz(cairo_t* cr, double cx, double cy, double lado);
void IconoVentana(cairo_t* cr, double cx, double cy, double lado);
void IconoPantallaCompleta(cairo_t* cr, double cx, double cy, double lado);
void IconoEngranaje(cairo_t* cr, double cx, double cy, double lado);
void IconoSalir(cairo_t* cr, double cx, double cy, double lado);
void IconoVolver(cairo_t* cr, double cx, double cy, double lado);
void IconoJugar(cairo_t* cr, double cx, double cy, double lado);
void IconoPausa(cairo_t* cr, double cx, double cy, double lado);
// A green round badge of radius r with a white tick.
void Visto(cairo_t* cr, double cx, double cy, double r);

// Items that menus show as symbols, centred on (cx, cy) with height `alto`.
void Llave(cairo_t* cr, double cx, double cy, double alto);
void Fresa(cairo_t* cr, double cx, double cy, double alto);

}  // namespace lienzo
