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

// The faults of a boss level, one sentence each: one boss, on the last screen, in a level whose
// screen count keeps him waiting until she arrives; a start marker on safe ground on every screen.
std::vector<std::string> FaltasDelJefe();
// Where the proof of a boss level ends: the level x her centre reaches a little into the boss's
// screen; -1 when the level has no boss.
int MetaDelJefe();

struct TMarcaInicio {
  int Pantalla, Columna, Fila;
};
// The start markers of the loaded level, screen by screen in scan order.
std::vector<TMarcaInicio> MarcasDeInicio();
// The screen of the first cell holding `codigo`; 0 when none does.
int PantallaDe(int codigo);
