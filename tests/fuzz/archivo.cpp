// libFuzzer target for the archive reader and its AES decoding. The first byte picks the case:
// even, the rest is an archive as found (damaged copies of the build's own), read member by
// member; odd, the rest chooses members that the archive writer packs and the reader must give
// back byte for byte. Any fault must end in the reader's message, never in a crash or a leak.
#include <unistd.h>
#include <zip.h>

#include <fuzzer/FuzzedDataProvider.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/archivos.h"
#include "tests/fuzz/comun.h"

// The program's end on a damaged archive, made an exception so that the next input can run.
struct TFinPrograma {
  std::string Texto;
};
std::string RutaEjecutable;
void TerminarConError(const std::string& texto) {
  throw TFinPrograma{texto};
}
std::string RutaSistema(const std::string& ruta) {
  std::string r = ruta;
  for (char& c : r)
    if (c == '\\') c = '/';
  return r;
}

namespace {
void Escribir(const std::uint8_t* datos, std::size_t n) {
  std::FILE* f = std::fopen((CarpetaPropia() + "a.dat").c_str(), "wb");
  if (!f) std::abort();
  std::fwrite(datos, 1, n, f);
  std::fclose(f);
}

// The member names the reader can see, listed by libzip itself.
std::vector<std::string> Nombres() {
  std::vector<std::string> nombres;
  zip_t* zip = zip_open((CarpetaPropia() + "a.dat").c_str(), ZIP_RDONLY, nullptr);
  if (!zip) return nombres;
  const zip_int64_t n = zip_get_num_entries(zip, 0);
  for (zip_int64_t i = 0; i < n && i < 64; ++i)
    if (const char* nombre = zip_get_name(zip, static_cast<zip_uint64_t>(i), 0))
      nombres.emplace_back(nombre);
  zip_discard(zip);
  return nombres;
}

void Fallo(const TFinPrograma& fin) {
  Comprobar(fin.Texto.rfind("Error al cargar el archivo comprimido ", 0) == 0);
  Comprobar(fin.Texto.find(ClaveArchivos()) == std::string::npos);
}

void LeerTodo() {
  const std::vector<std::string> nombres = Nombres();
  try {
    auto archivo = AbrirArchivo("a.dat");
    for (const std::string& nombre : nombres) {
      try {
        const TFlujoMemoria& flujo = ExtraerFichero(*archivo, nombre);
        Comprobar(flujo.Posicion == 0 && flujo.Datos.size() <= kMaxMiembro);
      } catch (const TFinPrograma& fin) {
        Fallo(fin);
      }
    }
  } catch (const TFinPrograma& fin) {
    Fallo(fin);
  }
}

void IdaYVuelta(FuzzedDataProvider& datos) {
  TMiembros miembros;
  const int n = datos.ConsumeIntegralInRange(1, 4);
  for (int i = 0; i < n; ++i) {
    // Names as the game's members are: plain lower-case file names, unique in any letter case.
    std::string nombre = datos.ConsumeRandomLengthString(16);
    for (char& c : nombre)
      c = "abcdefghijklmnopqrstuvwxyz0123456789._"[static_cast<unsigned char>(c) % 38];
    if (nombre.empty()) continue;
    miembros[nombre] = datos.ConsumeBytes<std::uint8_t>(datos.ConsumeIntegralInRange(0, 4096));
  }
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!ConstruirArchivoZip(miembros, ClaveArchivos(), bytes, error)) {
    Comprobar(!error.empty());
    return;
  }
  Escribir(bytes.data(), bytes.size());
  auto archivo = AbrirArchivo("a.dat");
  for (const auto& [nombre, contenido] : miembros)
    Comprobar(ExtraerFichero(*archivo, nombre).Datos == contenido);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  if (n < 1) return 0;
  RutaEjecutable = CarpetaPropia();
  if (datos[0] % 2 == 0) {
    Escribir(datos + 1, n - 1);
    LeerTodo();
  } else {
    FuzzedDataProvider proveedor(datos + 1, n - 1);
    IdaYVuelta(proveedor);
  }
  return 0;
}
