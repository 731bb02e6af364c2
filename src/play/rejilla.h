// PROVISIONAL (replaced by the grid queries module).
#pragma once

#include "play/fase.h"

struct TCelda {
  int Columna, Pantalla, Fila;
};

TCelda CeldaEn(int x, int y);
bool DentroDeRejilla(const TCelda& celda);
int PiezaEn(int x, int y);
bool EsPiezaSolida(int codigo);
bool EsPiezaSuelo(int codigo);
bool EsPiezaMortal(int codigo);
bool PiezaSolidaEn(int x, int y);
