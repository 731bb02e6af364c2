// Text drawn at run time (the names of keys and pad buttons) with SDL2_ttf and DejaVu Sans Bold,
// each line a sprite of its own. Owns the open fonts, one per size, alive until CerrarRotulos.
#pragma once

#include <cstdint>
#include <string>

class TSprite;

// One line of `texto` (UTF-8) `tamano` pixels high in colour 0xRRGGBB; with `borde`, a dark
// outline makes light text read on any background. Without the font the sprite is empty.
TSprite* CrearRotulo(const std::string& texto, int tamano, std::uint32_t color, bool borde = true);
void CerrarRotulos();
// Where the font is looked for; tests may point it elsewhere.
void FijarFuenteRotulos(const std::string& ruta);
