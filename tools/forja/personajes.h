// The pictures of the heroine, her friends, the items, the creatures and the villain,
// one function each, at the sizes and frame layouts the game cuts them with. Each returns a new
// surface that the caller destroys.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "tools/forja/lienzo.h"

cairo_surface_t* PintarTobolino();     // 335 x 240, cells 67 x 60
cairo_surface_t* PintarHumo();         // 67 x 240, four puff stages
cairo_surface_t* PintarEscudo();       // 70 x 68
cairo_surface_t* PintarAmigos();       // 204 x 288, cells 51 x 48, one friend a row
cairo_surface_t* PintarObjetos();      // 40 x 3120, object code n at row n
cairo_surface_t* PintarLlave();        // 40 x 800, twenty swing steps
cairo_surface_t* PintarPlataformas();  // 80 x 80
cairo_surface_t* PintarCoco();         // 40 x 40
cairo_surface_t* PintarFantasma();     // 67 x 120, row 0 faces left
cairo_surface_t* PintarGrumbolt();     // 611 x 577, cells 122 x 144

// The creature sheets (180 x 56, cells 45 x 28, four animation columns by two rows), by member.
cairo_surface_t* PintarEspecie(const std::string& miembro);

// Shared parts of the creature sheets, split over two files.
constexpr int kAnchoBicho = 45, kAltoBicho = 28;
using TDibujoBicho = void (*)(cairo_t* cr, int fotograma, int fila);
TDibujoBicho DibujoBicho(const std::string& miembro);  // null when unknown
TDibujoBicho DibujoBicho2(const std::string& miembro);
// A side eye looking forward under a cross brow that slants down toward the snout.
void OjoBravo(cairo_t* cr, double x, double y, double r, const lienzo::TColor& iris);
void Pata(cairo_t* cr, double x, double y, double rx, double ry, const lienzo::TColor& c);
