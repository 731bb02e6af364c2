// Loading a level: its world's pictures, its list file and screen files from the level archive
// "dat\pantallas.dat" into the grid (rejilla.h), its actors, camera and sound effects. Owns the
// loaded level's three text fields, rewritten by each load of a level's first screen. A level whose
// files break the format ends the program with a message naming the level and the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "nivel/rejilla.h"

extern std::string TextosFase[3];

void CargarFase(int fase, bool visitaNueva, bool abrirTelon);
// Reads the screen file that `ruta` names (only the part after its last '\' or ':') into the next
// grid screen.
void CargarPantalla(const std::string& ruta, bool primera);

// The level archive and the name of a level's list file ("f7.fas").
inline constexpr const char* kArchivoNiveles = "dat\\pantallas.dat";
std::string NombreLista(int fase);

// Where level files come from: by default a member of the level archive (a missing archive or
// member ends the program there). Tests hand in their own (nullptr puts the archive back);
// returns the previous reader.
using TLectorNiveles = std::vector<std::uint8_t> (*)(const std::string& miembro);
TLectorNiveles SustituirLectorNiveles(TLectorNiveles lector);
