// The round menu buttons, the Play button, at rest and lit under the pointer.
#include <numbers>

#include "tools/forja/interfaz.h"

namespace interfaz {

using namespace lienzo;

namespace {
constexpr double kPi = std::numbers::pi;

// Gives each button kind its base hue. The white fallback is reached only for a value outside the
// three enumerators.
TColor ColorBoton(TBoton boton) {
  switch (boton) {
    case TBoton::Salir:
      return Hex(0xF2464A);
    case TBoton::Opciones:
      return Hex(0x3E9BFF);
    case TBoton::Volver:
      return Hex(0xFF9A1F);
  }
  return kBlanco;
}

// At rest a button is calmer: greyer and a little darker.
TColor Reposo(const TColor& c) {
  // Blends 30% toward a grey-violet and then darkens by 0.08. This is the tone a button shows when
  // the pointer is away.
  return Oscuro(Mezcla(c, Hex(0x8C8CA0), 0.3), 0.08);
}

// A radial glow: pale opaque yellow at r0, half-faded at the midpoint, fully transparent at r1. It
// fills the whole r1 disc, and the pattern is freed after the fill.
void Resplandor(cairo_t* cr, double cx, double cy, double r0, double r1) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.97, 0.5, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.88, 0.3, 0.75);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.85, 0.2, 0);
  cairo_arc(cr, cx, cy, r1, 0, 2 * kPi);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// A four-pointed sparkle whose inner radius is 30% of r.
void Chispa(cairo_t* cr, double cx, double cy, double r) {
  Estrella(cr, cx, cy, r, r * 0.3, 4);
  Volumen(cr, Hex(0xFFF4A0), 1.2);
}

// The pill that the Play button is made of, (x, y, w, h) with round ends.
void Pildora(cairo_t* cr, double x, double y, double w, double h) {
  Redondeado(cr, x, y, w, h, h / 2);
}
}  // namespace

void PintarBoton(cairo_t* cr, TBoton boton, double x, double y, bool encendido) {
  // The centre of the 88 x 73 box. The 31-radius rim spans y+4 to y+66, and the shadow at y+67
  // sits just under it.
  const double cx = x + 44, cy = y + 35;
  const TColor base = encendido ? Claro(ColorBoton(boton), 0.12) : Reposo(ColorBoton(boton));
  Sombra(cr, cx, y + 67, 27, 5, 0.35);
  // The glow is painted before the rim, which covers it out to radius 31, so only its 31..37 band
  // shows as a halo.
  if (encendido) Resplandor(cr, cx, cy, 26, 37);
  cairo_arc(cr, cx, cy, 31, 0, 2 * kPi);
  Volumen(cr, Oscuro(base, 0.25), cx - 31, cy - 31, 62, 62, 3);
  // The 25-radius face sits 1.5 lower than the rim, leaving a thicker lower lip. Each icon below
  // uses the same +1.5 so it lands on the face.
  cairo_arc(cr, cx, cy + 1.5, 25, 0, 2 * kPi);
  Volumen(cr, base, cx - 25, cy - 24, 50, 50, 2);
  Brillo(cr, cx - 17, cy - 25, 34, 17, encendido ? 0.7 : 0.45);
  switch (boton) {
    case TBoton::Salir:
      IconoSalir(cr, cx, cy + 1.5, 31);
      break;
    case TBoton::Opciones:
      IconoEngranaje(cr, cx, cy + 1.5, 32);
      break;
    case TBoton::Volver:
      IconoVolver(cr, cx, cy + 1.5, 31);
      break;
  }
  if (encendido) {
    Chispa(cr, x + 10, y + 11, 6);
    Chispa(cr, x + 79, y + 60, 5);
  }
}

void PintarBotonJugar(cairo_t* cr, double x, double y, bool encendido) {
  const TColor verde = encendido ? Hex(0x52D63A) : Reposo(Hex(0x3CBD3A));
  Sombra(cr, x + 122, y + 68, 110, 6, 0.35);
  if (encendido) {
    cairo_save(cr);
    // Scales the round glow 3.7 times across, about the pill's centre (x+6+116.5). Its outer
    // radius then reaches about 137 sideways against the pill's 116.5 half-width.
    cairo_translate(cr, x + 122.5, y + 36);
    cairo_scale(cr, 3.7, 1);
    Resplandor(cr, 0, 0, 26, 37);
    cairo_restore(cr);
  }
  // The outer pill is 233 x 62. The face inside it is inset 6 at each side and 4 at the top,
  // ending at y+61, so a 6-unit lip shows below.
  Pildora(cr, x + 6, y + 5, 233, 62);
  Volumen(cr, Oscuro(verde, 0.28), x + 6, y + 5, 233, 62, 3);
  Pildora(cr, x + 12, y + 9, 221, 52);
  Volumen(cr, verde, x + 12, y + 9, 221, 52, 2);
  Brillo(cr, x + 30, y + 10, 185, 22, encendido ? 0.65 : 0.45);
  // A round badge with the play sign, then the word.
  cairo_arc(cr, x + 44, y + 35, 20, 0, 2 * kPi);
  Volumen(cr, encendido ? Hex(0xFFCF2E) : Reposo(Hex(0xFFCF2E)), 2.5);
  IconoJugar(cr, x + 46, y + 35, 22);
  TEstilo e;
  e.Tamano = 44;
  e.Arriba = kBlanco;
  e.Abajo = encendido ? Hex(0xFFF2A8) : Hex(0xE2E6D8);
  e.Grosor = 3;
  e.Sombra = 2;
  e.Espaciado = 3;
  Texto(cr, "PLAY", x + 142, y + 35, e, 150);
  if (encendido) {
    Chispa(cr, x + 14, y + 12, 6);
    Chispa(cr, x + 228, y + 60, 6);
    Chispa(cr, x + 210, y + 10, 4);
  }
}

}  // namespace interfaz
