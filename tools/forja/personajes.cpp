// The characters, items, creatures, the villain and the worlds laid into the archives that load
// them: the shared play pictures, each world's own archive, the intro's and the ending's.
#include <cstdlib>
#include <string>
#include <vector>

#include "catalogo/mundos.h"
#include "tools/forja/escena.h"
#include "tools/forja/forja.h"
#include "tools/forja/mundo.h"
#include "tools/forja/personajes.h"

namespace {
const std::string kJuego = "gfcs\\juego.gfcs", kIntro = "gfcs\\intro.gfcs",
                  kFinal = "gfcs\\final.gfcs";

// The archives of the worlds that load a species, in world order.
std::vector<std::string> ArchivosDe(CodigoEspecie especie) {
  std::vector<std::string> archivos;
  for (int mundo = 1; mundo <= kNumMundos; ++mundo)
    if (MundoCargaEspecie(mundo, especie)) archivos.emplace_back(kMundos[mundo].Archivo);
  return archivos;
}

// The creatures with a picture of their own kind; the rest share the creature sheet's layout.
cairo_surface_t* PintarCriatura(CodigoEspecie especie) {
  switch (especie) {
    case kEspecieFantasma:
      return PintarFantasma();
    case kEspecieGrumbolt:
      return PintarGrumbolt();
    case kEspecieCoco:
      return PintarCoco();
    default:
      return PintarEspecie(std::string(kEspecies[especie].Miembro));
  }
}

// Adds the picture and keeps it for the review outputs, which own it from then on.
void Poner(TForja& forja, TMuestras& muestras, const std::vector<std::string>& archivos,
           const std::string& nombre, cairo_surface_t* s) {
  forja.Imagen(archivos, nombre, s);
  muestras[nombre] = s;
}
}  // namespace

void ForjarPersonajes(TForja& forja) {
  TMuestras m;
  forja.Progreso("characters");
  Poner(forja, m, {kJuego, kIntro, kFinal}, "tobolino.png", PintarTobolino());
  Poner(forja, m, {kJuego, kIntro, kFinal}, "tobolinoes_mini.png", PintarAmigos());
  Poner(forja, m, {kJuego}, "humo.png", PintarHumo());
  Poner(forja, m, {kJuego}, "llave.png", PintarLlave());
  Poner(forja, m, {kJuego}, "plataformas.png", PintarPlataformas());
  Poner(forja, m, {kJuego}, "objetos.png", PintarObjetos());
  Poner(forja, m, {kJuego}, "escudo.png", PintarEscudo());
  forja.Progreso("creatures");
  for (int i = 0; i < kNumEspecies; ++i) {
    const auto especie = static_cast<CodigoEspecie>(i);
    std::vector<std::string> archivos = ArchivosDe(especie);
    if (especie == kEspecieGrumbolt) archivos.push_back(kIntro);  // the villain of the intro
    Poner(forja, m, archivos, std::string(kEspecies[i].Miembro), PintarCriatura(especie));
  }
  ForjarMundos(forja, m);

  // Review aid, never part of the game: the single pictures and a mock play scene.
  if (const char* carpeta = std::getenv("TOBOLINO_MUESTRAS")) EscribirMuestras(m, carpeta);
  for (auto& [nombre, s] : m) cairo_surface_destroy(s);
}
