// Reading the text sources of sounds and music: statements that start at the first column, each
// with the indented lines below it; a '#' that starts a word starts a comment. Errors name the file
// and line.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

struct TLinea {
  int numero = 0;
  std::vector<std::string> palabras;
};

struct TBloque {
  TLinea cabecera;
  std::vector<TLinea> cuerpo;  // the indented lines that follow
};

class TErrorFuente : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TFuente {
 public:
  // Reads and splits the file; throws TErrorFuente when it cannot be read.
  explicit TFuente(const std::string& ruta);
  const std::vector<TBloque>& Bloques() const { return bloques_; }
  const std::string& Ruta() const { return ruta_; }

  [[noreturn]] void Error(const TLinea& linea, const std::string& mensaje) const;
  // Word i of the line as a number; an error when absent or not a number.
  double Numero(const TLinea& linea, std::size_t i) const;
  // Word i as a number when present, else `omision`.
  double Numero(const TLinea& linea, std::size_t i, double omision) const;
  const std::string& Palabra(const TLinea& linea, std::size_t i) const;

 private:
  std::string ruta_;
  std::vector<TBloque> bloques_;
};

// A note name, "C4" (middle C, 60), "F#5", "Bb2", as a midi number; false when malformed.
bool NotaDeNombre(const std::string& nombre, int& midi);

// Every file with this extension directly in the folder, sorted by name.
std::vector<std::string> FicherosDe(const std::string& carpeta, const std::string& extension);
