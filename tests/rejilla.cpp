/*
 * Tests the level grid queries: turning pixel points into cells, reading tile codes, checking the
 * solid, floor and deadly tile lists, and looking up collected items. All of these read global
 * tables, so the Consultas fixture clears every screen of the grid, counts two screens, marks
 * corner tiles with codes that name the screen and corner, and empties the tile lists before and
 * after each test. The lists and the collected table are 1-based, and only their counted entries
 * matter.
 */
#include "nivel/rejilla.h"

#include <gtest/gtest.h>

namespace {
// A two-screen level whose corner tiles tell the screens apart; screen 3 keeps a stale tile from
// a longer level, as the grid is never cleared.
class Consultas : public ::testing::Test {
 protected:
  void SetUp() override {
    for (TPantallaFase& p : Rejilla) p = {};
    NumPantallas = 2;
    Rejilla[1].CapaPiezas[1][1] = 11;
    Rejilla[1].CapaPiezas[16][1] = 16;
    Rejilla[1].CapaPiezas[1][12] = 112;
    Rejilla[2].CapaPiezas[1][1] = 21;
    Rejilla[2].CapaPiezas[16][12] = 216;
    // Screen 3 lies past NumPantallas, so a read there returning 0 shows that the screen count,
    // not an empty cell, bounds the lookups.
    Rejilla[3].CapaPiezas[1][1] = 31;
    // The tile lists are globals that earlier tests may have filled.
    VaciarListasPiezas();
  }
  void TearDown() override {
    VaciarListasPiezas();
    NumPantallas = 0;
  }
};

struct TCasoCelda {
  int X, Y;
  TCelda Celda;  // column, screen, row
};

// A cell is 40 pixels square, a screen is 16 columns (640 pixels) wide, and columns and rows start
// at 1. So (40, 40) gives column 2 and row 2, and (640, 0) gives screen 2, column 1. Truncation
// toward zero keeps points up to 39 pixels left of or above the origin in cell 1, and y = 480
// gives row 13, past the 12 rows.
TEST(CeldaEn, MapsPointsToCellsWithDivisionTowardZero) {
  const TCasoCelda casos[] = {
      {0, 0, {1, 1, 1}},    {39, 39, {1, 1, 1}},     {40, 40, {2, 1, 2}}, {639, 479, {16, 1, 12}},
      {640, 0, {1, 2, 1}},  {1279, 100, {16, 2, 3}}, {-1, 0, {1, 1, 1}},  {-39, 0, {1, 1, 1}},
      {-40, 0, {0, 1, 1}},  {0, -1, {1, 1, 1}},      {0, -39, {1, 1, 1}}, {0, -40, {1, 1, 0}},
      {0, 480, {1, 1, 13}}, {-700, 0, {-16, 0, 1}},
  };
  for (const TCasoCelda& c : casos) {
    const TCelda celda = CeldaEn(c.X, c.Y);
    EXPECT_EQ(celda.Columna, c.Celda.Columna) << c.X << "," << c.Y;
    EXPECT_EQ(celda.Pantalla, c.Celda.Pantalla) << c.X << "," << c.Y;
    EXPECT_EQ(celda.Fila, c.Celda.Fila) << c.X << "," << c.Y;
  }
}

TEST_F(Consultas, PiezaEnReadsTheGridAndZeroOutsideIt) {
  const struct {
    int X, Y, Codigo;
  } casos[] = {
      {0, 0, 11},    {-39, -39, 11}, {-40, 0, 0},      {0, -40, 0},  {639, 0, 16}, {640, 0, 21},
      {0, 479, 112}, {0, 480, 0},    {1279, 479, 216}, {1280, 0, 0},  // right of the last screen:
                                                                      // screen 3's stale tile is
                                                                      // not read
      {-641, 0, 0},
  };
  for (const auto& c : casos) EXPECT_EQ(PiezaEn(c.X, c.Y), c.Codigo) << c.X << "," << c.Y;
  EXPECT_EQ(ObjetoEn(3, 1, 1), 0);
  EXPECT_EQ(ObjetoEn(1, 17, 1), 0);
}

TEST_F(Consultas, MembershipLooksOnlyAtTheCountedEntries) {
  // The count is still 0 from the fixture, so entry 1 is ignored.
  PiezasSolidas[1] = 11;  // present but not counted
  EXPECT_FALSE(EsPiezaSolida(11));
  EXPECT_FALSE(PiezaSolidaEn(0, 0));

  NumPiezasSolidas = 2;
  PiezasSolidas[2] = 21;
  PiezasSuelo[1] = 16;
  NumPiezasSuelo = 1;
  PiezasMortales[1] = 112;
  NumPiezasMortales = 1;
  int codigo = -1;
  // The three-argument form also hands back the tile code it read, even when that tile is not
  // solid, as the 639 case shows.
  EXPECT_TRUE(PiezaSolidaEn(640, 0, codigo));
  EXPECT_EQ(codigo, 21);
  EXPECT_FALSE(PiezaSolidaEn(639, 0, codigo));
  EXPECT_EQ(codigo, 16);
  EXPECT_TRUE(EsPiezaSuelo(16));
  EXPECT_FALSE(EsPiezaSuelo(11));
  EXPECT_TRUE(EsPiezaMortal(112));
  EXPECT_FALSE(EsPiezaMortal(16));
  EXPECT_FALSE(PiezaSolidaEn(0, 480)) << "below the bottom row nothing is solid";

  // A count that went astray never reads past the list.
  NumPiezasSolidas = 1000;
  // A count past the list's size stops at the end of the list, and a negative count finds nothing.
  EXPECT_FALSE(EsPiezaSolida(99));
  NumPiezasSolidas = -5;
  EXPECT_FALSE(EsPiezaSolida(11));
}

TEST_F(Consultas, ZeroInTheSolidListWallsInTheLevel) {
  // PiezaEn reads 0 for empty cells and for any point outside the grid, so listing 0 as solid
  // makes all of those solid too.
  PiezasSolidas[1] = 0;
  NumPiezasSolidas = 1;
  EXPECT_TRUE(PiezaSolidaEn(100, 100)) << "an empty cell";
  EXPECT_TRUE(PiezaSolidaEn(0, 480)) << "below the grid";
  EXPECT_TRUE(PiezaSolidaEn(-100, 0)) << "left of the level";
  EXPECT_TRUE(PiezaSolidaEn(5000, 0)) << "right of the level";
  EXPECT_FALSE(PiezaSolidaEn(0, 0)) << "a tile not in the list";
}

TEST_F(Consultas, VaciarListasPiezasZeroesEntriesAndCounts) {
  PiezasSuelo[50] = PiezasSolidas[7] = PiezasMortales[1] = 9;
  NumPiezasSuelo = NumPiezasSolidas = NumPiezasMortales = 50;
  VaciarListasPiezas();
  EXPECT_EQ(NumPiezasSuelo + NumPiezasSolidas + NumPiezasMortales, 0);
  // The lists are indexed from 1, so the loop runs through kMaxPiezasLista inclusive and also
  // checks slot 0.
  for (int i = 0; i <= kMaxPiezasLista; ++i)
    EXPECT_EQ(PiezasSuelo[i] | PiezasSolidas[i] | PiezasMortales[i], 0) << i;
}

TEST(EstaRecogido, MatchesAllThreeValuesOfAnEntryInUse) {
  Recogidos[1] = {2, 5, 7};
  Recogidos[2] = {1, 3, 4};
  Recogidos[3] = {9, 9, 9};  // past the count
  NumRecogidos = 2;
  EXPECT_TRUE(EstaRecogido(2, 5, 7));
  EXPECT_TRUE(EstaRecogido(1, 3, 4));
  EXPECT_FALSE(EstaRecogido(2, 5, 8));
  EXPECT_FALSE(EstaRecogido(1, 5, 7));
  EXPECT_FALSE(EstaRecogido(9, 9, 9));
  NumRecogidos = 5000;  // never scans past the table
  EXPECT_FALSE(EstaRecogido(42, 42, 42));
  NumRecogidos = 0;
  EXPECT_FALSE(EstaRecogido(2, 5, 7));
}
}  // namespace
