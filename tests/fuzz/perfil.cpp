// libFuzzer target for the profile (INI) text: any text reads without fault, and the three settings
// written into it as the options screen saves them read back as written, while every other key
// reads as it did before.
#include <cstdint>
#include <optional>
#include <string>

#include "nivel/perfil.h"
#include "tests/fuzz/comun.h"

namespace {
struct TClave {
  const char* Seccion;
  const char* Nombre;
};
// Keys the game never writes, read before and after: the writer must leave them alone.
constexpr TClave kAjenas[] = {{"OPCIONES", "OTRA"}, {"OPCIONES", "IDIOMA2"}, {"OTRA", "IDIOMA"},
                              {"OTRA", "VOLUMEN"},  {"opciones x", "A"},     {"", "IDIOMA"}};
constexpr const char* kSeccion = "OPCIONES";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  if (n < 2) return 0;
  // The first two bytes pick the values to write, the rest is the file as found.
  const std::string idioma = datos[0] & 1 ? "E" : "I";
  const std::string completa = datos[0] & 2 ? "1" : "0";
  const int volumen = static_cast<std::int8_t>(datos[1]);
  const std::string texto(reinterpret_cast<const char*>(datos + 2), n - 2);

  if (const auto v = EnteroPerfil(texto))
    Comprobar(texto.find_first_of("0123456789") != texto.npos);
  std::optional<std::string> antes[std::size(kAjenas)];
  for (std::size_t i = 0; i < std::size(kAjenas); ++i)
    antes[i] = LeerValorPerfil(texto, kAjenas[i].Seccion, kAjenas[i].Nombre);

  std::string escrito = EscribirValorPerfil(texto, kSeccion, "IDIOMA", idioma);
  escrito = EscribirValorPerfil(escrito, kSeccion, "PANTALLA_COMPLETA", completa);
  escrito = EscribirValorPerfil(escrito, kSeccion, "VOLUMEN", std::to_string(volumen));

  Comprobar(LeerValorPerfil(escrito, kSeccion, "IDIOMA") == idioma);
  Comprobar(LeerValorPerfil(escrito, kSeccion, "PANTALLA_COMPLETA") == completa);
  Comprobar(EnteroPerfil(LeerValorPerfil(escrito, kSeccion, "VOLUMEN").value_or("")) == volumen);
  for (std::size_t i = 0; i < std::size(kAjenas); ++i)
    Comprobar(LeerValorPerfil(escrito, kAjenas[i].Seccion, kAjenas[i].Nombre) == antes[i]);
  // Saving the same values again changes nothing.
  Comprobar(EscribirValorPerfil(escrito, kSeccion, "VOLUMEN", std::to_string(volumen)) == escrito);
  return 0;
}
