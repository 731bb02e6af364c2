// The launcher window shown before the game, drawn with FLTK from the layout of envoltorio.h and
// the bitmaps of the `lanzador/` folder beside the executable. Owns: the FLTK window, its text box
// and the loaded bitmaps, alive only while EjecutarLanzador runs.
#pragma once

#include <string>

// Runs the launcher until it closes; true only when it was closed by Play. The window is gone
// from the screen when this returns. `mapeosMandos`: a gamecontrollerdb.txt for the pads.
bool EjecutarLanzador(const std::string& mapeosMandos = "");

// Folder the launcher reads its bitmaps from, ending with '/'.
std::string CarpetaLanzador();

// A modal alert in the launcher's toolkit, for the messages SDL's own box cannot show; false when
// no display can be opened.
bool MostrarAvisoLanzador(const std::string& texto);
