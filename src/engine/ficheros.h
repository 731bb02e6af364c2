// Small files the game keeps between runs: whole-file reads, atomic replacement, and the folder
// where such files live. Owns no state.
#pragma once

#include <optional>
#include <string>

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> LeerFicheroEntero(const std::string& ruta);

// Replaces `ruta` with `contenido` so that a crash at any moment leaves either the old file or
// the new one: a temporary file in the same folder, flushed to disk, then renamed over it.
bool EscribirFicheroAtomico(const std::string& ruta, const std::string& contenido);

// The temporary file that EscribirFicheroAtomico writes before the rename.
std::string RutaTemporal(const std::string& ruta);
// Removes the temporary file that a write of `ruta` cut short (a crash, a kill) left behind.
void BorrarTemporal(const std::string& ruta);

// Whether the process may create files in `carpeta`.
bool CarpetaEscribible(const std::string& carpeta);

// $XDG_CONFIG_HOME/tobolino/ (default ~/.config/tobolino/), ending with '/'; empty when neither
// variable gives an absolute path. The folder is not created here.
std::string CarpetaConfiguracionUsuario();
