// What every playable level holds, read from the loaded grid: one key, one door with room for the
// open door's picture, the friend's cage on the door's screen, and on every screen a start marker
// standing on safe ground. Owns nothing.
#pragma once

#include <string>
#include <vector>

// The faults of the loaded level, one sentence each; empty when it keeps every rule.
std::vector<std::string> FaltasDelNivel();

struct TResumenNivel {
  int Pantallas = 0;
  int Fresas = 0;
};
TResumenNivel ResumirNivel();

// The loaded level holds the boss (won by the fight, not at a door).
bool TieneJefe();

struct TMarcaInicio {
  int Pantalla, Columna, Fila;
};
// The start markers of the loaded level, screen by screen in scan order.
std::vector<TMarcaInicio> MarcasDeInicio();
// The screen of the first cell holding `codigo`; 0 when none does.
int PantallaDe(int codigo);
