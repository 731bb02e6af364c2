#include "tools/forja/escena.h"

#include <filesystem>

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
}  // namespace

void EscribirMuestras(const TMuestras& muestras, const std::string& carpeta) {
  std::filesystem::create_directories(carpeta);
  for (const auto& [nombre, s] : muestras)
    cairo_surface_write_to_png(s, (carpeta + "/" + nombre).c_str());
  Escena(muestras, carpeta + "/escena_tobolinoa.png");
}
