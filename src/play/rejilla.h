// PROVISIONAL (replaced by the grid queries module).
#pragma once

#include <cstdint>

#include "play/fase.h"

struct TCelda {
  int Columna, Pantalla, Fila;
};

TCelda CeldaEn(int x, int y);
bool DentroDeRejilla(const TCelda& celda);
int PiezaEn(int x, int y);
// Object code of a cell of a screen; 0 outside the grid.
std::uint8_t ObjetoEn(int pantalla, int columna, int fila);
bool EsPiezaSolida(int codigo);
bool EsPiezaSuelo(int codigo);
bool EsPiezaMortal(int codigo);
bool PiezaSolidaEn(int x, int y);
