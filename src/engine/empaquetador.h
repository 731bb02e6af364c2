// Writing the game's password-protected archives: members encrypted with AES-256 (WinZip AE-2)
// under the archive password, with fixed timestamps, so the same members give the same bytes.
// Shared by the content build and the tests.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

using TMiembros = std::map<std::string, std::vector<std::uint8_t>>;

// Writes `ruta` (a file path) holding `miembros`; false with `error` set on failure.
bool EscribirArchivoZip(const std::string& ruta, const TMiembros& miembros,
                        const std::string& clave, std::string& error);

// The archive password of this build.
const std::string& ClaveArchivos();
