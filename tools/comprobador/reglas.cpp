/*
 * Checks the loaded level grid against the rules for a playable level and for a boss level, and
 * reports each broken rule as one English sentence. Buscar walks screens 1 to NumPantallas, then
 * rows 1 to 12, then columns 1 to 16, so every list it returns is ordered by screen, row and
 * column. FaltasDelNivel and FaltasDelJefe run their own counts and then share ComprobarMarcas.
 * Every function reads the global grid (Rejilla, NumPantallas) and keeps no state, so they can run
 * in any order once a level is in the grid.
 */
#include "tools/comprobador/reglas.h"

#include <algorithm>
#include <tuple>

#include "actors/grumbolt.h"
#include "catalogo/codigos.h"
#include "nivel/rejilla.h"

namespace {
// A screen may hold up to this many markers; eleven or more is reported, and exactly ten passes.
constexpr int kMaxMarcas = 10;  // start markers of a screen that count

// One cell holding a searched object code, with 1-based screen, column and row.
struct TCeldaObjeto {
  int Pantalla, Columna, Fila;
};

// Returns an empty vector when no cell holds the code. The object layer is indexed column first,
// then row.
std::vector<TCeldaObjeto> Buscar(int codigo) {
  std::vector<TCeldaObjeto> v;
  for (int s = 1; s <= NumPantallas; ++s)
    for (int r = 1; r <= 12; ++r)
      for (int c = 1; c <= 16; ++c)
        if (Rejilla[s].CapaObjetos[c][r] == codigo) v.push_back({s, c, r});
  return v;
}

std::string Celda(int s, int c, int r) {
  return "screen " + std::to_string(s) + " column " + std::to_string(c) + " row " +
         std::to_string(r);
}

// Cells outside the grid read as code 0, so neighbours such as column 0 or row 13 are never used
// as indices into the layer.
int Pieza(int s, int c, int r) {
  return DentroDeRejilla({c, s, r}) ? Rejilla[s].CapaPiezas[c][r] : 0;
}

// Either kind of tile can carry her.
bool Suelo(int codigo) {
  return EsPiezaSuelo(codigo) || EsPiezaSolida(codigo);
}

// She stands on row r + 1 with her feet over columns c - 1 and c (the marker's column carries her).
void ComprobarMarcas(std::vector<std::string>& faltas) {
  for (int s = 1; s <= NumPantallas; ++s) {
    // Counted per screen, so a surplus on one screen is never balanced by a shortage on another.
    int marcas = 0;
    for (int r = 1; r <= 12; ++r)
      for (int c = 1; c <= 16; ++c) {
        const int o = Rejilla[s].CapaObjetos[c][r];
        if (!EsMarcaInicio(o)) continue;
        ++marcas;
        // Only the marker's own column must be ground, but the deadly check below covers both
        // columns her feet span.
        if (!Suelo(Pieza(s, c, r + 1)))
          faltas.push_back("the start marker at " + Celda(s, c, r) + " has no ground under it");
        if (EsPiezaMortal(Pieza(s, c, r + 1)) || EsPiezaMortal(Pieza(s, c - 1, r + 1)))
          faltas.push_back("the start marker at " + Celda(s, c, r) + " stands on a deadly tile");
        // Her body occupies the marker's cell and the one above it, so a solid tile in either one
        // traps her.
        if (EsPiezaSolida(Pieza(s, c, r)) || EsPiezaSolida(Pieza(s, c, r - 1)))
          faltas.push_back("the start marker at " + Celda(s, c, r) + " is inside a wall");
      }
    // A screen can raise at most one of these two faults, because zero and more than ten exclude
    // each other.
    if (marcas == 0) faltas.push_back("screen " + std::to_string(s) + " has no start marker");
    if (marcas > kMaxMarcas)
      faltas.push_back("screen " + std::to_string(s) + " has more than ten start markers");
  }
}

void ComprobarPuerta(std::vector<std::string>& faltas) {
  const std::vector<TCeldaObjeto> puertas = Buscar(kObjetoPuerta);
  // Zero or several doors end the check here, because every later step needs the single door's
  // position.
  if (puertas.size() != 1) {
    faltas.push_back("the level has " + std::to_string(puertas.size()) + " doors, not one");
    return;
  }
  const auto [s, c, r] = puertas[0];
  // The open door is the 2 x 2 block whose lower right cell is the door.
  if (c < 2 || r < 2) {
    faltas.push_back("the door at " + Celda(s, c, r) + " has no room above and to its left");
    return;
  }
  // Checks the upper-left, upper and left cells. Each must hold no object and no floor or solid
  // tile.
  for (const auto& [dc, dr] : {std::pair{-1, -1}, {0, -1}, {-1, 0}}) {
    const int o = Rejilla[s].CapaObjetos[c + dc][r + dr];
    const int p = Pieza(s, c + dc, r + dr);
    if (o != kObjetoVacio || Suelo(p))
      faltas.push_back("the open door's picture would cover " + Celda(s, c + dc, r + dr));
  }
  bool jaula = false;
  // Any number of cages passes as long as one of them is on the door's screen; cages on other
  // screens do not count.
  for (const TCeldaObjeto& j : Buscar(kObjetoJaula)) jaula = jaula || j.Pantalla == s;
  if (!jaula) faltas.push_back("no friend's cage on the door's screen");
}
}  // namespace

