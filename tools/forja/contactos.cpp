// The contact sheet: every picture of the build with its name, on a checkerboard, for review.
#include <algorithm>
#include <vector>

#include "tools/forja/forja.h"

namespace {
// A read cursor over a PNG held in memory. The vector is not owned and must outlive the read.
struct TLector {
  const std::vector<std::uint8_t>* Datos;
  std::size_t Pos = 0;
};

// Cairo's read callback. When fewer than n bytes remain it fails instead of copying part of them,
// so cairo reports the picture as unreadable. Pos advances only after a full copy.
cairo_status_t LeerDeVector(void* origen, unsigned char* datos, unsigned int n) {
  auto* l = static_cast<TLector*>(origen);
  if (l->Pos + n > l->Datos->size()) return CAIRO_STATUS_READ_ERROR;
  std::copy_n(l->Datos->data() + l->Pos, n, datos);
  l->Pos += n;
  return CAIRO_STATUS_SUCCESS;
}

// Fills the area with 8-pixel squares in two greys, so transparent parts of a picture show as a
// pattern.
void Damero(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  // Squares in the last row and column can overrun the area; the clip trims them, and
  // cairo_restore removes the clip again.
  cairo_clip(cr);
  for (int j = 0; j * 8 < h; ++j)
    for (int i = 0; i * 8 < w; ++i) {
      const double g = (i + j) % 2 ? 0.75 : 0.55;
      cairo_set_source_rgb(cr, g, g, g);
      cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
      cairo_fill(cr);
    }
  cairo_restore(cr);
}
}  // namespace

// Works in two passes. The first decodes every picture and places it, so the final sheet height is
// known. The second creates the sheet at that size, paints each picture under its label, and frees
// each decoded surface once it has been painted.
bool TForja::EscribirContactos(const std::string& ruta, std::string& error) const {
  constexpr int kAnchoHoja = 2000, kMargen = 12, kRotulo = 16;
  struct TPieza {
    std::string Nombre;
    cairo_surface_t* S;
    int X, Y;
  };
  std::vector<TPieza> piezas;
  int x = kMargen, y = kMargen, altoFila = 0;
  for (const auto& [nombre, png] : imagenes_) {
    TLector l{&png};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(LeerDeVector, &l);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(s);
      error = "picture " + nombre + " is not a readable PNG";
      return false;
    }
    // Each slot is at least 140 wide, so a short picture still leaves room for its name.
    const int w = std::max(cairo_image_surface_get_width(s), 140);
    const int h = cairo_image_surface_get_height(s) + kRotulo;
    // For example, with x = 1900 and w = 140, 1900 + 140 + 12 exceeds 2000, so the picture starts
    // a new row. The x > kMargen test keeps a picture wider than the sheet on the current row
    // instead of opening an empty one.
    if (x + w + kMargen > kAnchoHoja && x > kMargen) {
      x = kMargen;
      y += altoFila + kMargen;
      altoFila = 0;
    }
    piezas.push_back({nombre, s, x, y});
    x += w + kMargen;
    altoFila = std::max(altoFila, h);
  }
  const int alto = y + altoFila + kMargen;
  cairo_surface_t* hoja = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kAnchoHoja, alto);
  cairo_t* cr = cairo_create(hoja);
  cairo_set_source_rgb(cr, 0.15, 0.15, 0.18);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 11);
  for (const TPieza& p : piezas) {
    const int w = cairo_image_surface_get_width(p.S), h = cairo_image_surface_get_height(p.S);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // The text baseline sits 11 below the slot's top, inside the 16-pixel label band.
    cairo_move_to(cr, p.X, p.Y + 11);
    cairo_show_text(cr, p.Nombre.c_str());
    Damero(cr, p.X, p.Y + kRotulo, w, h);
    cairo_set_source_surface(cr, p.S, p.X, p.Y + kRotulo);
    cairo_paint(cr);
    cairo_surface_destroy(p.S);
  }
  cairo_destroy(cr);
  const cairo_status_t st = cairo_surface_write_to_png(hoja, ruta.c_str());
  cairo_surface_destroy(hoja);
  if (st != CAIRO_STATUS_SUCCESS) error = "cannot write " + ruta;
  // Progress is reported whether or not the write succeeded.
  Progreso("contact sheet: " + ruta + " (" + std::to_string(piezas.size()) + " pictures)");
  return st == CAIRO_STATUS_SUCCESS;
}
