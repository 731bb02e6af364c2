/*
 * Builds test inputs on disk: a synthesized WAV tone, single files and password-protected zip
 * archives under a game folder, symlinked copies of the build's data folders, and a reader that
 * returns every member of an archive. Writing and reading archives both use ClaveArchivos() as the
 * password, so a fixture written here opens with the key the reader uses. TEntorno keeps an
 * environment variable's earlier value from construction until its destructor puts it back, so it
 * must outlive the code that reads the variable.
 */
#include "muestras.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

std::vector<std::uint8_t> WavTono(int ms, double amplitud) {
  // The sample count truncates: 100 ms gives 22050 * 100 / 1000 = 2205 samples, that is 4410 data
  // bytes.
  const std::uint32_t muestras = 22050u * static_cast<std::uint32_t>(ms) / 1000u;
  // Two bytes per 16-bit mono sample.
  const std::uint32_t datos = muestras * 2;
  std::vector<std::uint8_t> w;
  // Appends exactly four characters, a chunk tag, without its terminator.
  auto texto = [&](const char* s) {
    for (int i = 0; i < 4; ++i) w.push_back(static_cast<std::uint8_t>(s[i]));
  };
  // RIFF fields are little-endian, so the low byte goes first.
  auto n32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) w.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto n16 = [&](std::uint16_t v) {
    w.push_back(static_cast<std::uint8_t>(v));
    w.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  texto("RIFF");
  // The RIFF size counts what follows this field: the 4-byte WAVE tag, the 24-byte fmt chunk (8 of
  // header, 16 of body) and the 8-byte data header, hence 36 plus the data.
  n32(36 + datos);
  texto("WAVE");
  texto("fmt ");
  n32(16);
  n16(1);  // PCM
  n16(1);  // mono
  n32(22050);
  // Byte rate is the sample rate times the 2-byte block.
  n32(22050 * 2);
  // Block align of 2 bytes, then 16 bits per sample.
  n16(2);
  n16(16);
  texto("data");
  n32(datos);
  for (std::uint32_t i = 0; i < muestras; ++i) {
    // Scaled to 32767 so amplitud 1 reaches full scale; 0.5 keeps every sample within ±16383.5
    // before rounding.
    const double s = amplitud * 32767.0 * std::sin(2.0 * M_PI * 440.0 * i / 22050.0);
    // Going through int16_t keeps the two's-complement bit pattern of negative samples when split
    // into two bytes.
    n16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::nearbyint(s))));
  }
  return w;
}

// The earlier value is kept only when the variable exists, so the destructor can tell a restore
// from a removal.
TEntorno::TEntorno(const char* nombre, const std::string& valor) : nombre_(nombre) {
  if (const char* v = std::getenv(nombre)) {
    habia_ = true;
    anterior_ = v;
  }
  // The last argument 1 overwrites any existing value.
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
  // Missing folders are made first, or the stream below could not open the file.
  fs::create_directories(ruta.parent_path());
  // The temporary stream writes and closes at the end of this statement.
  std::ofstream(ruta, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

void EscribirArchivo(const std::string& carpeta, const std::string& relativa,
                     const TMiembros& miembros) {
  const fs::path ruta = fs::path(carpeta) / relativa;
  fs::create_directories(ruta.parent_path());
  fs::remove(ruta);  // a link to the build's data stays untouched
  std::string error;
  // EXPECT rather than ASSERT, so a failed write is reported and the caller goes on.
  EXPECT_TRUE(EscribirArchivoZip(ruta.string(), miembros, ClaveArchivos(), error)) << error;
}

void EnlazarDatos(const std::string& origen, const std::string& destino) {
  for (const char* sub : {"gfcs", "msc", "dat"}) {
    fs::create_directories(destino + sub);
    std::error_code ec;
    // With the error_code overloads a missing source folder yields no entries and a link that
    // already exists is skipped, without throwing.
    for (const auto& e : fs::directory_iterator(origen + sub, ec))
      fs::create_symlink(e.path(), destino + sub + "/" + e.path().filename().string(), ec);
  }
}

TMiembros LeerArchivoJuego(const std::string& ruta) {
  TMiembros miembros;
  zip_t* zip = zip_open(ruta.c_str(), ZIP_RDONLY, nullptr);
  EXPECT_NE(zip, nullptr) << ruta;
  if (!zip) return miembros;
  // One default password serves every member, so each member must share the build's key.
  zip_set_default_password(zip, ClaveArchivos().c_str());
  const zip_int64_t n = zip_get_num_entries(zip, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    zip_stat_t st;
    // The stat supplies the member's name and size; the member is opened only when it succeeded.
    zip_file_t* f = zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st) == 0
                        ? zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0)
                        : nullptr;
    EXPECT_NE(f, nullptr) << ruta << " member " << i;
    if (!f) continue;
    // The member name is the key, so the map holds one entry per name.
    std::vector<std::uint8_t>& datos = miembros[st.name];
    datos.resize(st.size);
    // The whole member is read in one call and its length checked against the stat size.
    EXPECT_EQ(zip_fread(f, datos.data(), st.size), static_cast<zip_int64_t>(st.size)) << st.name;
    zip_fclose(f);
  }
  // Discarding closes the archive without writing, as it was opened read-only.
  zip_discard(zip);
  return miembros;
}
