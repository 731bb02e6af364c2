// libFuzzer target for the level source compiler: any text either fails with "file:line: reason"
// or compiles into level files that the game's reader takes whole, and that written back as a
// source compile into the same bytes.
#include <cstdint>
#include <string>
#include <string_view>

#include "nivel/lectura.h"
#include "nivel/rejilla.h"
#include "tests/fuzz/comun.h"
#include "tools/forja/fuente_niveles.h"

namespace {
// Builds one 16-character row of the source from bytes[inicio] to bytes[inicio + 15], turning each
// byte into its source character with the given function; a zero means the byte has no character
// to write, so the run traps. The caller must keep inicio + 16 within the vector, which is not
// checked here.
std::string Fila(const std::vector<std::uint8_t>& bytes, std::size_t inicio,
                 char (*caracter)(int)) {
  std::string fila;
  for (std::size_t i = inicio; i < inicio + 16; ++i) {
    const char c = caracter(bytes[i]);
    Comprobar(c != 0);
    fila += c;
  }
  return fila;
}

// Same as Fila for a list of n piece codes, one character per code with no separator.
std::string Codigos(const std::uint8_t* codigos, std::size_t n) {
  std::string lista;
  for (std::size_t i = 0; i < n; ++i) {
    Comprobar(CaracterPieza(codigos[i]) != 0);
    lista += CaracterPieza(codigos[i]);
  }
  return lista;
}

// The source that gives these level files.
std::string Fuente(const TNivelCompilado& nivel) {
  // Members[0] is the list file and Members[1] the first screen, which also holds the header:
  // three space-padded texts of kBytesTexto bytes after the kBytesCapas layer bytes, then the
  // optional piece lists.
  std::string fuente = "nivel " + std::to_string(nivel.Fase) + "\n";
  const std::vector<std::uint8_t>& primera = nivel.Miembros[1].second;
  for (int t = 0; t < 3; ++t) {
    std::string texto(primera.begin() + static_cast<long>(kBytesCapas + t * kBytesTexto),
                      primera.begin() + static_cast<long>(kBytesCapas + (t + 1) * kBytesTexto));
    // For a text of only spaces, find_last_not_of gives npos, npos + 1 wraps to 0 and the whole
    // text is erased.
    texto.erase(texto.find_last_not_of(' ') + 1);
    fuente += "texto" + std::to_string(t + 1) + " " + texto + "\n";
  }
  // The lists are two count bytes (ground, solid), their codes, then an optional deadly count and
  // codes; with g = 2 and s = 1 the ground codes sit at +2 and +3, the solid one at +4 and the
  // deadly count at +5.
  if (primera.size() > kInicioListas) {
    const std::size_t g = primera[kInicioListas], s = primera[kInicioListas + 1];
    fuente += "suelo " + Codigos(&primera[kInicioListas + 2], g) + "\n";
    fuente += "solidas " + Codigos(&primera[kInicioListas + 2 + g], s) + "\n";
    const std::size_t d = kInicioListas + 2 + g + s;
    if (primera.size() > d) fuente += "mortales " + Codigos(&primera[d + 1], primera[d]) + "\n";
  }
  for (std::size_t p = 1; p < nivel.Miembros.size(); ++p) {
    fuente += "pantalla\n";
    // A screen is 12 rows of 16 cells, piece layer first and object layer from kBytesCapa, so row
    // f starts at f * 16 in each.
    for (std::size_t f = 0; f < 12; ++f)
      fuente += Fila(nivel.Miembros[p].second, f * 16, CaracterPieza) + " " +
                Fila(nivel.Miembros[p].second, kBytesCapa + f * 16, CaracterObjeto) + "\n";
  }
  return fuente;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  const std::string_view texto(reinterpret_cast<const char*>(datos), n);
  TNivelCompilado nivel;
  std::string error;
  if (!CompilarNivel(texto, "f.txt", nivel, error)) {
    // The prefix "f.txt:" is 6 characters, so this asks for at least 3 more after it.
    Comprobar(error.rfind("f.txt:", 0) == 0 && error.size() > 8);
    return 0;
  }
  Comprobar(nivel.Fase >= 1 && nivel.Fase <= 33);
  Comprobar(nivel.Miembros.size() >= 2 && nivel.Miembros.size() <= kMaxPantallas + 1);

  // The list names every screen file in order, and each reads without a defect.
  const auto& lista = nivel.Miembros.front().second;
  const auto lineas = LineasLista(lista);
  // For example, level 7 gives a list named "f7.fas".
  Comprobar(nivel.Miembros.front().first == "f" + std::to_string(nivel.Fase) + ".fas");
  Comprobar(lineas.size() == nivel.Miembros.size() - 1);
  // LeerCapas consults the taken cells up to NumRecogidos, so zeroing it keeps cells from an
  // earlier input out of this one.
  NumRecogidos = 0;
  for (std::size_t p = 1; p < nivel.Miembros.size(); ++p) {
    const auto& [nombre, bytes] = nivel.Miembros[p];
    Comprobar(NombreMiembro(lineas[p - 1]) == nombre);
    // Only the first screen carries the header, which is why only later screens must be exactly
    // the layer bytes long.
    Comprobar(ComprobarPantalla(bytes, p == 1) == TDefectoPantalla::Ninguno);
    Comprobar(p == 1 || bytes.size() == kBytesCapas);
    LeerCapas(bytes, static_cast<int>(p));
  }
  std::string textos[3];
  // The piece lists are emptied first so that the header's lists are read into empty ones.
  VaciarListasPiezas();
  LeerCabecera(nivel.Miembros[1].second, textos);
  for (const std::string& t : textos) Comprobar(t.find(' ') == std::string::npos);

  TNivelCompilado otra;
  // Compiling the rebuilt source under another name must succeed and give the same level number
  // and byte-identical members.
  Comprobar(CompilarNivel(Fuente(nivel), "g.txt", otra, error));
  Comprobar(otra.Fase == nivel.Fase && otra.Miembros == nivel.Miembros);
  return 0;
}
