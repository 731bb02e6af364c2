// Drawing helpers for the characters, items and worlds: colours, rounded paths, outlined shapes
// with a soft light from the upper left, sheet cells (clipped, optionally mirrored) and a
// deterministic hash for textures. Holds no state.
#pragma once

#include <cairo.h>

#include <cstdint>

struct TColor {
  double R = 0, G = 0, B = 0, A = 1;
};

TColor Hex(std::uint32_t rgb, double alfa = 1.0);
TColor Mezcla(const TColor& a, const TColor& b, double t);  // t = 0 gives a
TColor Claro(const TColor& c, double t);                    // toward white
TColor Oscuro(const TColor& c, double t);                   // toward black
TColor ConAlfa(const TColor& c, double alfa);
// The outline colour that goes with a fill: a deep, slightly purple shade of it.
TColor Borde(const TColor& c);
void Fuente(cairo_t* cr, const TColor& c);

// A cleared ARGB surface; the caller destroys it.
cairo_surface_t* Superficie(int ancho, int alto);

// Paths (added to the current path).
void Elipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Circulo(cairo_t* cr, double cx, double cy, double r);
void Redondeado(cairo_t* cr, double x, double y, double w, double h, double r);
void Triangulo(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2);
void Segmento(cairo_t* cr, double x0, double y0, double x1, double y1);
// An arched opening: straight sides from `fondo` up to `hombro`, a round top reaching `tope`.
void Arco(cairo_t* cr, double x0, double x1, double fondo, double hombro, double tope);

// Fills the current path with `base` lit from the upper left, strokes it with an outline of
// `grosor` pixels (none when 0) and clears the path.
void Sombreado(cairo_t* cr, const TColor& base, double grosor, const TColor& borde);
void Sombreado(cairo_t* cr, const TColor& base, double grosor = 1.5);
// Same light, with the gradient fixed to the box given instead of the path's extents (for shapes
// drawn in parts that must look like one).
void SombreadoEn(cairo_t* cr, const TColor& base, double x, double y, double w, double h,
                 double grosor);
// A vertical gradient from `arriba` to `abajo` between y0 and y1, outline as above.
void Degradado(cairo_t* cr, const TColor& arriba, const TColor& abajo, double y0, double y1,
               double grosor, const TColor& borde);
void Plano(cairo_t* cr, const TColor& c);                 // fill, clear the path
void Linea(cairo_t* cr, const TColor& c, double grosor);  // round stroke, clear the path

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
