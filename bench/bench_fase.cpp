// Loading a level of 15 screens: its files from memory, from the level archive, and the whole load
// with world 1's pictures from the game data through the archives and the recording backend.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "engine/empaquetador.h"
#include "engine/plataforma.h"
#include "engine/video.h"
#include "nivel/mundos.h"
#include "play/fase.h"

namespace {
namespace fs = std::filesystem;
constexpr int kPantallas = 15;

TMiembros Nivel(int fase) {
  TMiembros miembros;
  std::string lista;
  for (int s = 1; s <= kPantallas; ++s) {
    const std::string nombre = "f" + std::to_string(fase) + "_" + std::to_string(s) + ".pan";
    lista += nombre + "\r\n";
    std::vector<std::uint8_t> bytes(384);
    for (std::size_t i = 0; i < 192; ++i) bytes[i] = i >= 160 ? 1 : 0;  // ground on the last rows
    bytes[192 + 5 * 16 + 3] = 4;                                        // a strawberry
    if (s == 1) {
      bytes[192 + 9 * 16 + 1] = 1;  // start marker
      bytes.resize(474, ' ');
      bytes.insert(bytes.end(), {1, 2, 3, 1, 2, 1, 9});
    }
    miembros[nombre] = std::move(bytes);
  }
  miembros["f" + std::to_string(fase) + ".fas"] = {lista.begin(), lista.end()};
  return miembros;
}

const TMiembros& EnMemoria() {
  static const TMiembros miembros = Nivel(40);  // 40: no world, the level files alone
  return miembros;
}
std::vector<std::uint8_t> LeerEnMemoria(const std::string& miembro) {
  return EnMemoria().at(miembro);
}

void BM_LeerFicherosNivel(benchmark::State& estado) {
  const TLectorNiveles anterior = SustituirLectorNiveles(LeerEnMemoria);
  for (auto _ : estado) {
    CargarFase(40, true, false);
    benchmark::DoNotOptimize(Rejilla[kPantallas].CapaPiezas[1][12]);
  }
  SustituirLectorNiveles(anterior);
}
BENCHMARK(BM_LeerFicherosNivel)->Unit(benchmark::kMicrosecond);

// A game folder holding a level archive of our own and, when asked, world 1's pictures from the
// build; removed when the benchmark ends.
class TCarpetaJuego {
 public:
  TCarpetaJuego(int fase, bool conMundo) {
    carpeta_ = fs::temp_directory_path() / ("bench_fase_" + std::to_string(getpid()));
    fs::remove_all(carpeta_);
    fs::create_directories(carpeta_ / "dat");
    if (conMundo)
      fs::create_directory_symlink(fs::path(TOBOLINO_DIR_JUEGO) / "gfcs", carpeta_ / "gfcs");
    const std::string ruta = (carpeta_ / "dat" / "pantallas.dat").string();
    if (!EscribirArchivoZip(ruta, Nivel(fase), ClaveArchivos(), error_)) return;
    MensajesSinVentana(true);
    RutaEjecutable = carpeta_.string() + "/";
    IniciarVideoGrabado();
  }
  ~TCarpetaJuego() { fs::remove_all(carpeta_); }
  const std::string& Error() const { return error_; }

 private:
  fs::path carpeta_;
  std::string error_;
};

void BM_CargarFaseDelArchivo(benchmark::State& estado) {
  const TCarpetaJuego carpeta(40, false);
  if (!carpeta.Error().empty()) return estado.SkipWithError(carpeta.Error().c_str());
  for (auto _ : estado) CargarFase(40, true, false);
}
BENCHMARK(BM_CargarFaseDelArchivo)->Unit(benchmark::kMillisecond);

void BM_CargarFaseConMundo(benchmark::State& estado) {
  if (!fs::exists(fs::path(TOBOLINO_DIR_JUEGO) / "gfcs" / "tobolinoa.gfcs"))
    return estado.SkipWithError("world 1's pictures are not in the game data");
  const TCarpetaJuego carpeta(1, true);
  if (!carpeta.Error().empty()) return estado.SkipWithError(carpeta.Error().c_str());
  for (auto _ : estado) {
    CargarFase(1, true, false);
    LiberarMundoCargado();
  }
}
BENCHMARK(BM_CargarFaseConMundo)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
