// The world map's node table: one node per level 1..30, its centre on the map picture and whether
// the level is completed. Lives for the whole run; the progress file and the level session set
// `Superado`.
#pragma once

struct TNodoMapa {
  int X = 0, Y = 0;  // centre, map picture pixels
  bool Superado = false;
};

constexpr int kNumNodos = 30;
extern TNodoMapa NodosMapa[kNumNodos + 1];  // 1..30

// Node positions; no level completed; FaseActual = 1.
void IniciarNodosMapa();
// Marks level `fase` completed when it is a map level (1..30).
void MarcarSuperado(int fase);
