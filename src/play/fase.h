// PROVISIONAL (replaced by the level files module): the grid and the level state.
#pragma once

#include <cstdint>

struct TPantallaFase {
  std::uint8_t CapaPiezas[17][13];   // [column 1..16][row 1..12]
  std::uint8_t CapaObjetos[17][13];
};

struct TRecogido {
  int Pantalla, Columna, Fila;
};

constexpr int kMaxPantallas = 50;
constexpr int kMaxRecogidos = 100;
extern TPantallaFase Rejilla[kMaxPantallas + 1];
extern int NumPantallas;
extern int FaseCargada;
extern TRecogido Recogidos[kMaxRecogidos + 1];
extern int NumRecogidos;
extern int PiezasSuelo[51], PiezasSolidas[51], PiezasMortales[51];
extern int NumPiezasSuelo, NumPiezasSolidas, NumPiezasMortales;

void CargarFase(int fase, bool nueva, bool abrirTelon);
