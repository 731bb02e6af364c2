// libFuzzer target for the settings and progress files as the game reads and saves them: any
// content read gives values in their ranges, and what the game then saves reads back the same,
// leaving no temporary file behind.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/ficheros.h"
#include "engine/joystick.h"
#include "engine/teclado.h"
#include "nivel/configuracion.h"
#include "nivel/controles.h"
#include "nivel/preferencias.h"
#include "tests/fuzz/comun.h"

// The few pieces of the program that these files touch.
std::string RutaEjecutable;
bool PantallaCompleta = false;
void MarcarSuperado(int fase) {
  if (fase < 1 || fase > 30) __builtin_trap();
}
// The controls name SDL's keycodes and read the input objects, which no file reaches.
TTeclado* Teclado = nullptr;
TJoystick* Joystick = nullptr;
bool TTeclado::Pulsada(std::int32_t) const {
  return false;
}
namespace CodigoTecla {
const std::int32_t Izquierda = 1073741904, Derecha = 1073741903, Abajo = 1073741905, Espacio = 32,
                   ControlIzquierdo = 1073742048, Z = 'z', Intro = 13, P = 'p', Escape = 27,
                   F4 = 1073741885, F11 = 1073741892, AltIzquierdo = 1073742050;
}

namespace {
void Escribir(const std::string& nombre, std::string_view contenido) {
  std::FILE* f = std::fopen((CarpetaPropia() + nombre).c_str(), "wb");
  if (!f) std::abort();
  std::fwrite(contenido.data(), 1, contenido.size(), f);
  std::fclose(f);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  if (n < 3) return 0;
  DesviarAjustes(CarpetaPropia());
  // Three bytes of values to save, then the settings file, a zero byte, and the progress file.
  const std::string_view resto(reinterpret_cast<const char*>(datos + 3), n - 3);
  const std::size_t corte = std::min(resto.find('\0'), resto.size());
  const std::string_view ini = resto.substr(0, corte);
  Escribir("tobolino.ini", ini);
  Escribir("config.dat", resto.substr(std::min(corte + 1, resto.size())));

  LeerConfiguracion();
  Comprobar(Idioma == "I" || Idioma == "E");
  // Whatever the file held, the controls and comfort settings read back as they are written.
  Comprobar(LeerControles(EscribirControles("", Controles)) == Controles);
  const TPreferencias p = LeerPreferencias(EscribirPreferencias("", Preferencias), -1);
  Comprobar(p.PausaSinFoco == Preferencias.PausaSinFoco && p.Velocidad == Preferencias.Velocidad &&
            p.VolumenSonidos == Preferencias.VolumenSonidos &&
            p.VidasInfinitas == Preferencias.VidasInfinitas);
  LeerProgreso();
  Comprobar(FasesSuperadas >= 0 && FasesSuperadas <= 30);
  Comprobar(FaseActual == std::min(FasesSuperadas + 1, 30));

  const std::string idioma = datos[0] & 1 ? "E" : "I";
  const bool completa = datos[0] & 2;
  const int volumen = static_cast<std::int8_t>(datos[1]);
  const int fases = datos[2] % 31;
  Idioma = idioma;
  PantallaCompleta = completa;
  Volumen = volumen;
  FasesSuperadas = fases;
  GuardarConfiguracion();
  GuardarProgreso();
  Idioma = "?";
  PantallaCompleta = !completa;
  Volumen = 99999;
  LeerConfiguracion();
  LeerProgreso();
  Comprobar(Idioma == idioma && PantallaCompleta == completa && Volumen == volumen);
  Comprobar(FasesSuperadas == fases);
  Comprobar(access((CarpetaPropia() + "tobolino.ini.tmp").c_str(), F_OK) != 0);
  Comprobar(access((CarpetaPropia() + "config.dat.tmp").c_str(), F_OK) != 0);
  return 0;
}
