// The game's icon for the desktop's menus and windows: PNG pictures at the sizes icon themes
// keep, and one SVG for any other size, all in iconos/ of the game folder.
#include <cairo-svg.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "tools/forja/interfaz.h"

namespace interfaz {

using namespace lienzo;

namespace {
// Drawn afresh at each size, so that outlines keep at least a pixel on the small ones.
void PintarIcono(cairo_t* cr, double lado) {
  const double m = lado * 0.03, w = lado - 2 * m, radio = w * 0.22;
  const double g = std::max(1.0, lado / 80);
  cairo_save(cr);
  Redondeado(cr, m, m, w, w, radio);
  cairo_clip(cr);
  Cielo(cr, lado, lado, Hex(0x3FA9F5), Hex(0xBDEBFF));
  Elipse(cr, lado * 0.2, lado * 0.2, lado * 0.1, lado * 0.1);
  Volumen(cr, Hex(0xFFE14A), g);
  Elipse(cr, lado * 0.5, lado * 1.05, lado * 0.8, lado * 0.3);
  Volumen(cr, Hex(0x6BD34A), g * 1.5);
  cairo_restore(cr);
  Redondeado(cr, m + g, m + g, w - 2 * g, w - 2 * g, radio - g);
  Linea(cr, kTinta, g * 2);
  TPose pose;
  pose.Brazos = TBrazos::Saludo;
  pose.Mirada = 0.25;
  PintarHeroina(cr, lado * 0.48, lado * 0.9, lado * 0.66, pose);
}

cairo_status_t AVector(void* destino, const unsigned char* datos, unsigned int n) {
  auto* v = static_cast<std::vector<std::uint8_t>*>(destino);
  v->insert(v->end(), datos, datos + n);
  return CAIRO_STATUS_SUCCESS;
}
}  // namespace

void ForjarIconos(TForja& forja) {
  for (const int lado : kLadosIcono) {
    TLienzo l(lado, lado);
    PintarIcono(l.Cr(), lado);
    forja.Fichero("iconos\\tobolino_" + std::to_string(lado) + ".png",
                  CodificarPNG(l.Superficie()));
  }
  std::vector<std::uint8_t> svg;
  cairo_surface_t* s = cairo_svg_surface_create_for_stream(AVector, &svg, 256, 256);
  cairo_svg_surface_restrict_to_version(s, CAIRO_SVG_VERSION_1_1);
  cairo_svg_surface_set_document_unit(s, CAIRO_SVG_UNIT_PX);
  cairo_t* cr = cairo_create(s);
  PintarIcono(cr, 256);
  cairo_destroy(cr);
  cairo_surface_finish(s);
  const bool bien = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  if (!bien) {
    std::fputs("forja: cairo cannot write the SVG icon\n", stderr);
    std::exit(1);
  }
  forja.Fichero("iconos\\tobolino.svg", std::move(svg));
}

}  // namespace interfaz
