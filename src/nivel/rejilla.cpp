/*
 * Stores the loaded level as screens of tile and object codes, the code lists that classify tiles,
 * and the objects taken. The point queries turn a level pixel into a cell with CeldaEn, check it
 * against the grid with DentroDeRejilla, then read one layer. Lists and counts are 1-based, with
 * entry 0 unused.
 */
#include "nivel/rejilla.h"

#include <algorithm>
#include <iterator>

TPantallaFase Rejilla[kMaxPantallas + 1] = {};
int NumPantallas = 0;
int FaseCargada = 1;

std::int32_t PiezasSuelo[kMaxPiezasLista + 1] = {};
std::int32_t PiezasSolidas[kMaxPiezasLista + 1] = {};
std::int32_t PiezasMortales[kMaxPiezasLista + 1] = {};
int NumPiezasSuelo = 0, NumPiezasSolidas = 0, NumPiezasMortales = 0;

TRecogido Recogidos[kMaxRecogidos + 1] = {};
int NumRecogidos = 0;

namespace {
// Counts are clamped on every read, so a stray count can never walk off a list.
bool EnLista(const std::int32_t* lista, int num, int codigo) {
  // Clamping bounds the scan to entries 1..50 whatever the count holds; a negative count finds
  // nothing.
  num = std::clamp(num, 0, kMaxPiezasLista);
  for (int i = 1; i <= num; ++i)
    if (lista[i] == codigo) return true;
  return false;
}
}  // namespace

void VaciarListasPiezas() {
  std::fill(std::begin(PiezasSuelo), std::end(PiezasSuelo), 0);
  std::fill(std::begin(PiezasSolidas), std::end(PiezasSolidas), 0);
  std::fill(std::begin(PiezasMortales), std::end(PiezasMortales), 0);
  NumPiezasSuelo = NumPiezasSolidas = NumPiezasMortales = 0;
}

// Linear scan over the taken entries, matching all three coordinates.
bool EstaRecogido(int pantalla, int columna, int fila) {
  const int num = std::clamp(NumRecogidos, 0, kMaxRecogidos);
  for (int i = 1; i <= num; ++i) {
    const TRecogido& r = Recogidos[i];
    if (r.Pantalla == pantalla && r.Columna == columna && r.Fila == fila) return true;
  }
  return false;
}

void AnotarRecogido(int pantalla, int columna, int fila) {
  // A full list keeps its entries: a further object taken then comes back after a death.
  if (NumRecogidos >= kMaxRecogidos) return;
  // Entries start at 1, so the count is raised before the store: the first object goes to
  // Recogidos[1].
  NumRecogidos += 1;
  Recogidos[NumRecogidos] = {pantalla, columna, fila};
}

// Example: (700, 85) gives screen 700/640+1 = 2, local x 60, column 60/40+1 = 2, row 85/40+1 = 3.
// From x = -40 the column drops to 0 and the cell falls outside the grid.
TCelda CeldaEn(int x, int y) {
  TCelda celda;
  celda.Pantalla = x / kAnchoPantallaFase + 1;
  // Left of the level the screen stays 1 and truncation toward zero gives column 1 for -39..-1.
  const int xLocal = x >= 0 ? x - (celda.Pantalla - 1) * kAnchoPantallaFase : x;
  celda.Columna = xLocal / kLadoCelda + 1;
  celda.Fila = y / kLadoCelda + 1;
  return celda;
}

bool DentroDeRejilla(const TCelda& celda) {
  // Screens count up to NumPantallas but never past the 50 the array holds.
  return celda.Columna >= 1 && celda.Columna <= kColumnas && celda.Fila >= 1 &&
         celda.Fila <= kFilas && celda.Pantalla >= 1 &&
         celda.Pantalla <= std::min(NumPantallas, kMaxPantallas);
}

std::uint8_t PiezaEn(int x, int y) {
  const TCelda c = CeldaEn(x, y);
  return DentroDeRejilla(c) ? Rejilla[c.Pantalla].CapaPiezas[c.Columna][c.Fila] : 0;
}

std::uint8_t ObjetoEn(int pantalla, int columna, int fila) {
  const TCelda c{columna, pantalla, fila};
  return DentroDeRejilla(c) ? Rejilla[pantalla].CapaObjetos[columna][fila] : 0;
}

bool EsPiezaSuelo(int codigo) {
  return EnLista(PiezasSuelo, NumPiezasSuelo, codigo);
}
bool EsPiezaSolida(int codigo) {
  return EnLista(PiezasSolidas, NumPiezasSolidas, codigo);
}
bool EsPiezaMortal(int codigo) {
  return EnLista(PiezasMortales, NumPiezasMortales, codigo);
}

bool PiezaSolidaEn(int x, int y, int& codigo) {
  // `codigo` is set whatever the answer, to 0 for a point outside the grid.
  codigo = PiezaEn(x, y);
  return EsPiezaSolida(codigo);
}

bool PiezaSolidaEn(int x, int y) {
  int codigo = 0;
  return PiezaSolidaEn(x, y, codigo);
}
