/*
 * Fills the map node table with each level's centre, clears every completion flag and sets
 * FaseActual to level 1. MarcarSuperado sets the flag for levels 1..30 only.
 */
#include "nivel/nodosmapa.h"

#include "nivel/configuracion.h"

TNodoMapa NodosMapa[kNumNodos + 1];

void IniciarNodosMapa() {
  static constexpr int kPosiciones[kNumNodos][2] = {
      {118, 75},  {133, 121}, {122, 161}, {98, 203},  {79, 239},  {94, 279},
      {123, 316}, {168, 331}, {220, 336}, {258, 370}, {315, 381}, {358, 355},
      {369, 306}, {361, 257}, {326, 231}, {308, 189}, {309, 140}, {328, 93},
      {382, 81},  {435, 104}, {483, 120}, {530, 143}, {549, 186}, {536, 231},
      {507, 265}, {488, 305}, {489, 350}, {511, 390}, {553, 399}, {599, 392}};
  // Index 0 stays unused; node i takes row i - 1 of the positions.
  for (int i = 1; i <= kNumNodos; ++i)
    NodosMapa[i] = {kPosiciones[i - 1][0], kPosiciones[i - 1][1], false};
  FaseActual = 1;
}

void MarcarSuperado(int fase) {
  if (fase >= 1 && fase <= kNumNodos) NodosMapa[fase].Superado = true;
}
