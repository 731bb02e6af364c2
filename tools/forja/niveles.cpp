#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "play/fase.h"
#include "tools/forja/forja.h"
#include "tools/forja/fuente_niveles.h"

namespace fs = std::filesystem;

namespace {
[[noreturn]] void Fallar(const std::string& error) {
  std::fprintf(stderr, "forja: %s\n", error.c_str());
  std::exit(1);
}
}  // namespace

// Every assets/niveles/*.txt into the level archive; a faulty source stops the build.
void ForjarNiveles(TForja& forja) {
  const fs::path carpeta = fs::path(CarpetaFuentes()) / "assets" / "niveles";
  std::vector<fs::path> fuentes;
  for (const auto& entrada : fs::directory_iterator(carpeta))
    if (entrada.is_regular_file() && entrada.path().extension() == ".txt")
      fuentes.push_back(entrada.path());
  std::sort(fuentes.begin(), fuentes.end());

  std::map<int, std::string> vistas;  // level number -> source
  for (const fs::path& fuente : fuentes) {
    const std::string nombre = fs::relative(fuente, CarpetaFuentes()).string();
    std::ifstream f(fuente, std::ios::binary);
    if (!f) Fallar("cannot read " + nombre);
    std::stringstream texto;
    texto << f.rdbuf();
    TNivelCompilado nivel;
    std::string error;
    if (!CompilarNivel(texto.str(), nombre, nivel, error)) Fallar(error);
    if (const auto [it, nueva] = vistas.emplace(nivel.Fase, nombre); !nueva)
      Fallar(nombre + ": level " + std::to_string(nivel.Fase) + " is also " + it->second);
    for (auto& [miembro, bytes] : nivel.Miembros)
      forja.Miembro(kArchivoNiveles, miembro, std::move(bytes));
    forja.Progreso("level " + std::to_string(nivel.Fase) + " from " + nombre + " (" +
                   std::to_string(nivel.Miembros.size() - 1) + " screens)");
  }
}
