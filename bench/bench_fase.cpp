// Loading a level of 15 screens: the level files alone (from memory), and the whole load with
// world 1's pictures from the game data through the archives and the recording graphics backend.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "engine/empaquetador.h"
#include "engine/plataforma.h"
#include "engine/video.h"
#include "play/fase.h"
#include "play/mundos.h"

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

// A game folder with world 1's pictures from the build and a level archive of our own.
void BM_CargarFaseConMundo(benchmark::State& estado) {
  const fs::path juego = TOBOLINO_DIR_JUEGO;
  if (!fs::exists(juego / "gfcs" / "tobolinoa.gfcs")) {
    estado.SkipWithError("world 1's pictures are not in the game data");
    return;
  }
  const fs::path carpeta = fs::temp_directory_path() / ("bench_fase_" + std::to_string(getpid()));
  fs::create_directories(carpeta / "dat");
  fs::create_directory_symlink(juego / "gfcs", carpeta / "gfcs");
  std::string error;
  if (!EscribirArchivoZip((carpeta / "dat" / "pantallas.dat").string(), Nivel(1), ClaveArchivos(),
                          error)) {
    estado.SkipWithError(error.c_str());
    return;
  }
  MensajesSinVentana(true);
  RutaEjecutable = carpeta.string() + "/";
  IniciarVideoGrabado();
  for (auto _ : estado) {
    CargarFase(1, true, false);
    LiberarMundoCargado();
  }
  fs::remove_all(carpeta);
}
BENCHMARK(BM_CargarFaseConMundo)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
