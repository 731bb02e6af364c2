// Writing the game's password-protected archives: standard ZIP members encrypted with AES-256
// (WinZip AE-2) under the archive password. Timestamps are fixed and each member's salt comes from
// its name and content, so the same members always give the same bytes. Shared by the content
// build and the tests; owns no state.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

using TMiembros = std::map<std::string, std::vector<std::uint8_t>>;

// The whole archive in memory; false with `error` set when it cannot be made (sizes past the
// plain ZIP limits).
bool ConstruirArchivoZip(const TMiembros& miembros, const std::string& clave,
                         std::vector<std::uint8_t>& archivo, std::string& error);

// Writes `ruta` (a file path) holding `miembros`; false with `error` set on failure.
bool EscribirArchivoZip(const std::string& ruta, const TMiembros& miembros,
                        const std::string& clave, std::string& error);

// The archive password of this build.
const std::string& ClaveArchivos();