std::vector<std::string> FaltasDelNivel() {
  std::vector<std::string> faltas;
  // For example, a level with no key gives "the level has 0 keys, not one".
  if (const std::size_t n = Buscar(kObjetoLlave).size(); n != 1)
    faltas.push_back("the level has " + std::to_string(n) + " keys, not one");
  ComprobarPuerta(faltas);
  ComprobarMarcas(faltas);
  return faltas;
}

TResumenNivel ResumirNivel() {
  return {NumPantallas, static_cast<int>(Buscar(kObjetoFresa).size())};
}

// Screens are 640 wide and the boss's screen comes from its first cell in scan order. For example,
// a boss on screen 3 gives 2 × 640 + 40 = 1320, and a level with no boss gives -1.
int MetaDelJefe() {
  const int pantalla = PantallaDe(kObjetoGrumbolt);
  return pantalla ? (pantalla - 1) * 640 + 40 : -1;
}

// Has no key or door checks. A boss off the last screen is reported once for each such cell, on
// top of any count fault.
std::vector<std::string> FaltasDelJefe() {
  std::vector<std::string> faltas;
  const std::vector<TCeldaObjeto> jefes = Buscar(kObjetoGrumbolt);
  if (jefes.size() != 1)
    faltas.push_back("the level has " + std::to_string(jefes.size()) + " bosses, not one");
  for (const TCeldaObjeto& j : jefes)
    if (j.Pantalla != NumPantallas)
      faltas.push_back("the boss at " + Celda(j.Pantalla, j.Columna, j.Fila) +
                       " is not on the last screen");
  if (!EsperaAlJefe(NumPantallas))
    faltas.push_back("a boss level of " + std::to_string(NumPantallas) +
                     " screens: the fight starts before she reaches him");
  ComprobarMarcas(faltas);
  return faltas;
}

std::vector<TMarcaInicio> MarcasDeInicio() {
  std::vector<TMarcaInicio> marcas;
  // The two kinds of marker are gathered one after the other, so the list must be sorted to
  // interleave them.
  for (const int codigo : {kObjetoInicioDerecha, kObjetoInicioIzquierda})
    for (const TCeldaObjeto& m : Buscar(codigo)) marcas.push_back({m.Pantalla, m.Columna, m.Fila});
  // Sorting by screen, row, column gives back scan order. For example, a left marker at row 3
  // moves ahead of a right marker at row 5 on the same screen. Two markers cannot share a cell, so
  // no two keys are equal.
  std::sort(marcas.begin(), marcas.end(), [](const TMarcaInicio& a, const TMarcaInicio& b) {
    return std::tie(a.Pantalla, a.Fila, a.Columna) < std::tie(b.Pantalla, b.Fila, b.Columna);
  });
  return marcas;
}

int PantallaDe(int codigo) {
  const std::vector<TCeldaObjeto> v = Buscar(codigo);
  // The first cell in scan order lies on the lowest-numbered screen that holds the code.
  return v.empty() ? 0 : v[0].Pantalla;
}
