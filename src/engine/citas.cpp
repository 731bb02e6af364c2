/*
 * Makes text read from files fit for messages: bytes below 32 and byte 127 become \xHH.
 * CitarNombre also quotes a name and cuts it at 64 bytes.
 */
#include "engine/citas.h"

#include <cstdio>

std::string SinControles(std::string_view texto) {
  std::string r;
  for (const char c : texto) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 32 && b != 127) {
      r += c;
      continue;
    }
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02X", b);
    r += hex;
  }
  return r;
}

std::string CitarNombre(std::string_view nombre) {
  constexpr std::size_t kMaxCitado = 64;  // bytes of the name shown
  // A 100-byte name shows its first 64 bytes, then ... and (100 bytes).
  if (nombre.size() <= kMaxCitado) return "\"" + SinControles(nombre) + "\"";
  return "\"" + SinControles(nombre.substr(0, kMaxCitado)) + "...\" (" +
         std::to_string(nombre.size()) + " bytes)";
}
