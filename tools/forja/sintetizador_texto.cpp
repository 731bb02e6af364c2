/*
 * Splits a source file into blocks for the sound and music readers: each unindented line starts a
 * block, and the indented lines below it join its body. Comments are stripped and words are split
 * on whitespace. The number readers and Error raise exceptions that carry the file and line, so
 * callers stop at the first mistake.
 */
#include "tools/forja/sintetizador_texto.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

TFuente::TFuente(const std::string& ruta) : ruta_(ruta) {
  std::ifstream f(ruta);
  if (!f) throw TErrorFuente(ruta + ": cannot be read");
  std::string texto;
  for (int numero = 1; std::getline(f, texto); ++numero) {
    // '#' opens a comment at the start of a word only, so sharps ("F#4") stay notes.
    for (std::size_t i = 0; i < texto.size(); ++i)
      if (texto[i] == '#' && (i == 0 || texto[i - 1] == ' ' || texto[i - 1] == '\t')) {
        texto.erase(i);
        break;
      }
    TLinea linea{numero, {}};
    std::istringstream palabras(texto);
    for (std::string p; palabras >> p;) linea.palabras.push_back(p);
    // Blank and comment-only lines are skipped before the indent check, so they neither end a
    // block nor count as stray indentation. A non-empty word list also guarantees texto[0] exists.
    if (linea.palabras.empty()) continue;
    const bool sangrada = texto[0] == ' ' || texto[0] == '\t';
    if (!sangrada)
      bloques_.push_back({linea, {}});
    else if (bloques_.empty())
      Error(linea, "indented line before any statement");
    else
      bloques_.back().cuerpo.push_back(linea);
  }
}

void TFuente::Error(const TLinea& linea, const std::string& mensaje) const {
  throw TErrorFuente(ruta_ + ":" + std::to_string(linea.numero) + ": " + mensaje);
}

const std::string& TFuente::Palabra(const TLinea& linea, std::size_t i) const {
  if (i >= linea.palabras.size())
    Error(linea, "'" + linea.palabras.front() + "' needs more values");
  return linea.palabras[i];
}

double TFuente::Numero(const TLinea& linea, std::size_t i) const {
  const std::string& p = Palabra(linea, i);
  char* fin = nullptr;
  const double v = std::strtod(p.c_str(), &fin);
  // The whole word must be consumed, so "3x" fails, while anything strtod parses in full is
  // accepted.
  if (fin == p.c_str() || *fin != '\0') Error(linea, "'" + p + "' is not a number");
  return v;
}

double TFuente::Numero(const TLinea& linea, std::size_t i, double omision) const {
  // Only an absent word takes the default; a present word that isn't a number is still an error.
  return i < linea.palabras.size() ? Numero(linea, i) : omision;
}

std::vector<std::string> FicherosDe(const std::string& carpeta, const std::string& extension) {
  std::vector<std::string> rutas;
  std::error_code ec;
  // The error_code makes a missing folder yield an empty list instead of throwing; sorting makes
  // the order independent of the directory listing.
  for (const auto& e : std::filesystem::directory_iterator(carpeta, ec))
    if (e.is_regular_file() && e.path().extension() == extension)
      rutas.push_back(e.path().string());
  std::sort(rutas.begin(), rutas.end());
  return rutas;
}

bool NotaDeNombre(const std::string& nombre, int& midi) {
  static const int kSemitonos[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (nombre.size() < 2 || nombre[0] < 'A' || nombre[0] > 'G') return false;
  int n = kSemitonos[nombre[0] - 'A'];
  std::size_t i = 1;
  if (nombre[i] == '#')
    ++n, ++i;
  else if (nombre[i] == 'b')
    --n, ++i;
  const std::string octava = nombre.substr(i);
  if (octava.empty() || octava.size() > 2) return false;
  char* fin = nullptr;
  const long o = std::strtol(octava.c_str(), &fin, 10);
  if (*fin != '\0' || o < -1 || o > 9) return false;
  // Example "F#5": F is 5 and the sharp makes 6, then octave 5 gives 12·6 + 6 = 78. "C-1" gives 0.
  midi = static_cast<int>(12 * (o + 1)) + n;
  return true;
}
