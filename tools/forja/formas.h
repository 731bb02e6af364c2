// The shape report: how the ground, solid and deadly cells of the levels a player chooses on the
// map lie, level by level (the rows she can walk on, the screens with a single such row) and
// across the game (pairs of screens whose shapes agree). Owns nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "nivel/rejilla.h"
#include "tools/forja/fuente_niveles.h"

// What a cell is made of; a tile in no list (or in none of these) is air.
enum class TClase : std::uint8_t { Aire, Suelo, Solida, Mortal };

struct TFormaPantalla {
  int Fase = 0, Pantalla = 0;
  std::array<TClase, kColumnas * kFilas> Celdas{};  // row by row, top row first
  TClase En(int columna, int fila) const { return Celdas[(fila - 1) * kColumnas + columna - 1]; }
};

// The screens of a compiled level, each cell classed by the level's lists (a code in several
// lists counts as deadly before solid before ground).
std::vector<TFormaPantalla> FormasDe(const TNivelCompilado& nivel);
// Rows 2..12 that hold a ground or solid cell with air above it, in order.
std::vector<int> FilasPisables(const TFormaPantalla& p);
// Jaccard over the two screens' sets of (cell, kind), kinds ground, solid and deadly: cells where
// both have the same kind over the union, where a cell of two different kinds counts twice; in
// percent, rounded down; 100 for two screens without any.
int Parecido(const TFormaPantalla& a, const TFormaPantalla& b);

constexpr int kParecidoCopia = 90;  // percent: from here on a pair of screens is a near-copy

struct TFormasNivel {
  int Fase = 0, Pantallas = 0;
  std::vector<int> Filas;   // walkable surface rows over the whole level
  std::vector<int> Llanas;  // screens with a single walkable row
  int Parecidos = 0;        // near-copy pairs that one of its screens takes part in
};

struct TParFormas {
  int A = 0, B = 0;  // indices into TInformeFormas::Pantallas, A < B
  int Parecido = 0;  // percent
};

struct TInformeFormas {
  std::vector<TFormaPantalla> Pantallas;
  std::vector<TFormasNivel> Niveles;
  std::vector<TParFormas> Parecidos;  // near-copies, in screen order
  int Identicos = 0;                  // pairs with the same shape
  int ConGemela = 0;                  // screens with an identical twin somewhere else
};

// Levels 1..30 of `niveles` (the scenery levels are left out).
TInformeFormas MedirFormas(const std::vector<TNivelCompilado>& niveles);
std::string TextoInforme(const TInformeFormas& informe);

// Limits the redesign sets; -1 leaves one out.
struct TLimitesFormas {
  int MinFilas = -1;      // walkable surface rows of each level
  int MaxLlanas = -1;     // flat screens of each level
  int MaxParecidos = -1;  // near-copy pairs each level takes part in
  int MaxIdenticos = -1;  // pairs with the same shape over the game
};
// "min-filas=3,max-llanas=1,..."; false with `error` on an unknown name or a bad number.
bool LeerLimites(const std::string& texto, TLimitesFormas& limites, std::string& error);
// One line for each limit broken.
std::vector<std::string> FueraDeLimites(const TInformeFormas& informe,
                                        const TLimitesFormas& limites);
