// Settings ("tobolino.ini": language, full screen, volume) and progress ("config.dat": the
// highest level completed). Owns Idioma, Volumen, FasesSuperadas and FaseActual, alive for the
// whole run. Both files are written atomically.
#pragma once

#include <cstdint>
#include <string>

extern std::string Idioma;  // "I" English, "E" Spanish
extern int Volumen;         // 0..8 through the options screen
extern int FasesSuperadas;  // 0..30
extern int FaseActual;      // 1..30

void LeerConfiguracion();
void GuardarConfiguracion();
void LeerProgreso();
void GuardarProgreso();
std::uint32_t NumeroEquipo();
