// Profile (INI) text as the old desktop profile functions read and wrote it: CRLF, LF or CR lines,
// an optional UTF-8 BOM, spaces around '=', ';' comment lines, section and key names in any
// letter case. Works on the text only; owns no state.
#pragma once

#include <optional>
#include <string>

// The value of `clave` in `seccion` (first occurrence), without surrounding spaces or quotes.
std::optional<std::string> LeerValorPerfil(const std::string& texto, const std::string& seccion,
                                           const std::string& clave);

// `texto` with `clave` in `seccion` set to `valor`: the key's line is replaced in place, or the
// key is added at the end of its section, or the section at the end of the text. Every other
// line is kept as it was, in the text's own line endings (CRLF for a new text).
std::string EscribirValorPerfil(const std::string& texto, const std::string& seccion,
                                const std::string& clave, const std::string& valor);

// A leading decimal integer ("12", " -3", "7 ; note"), clamped to the int range; nothing when the
// text does not start with one.
std::optional<int> EnteroPerfil(const std::string& texto);
