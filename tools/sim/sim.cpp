// tobolino-sim: runs the game headless from an input script; writes screenshots and a state log.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/guion.h"
#include "app/simulacion.h"
#include "engine/grabadora.h"
#include "engine/video.h"
#include "nivel/configuracion.h"

namespace {
// Prints the usage and returns 2, which sets bad arguments apart from the exit code 1 used for
// file errors.
int Uso() {
  std::fputs(
      "usage: tobolino-sim SCRIPT [--out DIR] [--game DIR]\n"
      "  SCRIPT  input script (see the README's developer section)\n"
      "  --out   folder for screenshots and estado.log (default: .)\n"
      "  --game  game folder with the data (default: this build's)\n",
      stderr);
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  std::string rutaGuion, salida = ".", juego = CarpetaJuegoPruebas();
  // Accepts one positional script path plus --out and --game, each taking the next argument. A
  // second positional, a lone flag or an unknown option gives the usage instead.
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "--out" || a == "--game") && i + 1 < argc)
      (a == "--out" ? salida : juego) = argv[++i];
    else if (!a.empty() && a[0] != '-' && rutaGuion.empty())
      rutaGuion = a;
    else
      return Uso();
  }
  if (rutaGuion.empty()) return Uso();

  std::ifstream f(rutaGuion);
  if (!f) {
    std::fprintf(stderr, "tobolino-sim: cannot read %s\n", rutaGuion.c_str());
    return 1;
  }
  std::stringstream texto;
  texto << f.rdbuf();
  std::string error;
  const auto guion = LeerGuion(texto.str(), error);
  if (!guion) {
    std::fprintf(stderr, "tobolino-sim: %s: %s\n", rutaGuion.c_str(), error.c_str());
    return 1;
  }

  // The log is opened before the simulation starts, so an unwritable output folder fails early.
  std::ofstream log(salida + "/estado.log");
  if (!log) {
    std::fprintf(stderr, "tobolino-sim: cannot write in %s\n", salida.c_str());
    return 1;
  }
  IniciarSimulacion(juego);
  // The language, level and transition requests are applied after IniciarSimulacion and before the
  // first frame.
  if (!guion->Idioma.empty()) Idioma = guion->Idioma;
  if (guion->Fase) PedirFase(guion->Fase);
  if (guion->Destino) PedirTransicion(guion->Destino);
  int frame = 1;
  // The loop stops early if the game sets Salir; frame then ends one past the last frame run,
  // hence frame - 1 below.
  for (; frame <= guion->Frames && !Salir; ++frame) {
    AplicarEntrada(guion->Entrada(frame));
    if (guion->Pantalla == 50)
      FrameSimulado();
    else
      FrameSimuladoAPantalla(guion->Pantalla);
    log << "frame=" << frame << ' ' << LineaEstado() << '\n';
    // Every capture whose frame matches is written, so several files may come from one frame.
    // Unnamed captures use the frame number, so frame 42 gives frame_00042.png.
    for (const TCaptura& c : guion->Capturas) {
      if (c.Frame != frame) continue;
      char nombre[32];
      std::snprintf(nombre, sizeof nombre, "frame_%05d.png", frame);
      const std::string ruta = salida + "/" + (c.Archivo.empty() ? nombre : c.Archivo);
      if (!GuardarPNG(Grabadora()->Pintar(), ruta)) {
        std::fprintf(stderr, "tobolino-sim: cannot write %s\n", ruta.c_str());
        return 1;
      }
    }
  }
  FinalizarSimulacion();
  std::printf("tobolino-sim: %d frames run%s\n", frame - 1, Salir ? " (the game quit)" : "");
  return 0;
}
