// Small generated data for tests: WAV tones, files and password-protected archives in a game
// folder, environment variables set for one scope.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/empaquetador.h"

// A mono 16-bit 22050 Hz WAV of a 440 Hz tone; amplitud is a fraction of full scale.
std::vector<std::uint8_t> WavTono(int ms, double amplitud = 0.5);

// Sets an environment variable for one scope, then restores it (or removes it).
class TEntorno {
 public:
  TEntorno(const char* nombre, const std::string& valor);
  ~TEntorno();
  TEntorno(const TEntorno&) = delete;
  TEntorno& operator=(const TEntorno&) = delete;

 private:
  std::string nombre_, anterior_;
  bool habia_ = false;
};

// Writes `bytes` at carpeta + relativa ("msc/presentacion.dat"), creating folders as needed.
void EscribirFichero(const std::string& carpeta, const std::string& relativa,
                     const std::vector<std::uint8_t>& bytes);
// A password-protected archive of the game at carpeta + relativa ("gfcs/presentacion.gfcs").
void EscribirArchivo(const std::string& carpeta, const std::string& relativa,
                     const TMiembros& miembros);
