/*
 * Parses and rewrites INI profile text held in a string. Partir splits the text into lines that
 * keep their own endings and sets a leading UTF-8 BOM aside. Seccion and Clave recognise header
 * and key lines, and BuscarSeccion finds the line range of a section. Reading and writing both
 * build on these helpers. Writing joins the lines back with their stored endings, so untouched
 * lines come out byte for byte. Section and key names are compared without regard to letter case.
 */
#include "nivel/perfil.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <vector>

namespace {
constexpr const char* kBom = "\xEF\xBB\xBF";

struct TLinea {
  std::string Texto;  // without its line ending
  std::string Fin;    // "\r\n", "\n", "\r" or "" for a last line without one
};

std::string Recortar(const std::string& s) {
  // Only spaces and tabs are trimmed; a CR or other whitespace stays.
  std::size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
  return s.substr(a, b - a);
}

bool MismoNombre(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  // Compares through toupper byte by byte, so "Sonido" matches "SONIDO"; different lengths never
  // match.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::vector<TLinea> Partir(const std::string& texto, std::string& bom) {
  std::size_t i = texto.compare(0, 3, kBom) == 0 ? 3 : 0;
  bom = texto.substr(0, i);
  std::vector<TLinea> lineas;
  while (i < texto.size()) {
    // A lone CR ends a line too: glued to the next, a key would be lost.
    const std::size_t corte = std::min(texto.find_first_of("\r\n", i), texto.size());
    std::size_t siguiente = std::min(corte + 1, texto.size());
    // CR followed by LF is one "\r\n" ending, while LF then CR gives two lines. For example,
    // "a\r\nb\rc" splits into "a" with "\r\n", "b" with "\r" and "c" with "". Empty text gives no
    // lines.
    if (corte < texto.size() && texto[corte] == '\r' && siguiente < texto.size() &&
        texto[siguiente] == '\n')
      ++siguiente;
    lineas.push_back({texto.substr(i, corte - i), texto.substr(corte, siguiente - corte)});
    i = siguiente;
  }
  return lineas;
}

// Section name of a "[NAME]" line.
std::optional<std::string> Seccion(const std::string& linea) {
  const std::string t = Recortar(linea);
  if (t.empty() || t[0] != '[') return std::nullopt;
  const std::size_t cierre = t.find(']');
  // Without a closing ']' the name runs to the end of the trimmed line, so "[Juego" names Juego;
  // anything after ']' is ignored.
  return Recortar(t.substr(1, cierre == std::string::npos ? std::string::npos : cierre - 1));
}

// Key and value of a "key = value" line; comments and other lines give nothing.
bool Clave(const std::string& linea, std::string& clave, std::string& valor) {
  const std::string t = Recortar(linea);
  const std::size_t igual = t.find('=');
  // Section lines and ';' comments are never keys, even when they contain '='.
  if (t.empty() || t[0] == ';' || t[0] == '[' || igual == std::string::npos) return false;
  clave = Recortar(t.substr(0, igual));
  valor = Recortar(t.substr(igual + 1));
  // One matching pair of quotes is removed, so "'a'" gives a; a lone or mismatched quote stays.
  if (valor.size() >= 2 && (valor[0] == '"' || valor[0] == '\'') && valor.back() == valor[0])
    valor = valor.substr(1, valor.size() - 2);
  return true;
}

// Index range [inicio, fin) of the lines inside the first section named `seccion`.
bool BuscarSeccion(const std::vector<TLinea>& lineas, const std::string& seccion,
                   std::size_t& inicio, std::size_t& fin) {
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    const auto nombre = Seccion(lineas[i].Texto);
    // Only the first section of that name is used; a later header with the same name is never
    // searched.
    if (!nombre || !MismoNombre(*nombre, seccion)) continue;
    inicio = i + 1;
    fin = inicio;
    while (fin < lineas.size() && !Seccion(lineas[fin].Texto)) ++fin;
    return true;
  }
  return false;
}
}  // namespace

std::optional<std::string> LeerValorPerfil(const std::string& texto, const std::string& seccion,
                                           const std::string& clave) {
  std::string bom, k, v;
  const std::vector<TLinea> lineas = Partir(texto, bom);
  std::size_t inicio = 0, fin = 0;
  if (!BuscarSeccion(lineas, seccion, inicio, fin)) return std::nullopt;
  for (std::size_t i = inicio; i < fin; ++i)
    if (Clave(lineas[i].Texto, k, v) && MismoNombre(k, clave)) return v;
  return std::nullopt;
}

std::string EscribirValorPerfil(const std::string& texto, const std::string& seccion,
                                const std::string& clave, const std::string& valor) {
  std::string bom, k, v;
  std::vector<TLinea> lineas = Partir(texto, bom);
  // New lines copy the first ending style present, checked in the order CRLF, LF, CR; text with
  // none gets CRLF.
  const std::string fin = texto.find("\r\n") != std::string::npos ? "\r\n"
                          : texto.find('\n') != std::string::npos ? "\n"
                          : texto.find('\r') != std::string::npos ? "\r"
                                                                  : "\r\n";
  std::size_t inicio = 0, final = 0;
  if (BuscarSeccion(lineas, seccion, inicio, final)) {
    std::size_t hueco = inicio;  // after the section's last non-blank line
    bool hecho = false;
    for (std::size_t i = inicio; i < final && !hecho; ++i) {
      if (Clave(lineas[i].Texto, k, v) && MismoNombre(k, clave)) {
        // The key keeps its spelling from the file, but spaces around '=' and the rest of the old
        // line are replaced.
        lineas[i].Texto = k + "=" + valor;
        hecho = true;
      } else if (!Recortar(lineas[i].Texto).empty()) {
        // Blank lines do not move hueco, so a new key goes before the blank lines that separate
        // this section from the next.
        hueco = i + 1;
      }
    }
    if (!hecho) {
      // hueco is never below inicio, so hueco - 1 is at least the header line; a line with no
      // ending gets one before another line follows it.
      if (lineas[hueco - 1].Fin.empty()) lineas[hueco - 1].Fin = fin;
      lineas.insert(lineas.begin() + static_cast<std::ptrdiff_t>(hueco),
                    {clave + "=" + valor, fin});
    }
  } else {
    // A last line without an ending would otherwise join the new header.
    if (!lineas.empty() && lineas.back().Fin.empty()) lineas.back().Fin = fin;
    lineas.push_back({"[" + seccion + "]", fin});
    lineas.push_back({clave + "=" + valor, fin});
  }
  // The BOM set aside by Partir goes back in front.
  std::string salida = bom;
  for (const TLinea& l : lineas) salida += l.Texto + l.Fin;
  return salida;
}

std::optional<int> EnteroPerfil(const std::string& texto) {
  const std::string t = Recortar(texto);
  std::size_t i = 0;
  const bool negativo = i < t.size() && t[i] == '-';
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
  // A sign alone or a non-digit start gives nothing. The number ends at the first non-digit, so "7
  // ; note" gives 7.
  if (i >= t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) return std::nullopt;
  long long n = 0;
  for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i)
    if (n <= INT_MAX) n = n * 10 + (t[i] - '0');
  if (negativo) n = -n;
  if (n > INT_MAX) return INT_MAX;
  if (n < INT_MIN) return INT_MIN;
  return static_cast<int>(n);
}
