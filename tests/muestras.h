// Small generated data for tests: WAV tones, files and password-protected archives in a game
// folder, game folders made from the build's, environment variables set for one scope.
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

// Links every file of the game folder `origen` into `destino` (both ending with '/'), so that a
// test's own game folder finds the build's data; replace a link with EscribirArchivo.
void EnlazarDatos(const std::string& origen, const std::string& destino);
// Every member of a game archive (a file path), decrypted with the build's password.
TMiembros LeerArchivoJuego(const std::string& ruta);
