#include "muestras.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

std::vector<std::uint8_t> WavTono(int ms, double amplitud) {
  const std::uint32_t muestras = 22050u * static_cast<std::uint32_t>(ms) / 1000u;
  const std::uint32_t datos = muestras * 2;
  std::vector<std::uint8_t> w;
  auto texto = [&](const char* s) {
    for (int i = 0; i < 4; ++i) w.push_back(static_cast<std::uint8_t>(s[i]));
  };
  auto n32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) w.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto n16 = [&](std::uint16_t v) {
    w.push_back(static_cast<std::uint8_t>(v));
    w.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  texto("RIFF");
  n32(36 + datos);
  texto("WAVE");
  texto("fmt ");
  n32(16);
  n16(1);  // PCM
  n16(1);  // mono
  n32(22050);
  n32(22050 * 2);
  n16(2);
  n16(16);
  texto("data");
  n32(datos);
  for (std::uint32_t i = 0; i < muestras; ++i) {
    const double s = amplitud * 32767.0 * std::sin(2.0 * M_PI * 440.0 * i / 22050.0);
    n16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::nearbyint(s))));
  }
  return w;
}

TEntorno::TEntorno(const char* nombre, const std::string& valor) : nombre_(nombre) {
  if (const char* v = std::getenv(nombre)) {
    habia_ = true;
    anterior_ = v;
  }
  setenv(nombre, valor.c_str(), 1);
}

TEntorno::~TEntorno() {
  if (habia_)
    setenv(nombre_.c_str(), anterior_.c_str(), 1);
  else
    unsetenv(nombre_.c_str());
}

void EscribirFichero(const std::string& carpeta, const std::string& relativa,
                     const std::vector<std::uint8_t>& bytes) {
  const fs::path ruta = fs::path(carpeta) / relativa;
  fs::create_directories(ruta.parent_path());
  std::ofstream(ruta, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

void EscribirArchivo(const std::string& carpeta, const std::string& relativa,
                     const TMiembros& miembros) {
  const fs::path ruta = fs::path(carpeta) / relativa;
  fs::create_directories(ruta.parent_path());
  std::string error;
  EXPECT_TRUE(EscribirArchivoZip(ruta.string(), miembros, ClaveArchivos(), error)) << error;
}
