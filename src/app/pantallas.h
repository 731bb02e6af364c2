// Screen manager: the dispatch of the frame's update and draw to the current screen, and the
// change of screen once the curtain (nivel/telon.h) covers the picture. Owns the dispatch table.
#pragma once

#include "nivel/telon.h"

void ActualizarPantalla();
void DibujarPantalla();
void CambiarPantalla();
void DibujarTelon();

// What the manager dispatches to for one screen code; either may be empty.
struct TFuncionesPantalla {
  void (*Actualizar)();
  void (*Dibujar)();
};
// Replaces the functions of a screen code 0..8 (tests); returns the previous ones.
TFuncionesPantalla SustituirPantalla(int codigo, TFuncionesPantalla funciones);

// Runs the steps of transition `destino` (transiciones.cpp), under the covering curtain.
void EjecutarTransicion(int destino);
