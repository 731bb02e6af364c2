// The world kit's list of worlds, the background helpers and the forging of every world.
#include "tools/forja/mundo.h"

#include <cmath>
#include <string>

#include "catalogo/mundos.h"

namespace mundo {

using namespace lienzo;

// Each world's file defines its TMundo; a new world adds itself here.
extern const TMundo kTobolinoa, kMarino, kFresinata, kPerenne, kCavernicola, kGrumbolt;

const std::vector<const TMundo*>& Mundos() {
  // This order is the order ForjarMundos forges the worlds in and reports progress for them.
  static const std::vector<const TMundo*> mundos = {&kTobolinoa, &kMarino,      &kFresinata,
                                                    &kPerenne,   &kCavernicola, &kGrumbolt};
  return mundos;
}

void Franja(cairo_t* cr, double y0, double y1, const std::vector<TParada>& paradas) {
  // The pattern spans exactly the band, so a stop's T is its share of the band: T = 0.5 on a band
  // from 0 to 480 lands at 240.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  for (const TParada& parada : paradas) {
    const TColor& c = parada.Color;
    cairo_pattern_add_color_stop_rgba(p, parada.T, c.R, c.G, c.B, c.A);
  }
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 0, y0, kAnchoFondo, y1 - y0);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void NubeSuave(cairo_t* cr, double x, double y, double escala, double alfa, const TColor& sombra) {
  // Each puff is {dx, dy, radius} in units of escala. The lowest, {28, 4, 14}, hangs to y + 18
  // escala, below the base at y + 12; the clip trims it flat.
  const double bultos[6][3] = {{0, 0, 14},  {18, -9, 18}, {40, -5, 15},
                               {58, 2, 11}, {-16, 4, 10}, {28, 4, 14}};
  const double base = y + 12 * escala;
  // The shade first, three pixels lower, then the cloud over it.
  for (int capa = 0; capa < 2; ++capa) {
    const double bajada = capa ? 0 : 3 * escala;
    cairo_save(cr);
    // The clip keeps only what lies above the base line, and it is lowered along with the shade.
    cairo_rectangle(cr, 0, 0, kAnchoFondo, base + bajada);
    cairo_clip(cr);
    for (const auto& b : bultos)
      Circulo(cr, x + b[0] * escala, y + b[1] * escala + bajada, b[2] * escala);
    Redondeado(cr, x - 26 * escala, base - 10 * escala + bajada, 95 * escala, 10 * escala,
               5 * escala);
    Plano(cr, capa ? Hex(0xFFFFFF, alfa) : ConAlfa(sombra, alfa * 0.7));
    cairo_restore(cr);
  }
}

void Destellos(cairo_t* cr, double y0, double y1, double foco, std::uint32_t semilla, int cuantos) {
  for (int i = 0; i < cuantos; ++i) {
    // u^1.6 is never above u, so glints crowd toward y0 (u = 0.5 gives about 0.33); the 4 px
    // margins keep them inside the band.
    const double y = y0 + 4 + std::pow(Azar01(semilla, i), 1.6) * (y1 - y0 - 8);
    const double cerca = (y - y0) / (y1 - y0);
    const bool junto = Azar01(semilla + 1, i) < 0.45;
    // The spread around foco widens with nearness, from 60 px wide at y0 to 320 px at y1.
    const double x = junto ? foco + (Azar01(semilla + 2, i) - 0.5) * (60 + 260 * cerca)
                           : Azar01(semilla + 3, i) * kAnchoFondo;
    const double largo = 4 + 16 * cerca * Azar01(semilla + 4, i);
    cairo_move_to(cr, x - largo / 2, y);
    cairo_line_to(cr, x + largo / 2, y);
    Linea(cr, Hex(0xFFFFFF, junto ? 0.5 : 0.22), 1 + cerca);
  }
}

}  // namespace mundo

void ForjarMundos(TForja& forja, TMuestras& muestras) {
  for (const mundo::TMundo* m : mundo::Mundos()) {
    // Numero indexes kMundos directly, so it must be a valid row; the names are copied into
    // strings before use.
    const TFichaMundo& ficha = kMundos[m->Numero];
    const std::string archivo(ficha.Archivo), miembroFondo(ficha.Fondo),
        miembroPiezas(ficha.Piezas);
    forja.Progreso("world " + std::to_string(m->Numero));
    cairo_surface_t* fondo = m->PintarFondo();
    cairo_surface_t* piezas = mundo::PintarPiezas(*m);
    forja.Imagen({archivo}, miembroFondo, fondo);
    forja.Imagen({archivo}, miembroPiezas, piezas);
    // The same surfaces are kept under their member names; a repeated name would replace the
    // earlier entry.
    muestras[miembroFondo] = fondo;
    muestras[miembroPiezas] = piezas;
  }
}
