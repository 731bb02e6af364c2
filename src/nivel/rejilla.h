// The level grid and what it answers: the screens of the loaded level in two layers (tiles and
// objects), the level's ground, solid and deadly tile codes, the objects taken during the current
// visit, and the queries that map a level point to a cell. Owns Rejilla, the three code lists,
// Recogidos, NumPantallas and FaseCargada: alive for the whole run, rewritten by every level load
// (Recogidos only by a fresh visit). Pure data: no SDL, no archives.
#pragma once

#include <cstdint>

constexpr int kMaxPantallas = 50;
constexpr int kColumnas = 16;
constexpr int kFilas = 12;
constexpr int kLadoCelda = 40;           // pixels
constexpr int kAnchoPantallaFase = 640;  // pixels
constexpr int kMaxPiezasLista = 50;
constexpr int kMaxRecogidos = 100;

// Both layers indexed [column 1..16][row 1..12]; index 0 is unused. Code 0 is an empty cell.
struct TPantallaFase {
  std::uint8_t CapaPiezas[kColumnas + 1][kFilas + 1];
  std::uint8_t CapaObjetos[kColumnas + 1][kFilas + 1];
};

extern TPantallaFase Rejilla[kMaxPantallas + 1];  // screens 1..NumPantallas
extern int NumPantallas;
extern int FaseCargada;  // 1..33

// Entries 1..Num are in use; entries past the count are 0 after VaciarListasPiezas.
extern std::int32_t PiezasSuelo[kMaxPiezasLista + 1];
extern std::int32_t PiezasSolidas[kMaxPiezasLista + 1];
extern std::int32_t PiezasMortales[kMaxPiezasLista + 1];
extern int NumPiezasSuelo, NumPiezasSolidas, NumPiezasMortales;

struct TRecogido {
  std::int32_t Pantalla, Columna, Fila;
};
extern TRecogido Recogidos[kMaxRecogidos + 1];  // 1..NumRecogidos
extern int NumRecogidos;

void VaciarListasPiezas();
bool EstaRecogido(int pantalla, int columna, int fila);
void AnotarRecogido(int pantalla, int columna, int fila);

// A cell of the level; it may lie outside the grid.
struct TCelda {
  int Columna, Pantalla, Fila;
};
TCelda CeldaEn(int x, int y);
// Column 1..16, row 1..12 and screen 1..NumPantallas.
bool DentroDeRejilla(const TCelda& celda);
// Codes of the cell of a level point; 0 outside the grid.
std::uint8_t PiezaEn(int x, int y);
std::uint8_t ObjetoEn(int pantalla, int columna, int fila);

bool EsPiezaSuelo(int codigo);
bool EsPiezaSolida(int codigo);
bool EsPiezaMortal(int codigo);
bool PiezaSolidaEn(int x, int y, int& codigo);
bool PiezaSolidaEn(int x, int y);
