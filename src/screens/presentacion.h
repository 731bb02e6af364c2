// The title screen: the main menu with Play, exit and options buttons, its keys, and the two
// six-digit codes typed on the digit keys. Owns the background sprite (with the shared cursor,
// Play and button sprites, from CargarPresentacion to LiberarPresentacion) and the code entry:
// ClaveTecleada, cleared on every entry, and UltimaTecla, kept for the whole run.
#pragma once

#include <string>

class TSprite;

extern TSprite* Presentacion;
extern std::string ClaveTecleada;  // the last digits typed, at most 6
extern std::string UltimaTecla;    // the digit held at the previous frame, "" when none

inline constexpr const char* kClaveTodasLasFases = "604829";
inline constexpr const char* kClaveVidasInfinitas = "715063";

void IniciarPresentacion();
void CargarPresentacion();
// Click (slot 12) and accepted-code sound (slot 8), when there is sound.
void CargarSonidosPresentacion();
// The title music into slot 1, started looping.
void TocarMusicaPresentacion();
void LiberarPresentacion();
void ActualizarPresentacion();
void DibujarPresentacion();
void LeerClave();
