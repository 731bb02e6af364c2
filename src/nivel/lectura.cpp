/*
 * Parses level screen files. Each file holds a layer block, three fixed-width texts and, in the
 * first screen, the piece lists. ComprobarPantalla checks the sizes a screen needs, and
 * DescribirDefecto turns a failed check into a Spanish message. LeerCapas fills a screen in
 * Rejilla, and LeerCabecera fills the global ground, solid and deadly piece lists. LineasLista and
 * NombreMiembro split list files into lines and take the last part of a path.
 */
#include "nivel/lectura.h"

#include <algorithm>

#include "nivel/rejilla.h"

namespace {
// Bytes a first screen file needs so that its list block is whole: 474 when it has none.
std::size_t TamanoNecesario(TBytes datos) {
  const std::size_t n = datos.size();
  // The lists start at kInicioListas with two count bytes, one for ground pieces and one for solid
  // pieces, followed by that many codes, then a deadly count and its codes. With counts 3 and 2,
  // finSolidas is kInicioListas + 7.
  if (n <= kInicioListas) return kInicioListas;
  if (n < kInicioListas + 2) return kInicioListas + 2;
  const std::size_t finSolidas =
      kInicioListas + 2 + datos[kInicioListas] + datos[kInicioListas + 1];
  // The file stops before the deadly count byte, which is one byte past finSolidas.
  if (n <= finSolidas) return finSolidas;
  return finSolidas + 1 + datos[finSolidas];
}

// Reads `num` codes from `pos` into list[1..], keeping at most the list's capacity.
void LeerLista(TBytes datos, std::size_t& pos, int num, std::int32_t* lista, int& cuenta) {
  // The count is capped at the list's capacity, but every code is still consumed, so pos stays
  // aligned for the next list. Codes past the end of the data read as 0.
  cuenta = std::min(num, kMaxPiezasLista);
  for (int i = 1; i <= num; ++i, ++pos)
    if (i <= kMaxPiezasLista) lista[i] = pos < datos.size() ? datos[pos] : 0;
}
}  // namespace

std::vector<std::string> LineasLista(TBytes datos) {
  std::vector<std::string> lineas;
  std::string linea;
  // A final line is added only if it holds text, so data ending in a line end adds no empty line.
  bool abierta = false;  // text since the last line end
  for (std::size_t i = 0; i < datos.size(); ++i) {
    const char c = static_cast<char>(datos[i]);
    if (c == '\r' || c == '\n') {
      lineas.push_back(std::move(linea));
      linea.clear();
      abierta = false;
      // "\r\n" counts as one line end; a lone '\r' or '\n' ends a line too, so "\n\n" gives two
      // empty lines.
      if (c == '\r' && i + 1 < datos.size() && datos[i + 1] == '\n') ++i;
    } else {
      linea += c;
      abierta = true;
    }
  }
  if (abierta) lineas.push_back(std::move(linea));
  return lineas;
}

std::string NombreMiembro(std::string_view ruta) {
  // Only a backslash or a colon separates parts, so "a:b\\c.scr" gives "c.scr" while a forward
  // slash stays in the name.
  const std::size_t corte = ruta.find_last_of("\\:");
  return std::string(corte == std::string_view::npos ? ruta : ruta.substr(corte + 1));
}

TDefectoPantalla ComprobarPantalla(TBytes datos, bool primera) {
  if (datos.size() < kBytesCapas) return TDefectoPantalla::Corta;
  // Screens after the first need only their layers.
  if (!primera) return TDefectoPantalla::Ninguno;
  if (datos.size() < kInicioListas) return TDefectoPantalla::TextosCortados;
  if (datos.size() < TamanoNecesario(datos)) return TDefectoPantalla::ListasCortadas;
  return TDefectoPantalla::Ninguno;
}

std::string DescribirDefecto(TDefectoPantalla defecto, std::string_view miembro, TBytes datos) {
  const std::string nombre(miembro);
  const std::string tiene = std::to_string(datos.size()) + " bytes";
  switch (defecto) {
    case TDefectoPantalla::Corta:
      return "la pantalla " + nombre + " tiene " + tiene + " y una pantalla necesita " +
             std::to_string(kBytesCapas) + ".";
    case TDefectoPantalla::TextosCortados:
      return "la primera pantalla " + nombre + " acaba dentro de sus textos (" + tiene +
             "; necesita " + std::to_string(kInicioListas) + ").";
    case TDefectoPantalla::ListasCortadas:
      return "la primera pantalla " + nombre + " acaba dentro de sus listas de piezas (" + tiene +
             "; necesita " + std::to_string(TamanoNecesario(datos)) + ").";
    case TDefectoPantalla::Ninguno:
      break;
  }
  return {};
}

void LeerCapas(TBytes datos, int pantalla) {
  // A screen number out of range, or a short file, leaves Rejilla untouched.
  if (pantalla < 1 || pantalla > kMaxPantallas || datos.size() < kBytesCapas) return;
  TPantallaFase& p = Rejilla[pantalla];
  std::size_t pos = 0;
  // The file stores the layers row by row, and they are stored as [columna][fila], both counted
  // from 1.
  for (int fila = 1; fila <= kFilas; ++fila)
    for (int columna = 1; columna <= kColumnas; ++columna)
      p.CapaPiezas[columna][fila] = datos[pos++];
  for (int fila = 1; fila <= kFilas; ++fila)
    for (int columna = 1; columna <= kColumnas; ++columna) {
      p.CapaObjetos[columna][fila] = datos[pos++];
      // Objects that EstaRecogido reports as collected are cleared as they are read, so they do
      // not reappear.
      if (EstaRecogido(pantalla, columna, fila)) p.CapaObjetos[columna][fila] = 0;
    }
}

void LeerCabecera(TBytes datos, std::string (&textos)[3]) {
  std::size_t pos = kBytesCapas;
  for (std::string& texto : textos) {
    texto.clear();
    for (std::size_t i = 0; i < kBytesTexto; ++i, ++pos)
      if (pos < datos.size() && datos[pos] != ' ') texto += static_cast<char>(datos[pos]);
  }
  // A file that ends after its texts leaves the piece lists as they were.
  if (pos >= datos.size()) return;
  const int g = datos[pos++];
  // A missing solid count is read as 0.
  const int s = pos < datos.size() ? datos[pos++] : 0;
  LeerLista(datos, pos, g, PiezasSuelo, NumPiezasSuelo);
  LeerLista(datos, pos, s, PiezasSolidas, NumPiezasSolidas);
  if (pos >= datos.size()) return;
  const int d = datos[pos++];
  LeerLista(datos, pos, d, PiezasMortales, NumPiezasMortales);
}
