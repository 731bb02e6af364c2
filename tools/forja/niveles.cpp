/*
 * Compiles every level source in the source tree's assets/niveles and stops the build with exit
 * status 1 when the compiler reports an error. Each level's members then go into the level
 * archive, and the progress line gives the level number, source file and screen count.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "play/fase.h"
#include "tools/forja/forja.h"
#include "tools/forja/fuente_niveles.h"

// Every assets/niveles/*.txt into the level archive; a faulty source stops the build.
void ForjarNiveles(TForja& forja) {
  const std::filesystem::path carpeta =
      std::filesystem::path(CarpetaFuentes()) / "assets" / "niveles";
  std::vector<TNivelCompilado> niveles;
  std::string error;
  if (!CompilarFuentes(carpeta.string(), "assets/niveles", niveles, error)) {
    std::fprintf(stderr, "forja: %s\n", error.c_str());
    std::exit(1);
  }
  for (TNivelCompilado& nivel : niveles) {
    // Taken before the members are moved out; the screen count is the member count minus one.
    const std::size_t pantallas = nivel.Miembros.size() - 1;
    for (auto& [miembro, bytes] : nivel.Miembros)
      forja.Miembro(kArchivoNiveles, miembro, std::move(bytes));
    forja.Progreso("level " + std::to_string(nivel.Fase) + " from " + nivel.Fichero + " (" +
                   std::to_string(pantallas) + " screens)");
  }
}
