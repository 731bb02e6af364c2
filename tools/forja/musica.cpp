// The game's music: every score in assets/musica/ rendered on up to two threads (each piece on
// its own, so the bytes never depend on the scheduling), encoded, and laid as a plain file in msc.
#include "tools/forja/musica.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/plataforma.h"
#include "tools/forja/forja.h"

namespace {
// One slot per piece, written only by the worker that claimed that index, so the slots need no
// lock. A non-empty `error` marks a failed render, and `wav` stays empty unless review output was
// asked for.
struct TResultado {
  std::vector<std::uint8_t> ogg, wav;
  TMedidas medidas;
  double segundosReloj = 0.0;
  std::string error;
};

// Fixed-point text with `decimales` digits after the point; for example, Cifra(3.14159, 1) gives
// "3.1".
std::string Cifra(double x, int decimales) {
  char b[32];
  std::snprintf(b, sizeof b, "%.*f", decimales, x);
  return b;
}
}  // namespace

void ForjarMusica(TForja& forja) {
  // Set to a folder to also get every piece as a WAV there, for listening and spectrograms.
  const char* revision = std::getenv("TOBOLINO_REVISION_SONIDO");
  // An empty variable counts as unset, the same as an absent one.
  const bool revisar = revision && *revision;
  const auto comienzo = std::chrono::steady_clock::now();
  std::vector<TPieza> piezas;
  TInstrumentos instrumentos;
  // Any score or instrument error stops the build here, before any rendering starts.
  try {
    const std::string carpeta = CarpetaFuentes() + "/assets/musica";
    instrumentos = LeerInstrumentos(carpeta + "/instrumentos.txt");
    // instrumentos.txt is the shared instrument library rather than a score, so it is read once
    // above and skipped here.
    for (const std::string& ruta : FicherosDe(carpeta, ".txt"))
      if (std::filesystem::path(ruta).filename() != "instrumentos.txt")
        piezas.push_back(LeerPieza(ruta, instrumentos));
  } catch (const TErrorFuente& e) {
    std::fprintf(stderr, "forja: %s\n", e.what());
    std::exit(1);
  }

  std::vector<TResultado> resultados(piezas.size());
  std::atomic<std::size_t> siguiente{0};
  auto trabajar = [&] {
    // Each worker claims the next index with an atomic post-increment, so every piece is rendered
    // exactly once. A worker stops as soon as the counter reaches the number of pieces.
    for (std::size_t i; (i = siguiente++) < piezas.size();) {
      TResultado& r = resultados[i];
      const auto t0 = std::chrono::steady_clock::now();
      // Failures are stored in the slot instead of rethrown, because an exception leaving a
      // std::thread would call std::terminate.
      try {
        const TEstereo sonido = RenderizarPieza(piezas[i], instrumentos, r.medidas);
        r.ogg = CodificarVorbis(sonido, std::filesystem::path(piezas[i].fuente).stem().string());
        if (revisar) r.wav = CodificarWAV(sonido, 2);
      } catch (const std::exception& e) {
        r.error = piezas[i].fuente + ": " + e.what();
      }
      r.segundosReloj =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
  };
  // hardware_concurrency may report 0; the clamp turns 0 into 1 and 8 into 2.
  const unsigned hilos = std::clamp(std::thread::hardware_concurrency(), 1u, 2u);
  std::vector<std::thread> trabajadores;
  // The calling thread is also a worker, so the count starts at 1. With one thread, no extra
  // thread is created.
  for (unsigned k = 1; k < hilos; ++k) trabajadores.emplace_back(trabajar);
  trabajar();
  for (std::thread& t : trabajadores) t.join();

  // Results are handled in piece order, not in finishing order. The first failure in that order
  // stops the build, after the earlier pieces have already been handed to forja.
  for (std::size_t i = 0; i < piezas.size(); ++i) {
    const TResultado& r = resultados[i];
    if (!r.error.empty()) {
      std::fprintf(stderr, "forja: %s\n", r.error.c_str());
      std::exit(1);
    }
    forja.Fichero(piezas[i].fichero, r.ogg);
    forja.Progreso(RutaSistema(piezas[i].fichero) + ": " + Cifra(r.medidas.segundos, 1) + " s, " +
                   Cifra(r.medidas.sonoridad, 1) + " LUFS, peak " + Cifra(r.medidas.picoDb, 1) +
                   " dBFS, " + std::to_string(r.ogg.size() / 1024) + " KiB (" +
                   Cifra(r.segundosReloj, 1) + " s)");
    if (revisar) {
      std::filesystem::create_directories(revision);
      const std::string nombre = std::filesystem::path(piezas[i].fuente).stem().string();
      std::ofstream(std::string(revision) + "/musica_" + nombre + ".wav", std::ios::binary)
          .write(reinterpret_cast<const char*>(r.wav.data()), static_cast<long>(r.wav.size()));
    }
  }
  const double total =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - comienzo).count();
  forja.Progreso("music: " + std::to_string(piezas.size()) + " pieces in " + Cifra(total, 1) +
                 " s on " + std::to_string(hilos) + " threads");
}
