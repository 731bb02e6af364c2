// libFuzzer target for the simulator's script reader: any text is refused with "line N: reason"
// or gives a script whose values keep to the ranges the simulator relies on.
#include <cstdint>
#include <string>

#include "app/guion.h"
#include "tests/fuzz/comun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  const std::string texto(reinterpret_cast<const char*>(datos), n);
  std::string error;
  const auto g = LeerGuion(texto, error);
  if (!g) {
    Comprobar(error.rfind("line ", 0) == 0);
    return 0;
  }
  Comprobar(g->Frames >= 1);
  Comprobar(g->Fase == 0 || (g->Fase >= 1 && g->Fase <= 31));
  Comprobar(g->Destino == 0 || g->Destino == 8 || g->Destino == 11 || g->Destino == 14);
  Comprobar(!(g->Fase && g->Destino));
  Comprobar(g->Idioma.empty() || g->Idioma == "E" || g->Idioma == "I");
  for (const TCaptura& c : g->Capturas)
    Comprobar(c.Frame >= 1 && c.Archivo.find('/') == std::string::npos);
  for (const TGuion::TTramo& t : g->Tramos) {
    Comprobar(t.Desde >= 1 && t.Desde <= t.Hasta);
    if (t.Raton)
      Comprobar(t.Raton->first >= 0 && t.Raton->first < 640 && t.Raton->second >= 0 &&
                t.Raton->second < 480);
    // What a range holds reaches both its ends.
    for (const int frame : {t.Desde, t.Hasta}) {
      const TEntradaFrame e = g->Entrada(frame);
      Comprobar(e.Teclas.size() >= t.Nombres.size());
      Comprobar(!t.Raton || e.Raton);
    }
  }
  return 0;
}
