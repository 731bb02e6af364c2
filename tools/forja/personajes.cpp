// The characters, items, creatures, the villain and the worlds laid into the archives that load
// them: the shared play pictures, each world's own archive, the intro's and the ending's.
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/forja/escena.h"
#include "tools/forja/forja.h"
#include "tools/forja/mundo.h"
#include "tools/forja/personajes.h"

namespace {
const std::string kJuego = "gfcs\\juego.gfcs", kIntro = "gfcs\\intro.gfcs",
                  kFinal = "gfcs\\final.gfcs";

// Which world archives load each species.
struct TEspecieMundos {
  const char* Miembro;
  std::vector<std::string> Archivos;
};

const std::vector<TEspecieMundos>& EspeciesPorMundo() {
  const std::string t = "gfcs\\tobolinoa.gfcs", m = "gfcs\\marino.gfcs", f = "gfcs\\fresinata.gfcs",
                    p = "gfcs\\perenne.gfcs", c = "gfcs\\cavernicola.gfcs",
                    g = "gfcs\\grumbolt.gfcs";
  static const std::vector<TEspecieMundos> tabla = {
      {"raton.png", {t}},
      {"abejorro.png", {t}},
      {"abejorro_rojo.png", {t, p, c, g}},
      {"tortuga.png", {m, g}},
      {"pajaro_violeta.png", {m, f}},
      {"pajaro_blanco.png", {m}},
      {"peluso.png", {m, f, p, c, g}},
      {"mariposa_verde.png", {f}},
      {"mariposa_naranja.png", {f}},
      {"serpiente.png", {f}},
      {"rana.png", {f, p, c, g}},
      {"erizo.png", {p}},
      {"gusano.png", {p, c}},
      {"buho.png", {p}},
      {"raton_blanco.png", {c, g}},
      {"murcielago.png", {c, g}},
  };
  return tabla;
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
  for (const TEspecieMundos& e : EspeciesPorMundo())
    Poner(forja, m, e.Archivos, e.Miembro, PintarEspecie(e.Miembro));
  Poner(forja, m, {"gfcs\\grumbolt.gfcs"}, "fantasma.png", PintarFantasma());
  Poner(forja, m, {"gfcs\\grumbolt.gfcs", kIntro}, "grumbolt.png", PintarGrumbolt());
  Poner(forja, m, {"gfcs\\grumbolt.gfcs"}, "coco.png", PintarCoco());
  ForjarMundos(forja, m);

  // Review aid, never part of the game: the single pictures and a mock play scene.
  if (const char* carpeta = std::getenv("TOBOLINO_MUESTRAS")) EscribirMuestras(m, carpeta);
  for (auto& [nombre, s] : m) cairo_surface_destroy(s);
}
