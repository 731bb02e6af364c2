// Small generated data for tests: WAV tones, password-protected archives in temporary game
// folders that remove themselves, environment variables set for one scope.
#pragma once

#include <cstdint>
#include <filesystem>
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

// A fresh folder under /tmp, removed with everything in it when the object goes.
class TCarpetaTemporal {
 public:
  TCarpetaTemporal();
  ~TCarpetaTemporal();
  TCarpetaTemporal(const TCarpetaTemporal&) = delete;
  TCarpetaTemporal& operator=(const TCarpetaTemporal&) = delete;

  const std::filesystem::path& Ruta() const { return ruta_; }
  std::string Juego() const { return ruta_.string() + "/"; }  // as RutaEjecutable
  // relativa uses '/' ("msc/presentacion.dat"); folders are created as needed.
  void Fichero(const std::string& relativa, const std::vector<std::uint8_t>& bytes) const;
  // A password-protected archive of the game at `relativa`.
  void Archivo(const std::string& relativa, const TMiembros& miembros) const;

 private:
  std::filesystem::path ruta_;
};
