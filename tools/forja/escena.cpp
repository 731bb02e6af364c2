#include "tools/forja/escena.h"

#include <filesystem>

#include "catalogo/codigos.h"
#include "catalogo/hojas.h"

namespace {
cairo_surface_t* Buscar(const TMuestras& m, const std::string& nombre) {
  const auto it = m.find(nombre);
  return it == m.end() ? nullptr : it->second;
}

// Paints the cell (columna, fila) of size w x h of a sheet at (x, y).
void Cuadro(cairo_t* cr, cairo_surface_t* hoja, int w, int h, int columna, int fila, double x,
            double y) {
  if (!hoja) return;
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_set_source_surface(cr, hoja, x - columna * w, y - fila * h);
  cairo_paint(cr);
  cairo_restore(cr);
}

// A screen of world 1 as a level would place it: tile codes and object codes by cell.
constexpr int kTiles[12][16] = {
    {0},
    {0},
    {0},
    {37, 38, 39},
    {40, 41, 42},
    {0, 43, 0, 0, 13, 14, 15, 0, 0, 16, 16},
    {0, 43, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {49, 44, 0, 0, 0, 51, 0, 27, 29, 0, 0, 0, 1, 35, 2, 2},
    {21, 22, 22, 22, 22, 22, 23, 0, 0, 50, 46, 0, 4, 5, 5, 5},
    {24, 25, 25, 25, 25, 25, 26, 33, 33, 1, 2, 2, 18, 5, 5, 5},
    {24, 25, 25, 25, 25, 25, 26, 34, 34, 4, 5, 5, 5, 5, 5, 5},
    {24, 25, 25, 25, 25, 25, 26, 34, 34, 4, 5, 5, 5, 5, 5, 5},
};
constexpr int kObjetos[12][16] = {
    {0},
    {0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3},
    {0, 0, 0, 0, 0, 0, 0, 0, 77, 0, 0, 0, 0, 73},
    {0, 0, 0, 0, 4, 4, 4, 0, 0, 0, 0, 74},
    {0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 8},
    {0, 0, 0, 0, 0, 0, 7},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 75},
    {0},
    {0},
};

void Escena(const TMuestras& m, const std::string& ruta) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 480);
  cairo_t* cr = cairo_create(s);
  Cuadro(cr, Buscar(m, "fondo_tobolinoa_2.png"), 640, 480, 0, 0, 0, 0);
  for (int f = 0; f < 12; ++f)
    for (int c = 0; c < 16; ++c) {
      if (kTiles[f][c])
        Cuadro(cr, Buscar(m, "piezas_tobolinoa.png"), 40, 40, 0, kTiles[f][c], c * 40, f * 40);
      const int o = kObjetos[f][c];
      if (o == 3)
        Cuadro(cr, Buscar(m, "llave.png"), 40, 40, 0, 5, c * 40, f * 40);
      else if (o)
        Cuadro(cr, Buscar(m, "objetos.png"), 40, 40, 0, o, c * 40, f * 40);
      // The closed door's other quarters, above and to the left, as the game draws them.
      for (int i = 0; o == kObjetoPuerta && i < 3; ++i)
        Cuadro(cr, Buscar(m, "objetos.png"), 40, 40, 0, kFilasPuertaCerrada[i],
               (c - 1 + i % 2) * 40, (f - 1 + i / 2) * 40);
    }
  Cuadro(cr, Buscar(m, "plataformas.png"), 80, 40, 0, 0, 200, 80);
  Cuadro(cr, Buscar(m, "plataformas.png"), 80, 40, 0, 1, 520, 200);
  // The creatures of the world at their drawn heights: a mouse walking on the ground of row 10,
  // a yellow wasp and a red wasp on its wave.
  Cuadro(cr, Buscar(m, "raton.png"), 45, 28, 1, 1, 410, 8 * 40 + 19);
  Cuadro(cr, Buscar(m, "abejorro.png"), 45, 28, 2, 0, 300, 3 * 40 + 10);
  Cuadro(cr, Buscar(m, "abejorro_rojo.png"), 45, 28, 0, 1, 470, 4 * 40 - 12);
  // The heroine standing on the sand, with the dust of a landing; again in the air with the
  // bubble shield.
  Cuadro(cr, Buscar(m, "tobolino.png"), 67, 60, 0, 0, 70, 7 * 40 - 10);
  Cuadro(cr, Buscar(m, "humo.png"), 67, 60, 0, 1, 70, 7 * 40 - 10);
  Cuadro(cr, Buscar(m, "tobolino.png"), 67, 60, 0, 3, 235, 150);
  Cuadro(cr, Buscar(m, "escudo.png"), 70, 68, 0, 0, 235, 146);
  cairo_destroy(cr);
  cairo_surface_write_to_png(s, ruta.c_str());
  cairo_surface_destroy(s);
}
// Everything else at the size it is drawn, on the island: the open door with a freed friend,
// the heroine's other poses, the six friends, every creature sheet, the ghost and Grumbolt.
void Galeria(const TMuestras& m, const std::string& ruta) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 480);
  cairo_t* cr = cairo_create(s);
  Cuadro(cr, Buscar(m, "fondo_tobolinoa_2.png"), 640, 480, 0, 0, 0, 0);
  cairo_surface_t* piezas = Buscar(m, "piezas_tobolinoa.png");
  for (int c = 0; c < 16; ++c) {
    Cuadro(cr, piezas, 40, 40, 0, c == 0 ? 1 : c == 15 ? 3 : 2, c * 40, 400);
    Cuadro(cr, piezas, 40, 40, 0, c == 0 ? 4 : c == 15 ? 6 : 5, c * 40, 440);
  }
  cairo_surface_t* objetos = Buscar(m, "objetos.png");
  for (int k = 0; k < 4; ++k)
    Cuadro(cr, objetos, 40, 40, 0, 9 + k, 520 + k % 2 * 40, 320 + k / 2 * 40);
  Cuadro(cr, Buscar(m, "tobolinoes_mini.png"), 51, 48, 0, 2, 540, 334);
  Cuadro(cr, Buscar(m, "tobolino.png"), 67, 60, 2, 3, 460, 340);
  Cuadro(cr, Buscar(m, "tobolino.png"), 67, 60, 0, 2, 10, 340);
  Cuadro(cr, Buscar(m, "tobolino.png"), 67, 60, 2, 1, 80, 340);
  Cuadro(cr, Buscar(m, "tobolino.png"), 67, 60, 3, 2, 80, 340);
  for (int i = 0; i < 6; ++i)
    Cuadro(cr, Buscar(m, "tobolinoes_mini.png"), 51, 48, (i * 3) % 4, i, 150 + i * 50, 352);
  const char* especies[] = {
      "raton.png",          "raton_blanco.png",     "abejorro.png",      "abejorro_rojo.png",
      "tortuga.png",        "pajaro_violeta.png",   "pajaro_blanco.png", "peluso.png",
      "mariposa_verde.png", "mariposa_naranja.png", "serpiente.png",     "rana.png",
      "erizo.png",          "gusano.png",           "buho.png",          "murcielago.png"};
  for (int i = 0; i < 16; ++i)
    for (int f = 0; f < 2; ++f)
      Cuadro(cr, Buscar(m, especies[i]), 45, 28, i % 4, f, 10 + (i % 4) * 100 + f * 48,
             20 + (i / 4) * 40);
  Cuadro(cr, Buscar(m, "fantasma.png"), 67, 60, 0, 0, 420, 20);
  Cuadro(cr, Buscar(m, "fantasma.png"), 67, 60, 0, 1, 420, 90);
  Cuadro(cr, Buscar(m, "grumbolt.png"), 122, 144, 1, 0, 500, 10);
  Cuadro(cr, Buscar(m, "grumbolt.png"), 122, 144, 0, 3, 380, 180);
  Cuadro(cr, Buscar(m, "grumbolt.png"), 122, 144, 2, 2, 500, 170);
  cairo_destroy(cr);
  cairo_surface_write_to_png(s, ruta.c_str());
  cairo_surface_destroy(s);
}
// Every tile of world 1 in the combinations a level uses, to check how they join.
constexpr int kMuestrario[12][16] = {
    {0, 37, 38, 39, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 40, 41, 42, 0, 13, 14, 15, 0, 20, 0, 27, 28, 29, 0, 30},
    {0, 0, 43, 0, 0, 0, 0, 0, 0, 0, 0, 0, 31, 0, 0, 0},
    {0, 0, 43, 0, 45, 46, 47, 48, 49, 50, 0, 0, 31, 0, 17, 0},
    {0, 0, 44, 0, 1, 2, 2, 2, 2, 3, 0, 10, 0, 17, 16, 0},
    {0, 1, 2, 2, 18, 5, 5, 5, 5, 6, 0, 11, 0, 16, 16, 52},
    {0, 4, 5, 5, 5, 5, 8, 8, 8, 9, 0, 12, 0, 16, 16, 52},
    {0, 7, 8, 8, 8, 9, 0, 0, 0, 0, 51, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 21, 22, 36, 22, 23, 0},
    {1, 2, 35, 2, 2, 3, 32, 32, 32, 10, 24, 25, 25, 25, 26, 33},
    {4, 5, 5, 5, 5, 6, 33, 33, 33, 11, 24, 25, 25, 25, 26, 34},
    {4, 5, 5, 5, 5, 6, 34, 34, 34, 11, 24, 25, 25, 25, 26, 34},
};

void Muestrario(const TMuestras& m, const std::string& ruta) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 480);
  cairo_t* cr = cairo_create(s);
  Cuadro(cr, Buscar(m, "fondo_tobolinoa_2.png"), 640, 480, 0, 0, 0, 0);
  for (int f = 0; f < 12; ++f)
    for (int c = 0; c < 16; ++c)
      if (kMuestrario[f][c])
        Cuadro(cr, Buscar(m, "piezas_tobolinoa.png"), 40, 40, 0, kMuestrario[f][c], c * 40, f * 40);
  cairo_destroy(cr);
  cairo_surface_write_to_png(s, ruta.c_str());
  cairo_surface_destroy(s);
}
}  // namespace

void EscribirMuestras(const TMuestras& muestras, const std::string& carpeta) {
  std::filesystem::create_directories(carpeta);
  for (const auto& [nombre, s] : muestras)
    cairo_surface_write_to_png(s, (carpeta + "/" + nombre).c_str());
  Escena(muestras, carpeta + "/escena_tobolinoa.png");
  Galeria(muestras, carpeta + "/escena_galeria.png");
  Muestrario(muestras, carpeta + "/escena_piezas.png");
}
