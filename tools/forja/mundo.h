// The world kit, on top of the drawing kit: a world's tile sheet is made from its palette, a
// table of standard tile shapes (ground with edges and corners, blocks, one-way ledges, deadly
// tiles, scenery) and the world's own drawing function for the tiles that are its alone; its
// background from a few helpers and its own function. A world is one file that fills a TMundo,
// and one line in the list of Mundos(). Holds no state.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/forja/escena.h"
#include "tools/forja/forja.h"
#include "tools/forja/lienzo.h"

namespace mundo {

using lienzo::TColor;

inline constexpr int kLado = 40;  // pixels of a tile's side
inline constexpr int kAnchoFondo = 640, kAltoFondo = 480;

// Which sides of a tile face the open air; for a ledge, which ends are free; for water, whether
// it is the surface.
struct TLados {
  bool Arriba = false, Izquierda = false, Derecha = false, Abajo = false;
};

// The usual sets of open sides, by where the tile sits in a piece of ground. A column is one
// tile wide; a ledge floats, one tile high; a free plank has both ends free.
namespace lados {
inline constexpr TLados kNinguno{}, kArriba{.Arriba = true}, kIzquierda{.Izquierda = true},
    kDerecha{.Derecha = true}, kAbajo{.Abajo = true};
inline constexpr TLados kArribaIzquierda{true, true, false, false},
    kArribaDerecha{true, false, true, false}, kAbajoIzquierda{false, true, false, true},
    kAbajoDerecha{false, false, true, true};
inline constexpr TLados kColumnaArriba{true, true, true, false}, kColumna{false, true, true, false},
    kColumnaAbajo{false, true, true, true};
inline constexpr TLados kRepisaIzquierda{true, true, false, true},
    kRepisaCentro{true, false, false, true}, kRepisaDerecha{true, false, true, true},
    kTodos{true, true, true, true}, kExtremos{false, true, true, false};
}  // namespace lados

// What covers the open top of a ground material: a lit band with a scalloped grass lip, or a
// smooth lit band with a wavy line (sand).
enum class TCubierta { Hierba, Lisa };

// A ground material: body, texture dots and pebbles, the top band and its lip, the outline.
struct TMaterial {
  TColor Cuerpo, Mancha, Piedra, Tapa, Labio, Borde;
  std::uint32_t Semilla;  // of its texture
  TCubierta Cubierta;
};

// The colours of a world's standard tiles; a world leaves out those of shapes it does not use.
struct TPaleta {
  std::vector<TMaterial> Suelos;                 // by the index TPieza::Material gives
  TColor Piedra{}, PiedraTapa{}, PiedraBorde{};  // blocks
  TColor Madera{}, MaderaTapa{}, MaderaBorde{};  // ledges, crates, posts and bridges
  TColor Agua{};                                 // water, alpha included
  TColor Metal{}, MetalBorde{}, MetalBase{};     // spikes
  TColor Puas{}, PuasBorde{};                    // urchins
  TColor Roca{}, RocaBorde{}, Musgo{};           // boulders and pebbles
  TColor Mata{}, MataOscura{}, MataBorde{};      // tufts
};

enum class TForma {
  Suelo,           // Lados: open sides; Fondo: where an open bottom ends
  Rincon,          // inner corner; Lados.Izquierda: the wall above is at the left
  Bloque,          // a whole block outlined all round
  BloqueCubierto,  // the same with the top of Suelos[Material] over it
  Caja,            // a wooden crate
  Tablon,          // one-way plank; Lados.Izquierda/Derecha: free ends
  Puente,          // one-way rope bridge, repeats
  Poste,           // a wooden post (scenery)
  Agua,            // Lados.Arriba: the surface
  Pinchos,         // spikes set into Suelos[Material]
  Puas,            // sea urchins set into Suelos[Material]
  Piedras,         // pebbles (scenery)
  Roca,            // a boulder (scenery)
  Mata,            // a grass tuft (scenery)
  Propia,          // drawn by the world's own function
};

struct TPieza {
  int Codigo;
  TForma Forma;
  TLados Lados = {};
  int Material = 0;
  double Fondo = 37;
};

struct TMundo {
  int Numero;  // its row of kMundos: archive, members, and the sheet's rows from the sheet table
  const TPaleta& Paleta;
  const std::vector<TPieza>& Tabla;
  void (*PintarPropia)(cairo_t* cr, int codigo);  // TForma::Propia tiles into a cell
  cairo_surface_t* (*PintarFondo)();              // kAnchoFondo x kAltoFondo, opaque
};

// The worlds the forge builds, in order.
const std::vector<const TMundo*>& Mundos();

// The material below a hazard set into the ground, from y down, joining the tiles around it; for
// a world's own hazards.
void Lecho(cairo_t* cr, const TMaterial& m, double y);

// For a world's own ground tiles: the outline of a piece of ground from (x0, y0) to (x1, y1),
// its corners rounded by `radio` only where two open sides meet; and the soft light on its open
// sides (lighter at the left, darker at the right and below the bottom at y1).
void Contorno(cairo_t* cr, double x0, double y0, double x1, double y1, const TLados& l,
              double radio);
void LucesLados(cairo_t* cr, const TLados& l, double x0, double x1, double y1);

// One tile into a cell at the origin; codes not in the table stay empty.
void PintarPieza(cairo_t* cr, const TMundo& mundo, int codigo);
// The whole tile sheet, kLado x Filas * kLado.
cairo_surface_t* PintarPiezas(const TMundo& mundo);

// Background helpers. A band across the width from y0 to y1, graded through the stops (share of
// the band, colour).
struct TParada {
  double T;
  TColor Color;
};
void Franja(cairo_t* cr, double y0, double y1, const std::vector<TParada>& paradas);
// A soft cloud of round puffs over a flat base, a tinted shade under it.
void NubeSuave(cairo_t* cr, double x, double y, double escala, double alfa, const TColor& sombra);
// Short glints on water between y0 and y1, about half of them gathered round x = foco under the
// light; nearer ones are longer and brighter.
void Destellos(cairo_t* cr, double y0, double y1, double foco, std::uint32_t semilla, int cuantos);
}  // namespace mundo

// Lays every world's background and tile sheet into its archive; keeps them for the review aid.
void ForjarMundos(TForja& forja, TMuestras& muestras);
