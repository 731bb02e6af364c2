// Figures that several pictures show, each drawn by one function for all of them: the heroine
// (her sheet, the menus, the map, the launcher, game over) and the island with its palms (title,
// game over, world 1's horizon). Holds no state.
#pragma once

#include <cairo.h>

#include "tools/forja/lienzo.h"

namespace figuras {

// The heroine: a round pink-orange creature with big eyes, a leaf sprout and little red feet.
enum class TGesto {
  Contenta,
  Triste,     // heavy lids, a tear, a downturned mouth
  Asombrada,  // small pupils, a round open mouth
  Alegre,     // eyes shut in a smile, mouth wide open
};
enum class TBrazos { Abajo, Saludo, Arriba };  // Saludo: the right arm waves
struct TPose {
  double Mirada = 0;    // -1 looks left, 0 at the viewer, 1 right
  double Paso = 0;      // -1..1: how far the feet are apart, the facing foot forward when > 0
  double Braceo = 0;    // -1..1: the arms swing with the steps
  double Bote = 0;      // pixels the body is lifted off the feet
  double Alzado = 0;    // pixels both feet are lifted (a jump)
  double Agachada = 0;  // 0 standing .. 1 crouched: flatter and wider, arms tucked in
  TGesto Gesto = TGesto::Contenta;
  TBrazos Brazos = TBrazos::Abajo;
  bool SoloParpados = false;  // only the closed lids over the eyes of this pose (the blink)
  double Trazo = 0;           // outline width in pixels; 0 picks one for the size
};
inline const lienzo::TColor kPielHeroina = lienzo::Hex(0xFF9470);
// Drawn standing with her feet on y = suelo, `alto` pixels tall (sprout excluded).
void PintarHeroina(cairo_t* cr, double cx, double suelo, double alto, const TPose& pose);

// The island: a foam ring on the water, a sandy beach and a grassy top.
void Isla(cairo_t* cr, double cx, double cy, double rx, double ry);
// A palm with its foot at (x, suelo), `alto` pixels high, its crown leaning by `inclinacion`.
void Palmera(cairo_t* cr, double x, double suelo, double alto, double inclinacion);

}  // namespace figuras
