// Review aid for the character and world pictures, never part of the game: writes each picture
// as a PNG and composes a mock play scene of world 1 from them.
#pragma once

#include <cairo.h>

#include <map>
#include <string>

using TMuestras = std::map<std::string, cairo_surface_t*>;

void EscribirMuestras(const TMuestras& muestras, const std::string& carpeta);
