// Settings ("tobolino.ini": language, full screen, volume) and progress ("config.dat": the
// highest level completed). Owns Idioma, Volumen, FasesSuperadas and FaseActual, alive for the
// whole run (PantallaCompleta belongs to the program body). Both files lie in the game folder
// when it is a writable portable one, otherwise (an installed game, a read-only folder) in the
// user's configuration folder, and are replaced atomically. A save that fails is told to the
// player once (the folder it tried) and play goes on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern std::string Idioma;  // "I" English, "E" Spanish
extern int Volumen;         // 0..8 through the options screen; larger values are kept
extern int FasesSuperadas;  // 0..30
extern int FaseActual;      // 1..30

void LeerConfiguracion();
void GuardarConfiguracion();
// Writes only the full-screen value, leaving the others as the file has them.
void GuardarPantallaCompleta();
void LeerProgreso();
void GuardarProgreso();
// Stays the same on one computer: the FNV-1a hash of its machine id, 0 when it has none.
std::uint32_t NumeroEquipo();

// The settings file's whole text ("" when missing), and its atomic replacement; for the modules
// that keep sections of their own in it.
std::string LeerTextoAjustes();
bool EscribirTextoAjustes(const std::string& texto);

// The folder where both files are written, ending with '/'; empty when there is none (an
// installed game whose user has no home: the data folder is the system's).
std::string CarpetaAjustes();
// Both files are read and written only in `carpeta` (ending with '/'); empty restores the normal
// choice. Headless runs use it so that they never touch a player's files.
void DesviarAjustes(const std::string& carpeta);
// FNV-1a of the first of `rutas` holding a non-empty id (surrounding spaces and line ends
// ignored); 0 when none does.
std::uint32_t NumeroEquipoDe(const std::vector<std::string>& rutas);
std::uint32_t Fnv1a(std::string_view texto);
