// Runs the game's real frame loop in its window for a number of seconds (default 10) and reports
// frames per second and CPU seconds per wall second.
#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/juego.h"
#include "app/programa.h"
#include "engine/plataforma.h"
#include "engine/video.h"

namespace {
double SegundosCPU() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}
}  // namespace

int main(int argc, char** argv) {
  const double segundos = argc > 1 ? std::atof(argv[1]) : 10.0;
  IniciarSDL("Tobolino");
  // The data lies in the game folder, not beside this program.
  if (const char* juego = std::getenv("TOBOLINO_JUEGO")) RutaEjecutable = juego;
  if (!Salir) IniciarVideo(640, 480);
  if (Salir) return 1;
  CrearDispositivos();
  IniciarJuego();

  using Reloj = std::chrono::steady_clock;
  BucleFrames([inicio = Reloj::now()] {  // warm up: one second
    return Reloj::now() - inicio < std::chrono::seconds(1);
  });
  const double cpu0 = SegundosCPU();
  const auto inicio = Reloj::now();
  const long frames = BucleFrames(
      [&] { return std::chrono::duration<double>(Reloj::now() - inicio).count() < segundos; });
  const double pared = std::chrono::duration<double>(Reloj::now() - inicio).count();
  const double cpu = SegundosCPU() - cpu0;
  std::printf("frames: %ld in %.2f s\nframes per second: %.2f\nCPU s per wall s: %.3f\n", frames,
              pared, frames / pared, cpu / pared);

  LiberarGraficos();
  FinalizarJuego();
  LiberarDispositivos();
  FinalizarSDL();
  return 0;
}
