// Kills the game's own saving at random moments. A child process saves the settings and the
// progress over and over, switching between two states, until it gets SIGKILL after a random
// delay. After every kill each file must hold one of the two states whole, and the next start
// (reading them) must read that state and leave no temporary file behind.
// Usage: matar_guardado KILLS FOLDER [SEED]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "engine/ficheros.h"
#include "engine/video.h"
#include "nivel/configuracion.h"

namespace {
struct TEstado {
  const char* Idioma;
  bool Completa;
  int Volumen;
  int Fases;
};
constexpr TEstado kEstados[2] = {{"I", false, 5, 3}, {"E", true, 12, 30}};
constexpr const char* kFicheros[2] = {"tobolino.ini", "config.dat"};

void Guardar(const TEstado& e) {
  Idioma = e.Idioma;
  PantallaCompleta = e.Completa;
  Volumen = e.Volumen;
  FasesSuperadas = e.Fases;
  GuardarConfiguracion();
  GuardarProgreso();
}

int Fallo(const std::string& texto) {
  std::fprintf(stderr, "matar_guardado: %s\n", texto.c_str());
  return 1;
}

bool Existe(const std::string& ruta) {
  return access(ruta.c_str(), F_OK) == 0;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || std::atoi(argv[1]) < 1) {
    std::fputs("usage: matar_guardado KILLS FOLDER [SEED]\n", stderr);
    return 2;
  }
  const int muertes = std::atoi(argv[1]);
  const std::string carpeta = std::string(argv[2]) + "/";
  const auto semilla =
      argc > 3
          ? std::stoul(argv[3])
          : static_cast<unsigned long>(std::chrono::steady_clock::now().time_since_epoch().count());
  std::error_code ec;
  std::filesystem::remove_all(carpeta, ec);
  std::filesystem::create_directories(carpeta, ec);
  DesviarAjustes(carpeta);

  // The whole bytes of each file in each state, once the other state has been saved over it.
  std::string textos[2][2];
  Guardar(kEstados[0]);
  for (int vuelta = 0; vuelta < 2; ++vuelta)
    for (int e = 1; e >= 0; --e) {
      Guardar(kEstados[e]);
      for (int f = 0; f < 2; ++f) textos[f][e] = LeerFicheroEntero(carpeta + kFicheros[f]).value();
    }

  // Stale temporary files of an earlier crash go at the next start and change nothing.
  for (const char* f : kFicheros) {
    if (FILE* t = std::fopen(RutaTemporal(carpeta + f).c_str(), "wb")) {
      std::fputs("[OPCIONES]\r\nIDIOMA=", t);
      std::fclose(t);
    }
  }
  LeerConfiguracion();
  LeerProgreso();
  for (const char* f : kFicheros)
    if (Existe(RutaTemporal(carpeta + f))) return Fallo(std::string("stale ") + f + ".tmp kept");
  if (Idioma != "I" || Volumen != 5 || FasesSuperadas != 3) return Fallo("stale files were read");

  std::mt19937 azar(static_cast<std::mt19937::result_type>(semilla));
  int aMedias = 0;  // kills that left a temporary file: they fell inside a write
  for (int m = 1; m <= muertes; ++m) {
    const pid_t hijo = fork();
    if (hijo < 0) return Fallo("fork failed");
    if (hijo == 0) {
      for (int e = 0;; e ^= 1) Guardar(kEstados[e]);
    }
    // Mostly within the first saves, sometimes well into the loop.
    const int espera =
        azar() % 4 == 0 ? static_cast<int>(azar() % 50000) : static_cast<int>(azar() % 5000);
    usleep(static_cast<useconds_t>(espera));
    kill(hijo, SIGKILL);
    int estado = 0;
    waitpid(hijo, &estado, 0);

    bool temporal = false;
    for (int f = 0; f < 2; ++f) {
      const auto texto = LeerFicheroEntero(carpeta + kFicheros[f]);
      if (!texto) return Fallo("kill " + std::to_string(m) + ": " + kFicheros[f] + " lost");
      if (*texto != textos[f][0] && *texto != textos[f][1])
        return Fallo("kill " + std::to_string(m) + ": " + kFicheros[f] + " broken: '" + *texto +
                     "'");
      temporal = temporal || Existe(RutaTemporal(carpeta + kFicheros[f]));
    }
    aMedias += temporal;
    LeerConfiguracion();
    LeerProgreso();
    const bool ajustes =
        (Idioma == kEstados[0].Idioma && !PantallaCompleta && Volumen == kEstados[0].Volumen) ||
        (Idioma == kEstados[1].Idioma && PantallaCompleta && Volumen == kEstados[1].Volumen);
    if (!ajustes || (FasesSuperadas != kEstados[0].Fases && FasesSuperadas != kEstados[1].Fases))
      return Fallo("kill " + std::to_string(m) + ": the files read as neither state");
    for (const char* f : kFicheros)
      if (Existe(RutaTemporal(carpeta + f)))
        return Fallo("kill " + std::to_string(m) + ": " + f + ".tmp left after the start");
  }
  std::printf("matar_guardado: %d kills (seed %lu), %d inside a write: every file whole\n", muertes,
              semilla, aMedias);
  return 0;
}
