// Moving platforms on small levels drawn in text.
#include "actors/plataformas.h"

#include <gtest/gtest.h>

#include "actors/heroe.h"
#include "escenario.h"
#include "play/fase.h"
#include "play/sesion.h"

namespace {
const std::string kVacia = "................";
const std::string kSuelo = "################";

std::vector<std::string> Pantalla(std::vector<std::string> filas) {
  while (filas.size() < 10) filas.push_back(kVacia);
  filas.push_back(kSuelo);
  filas.push_back(kSuelo);
  return filas;
}

// A platform letter (64..71) at a cell, created as the level load would.
TPlataforma& Letra(int codigo, int columna, int fila, int pantalla = 1) {
  Rejilla[pantalla].CapaObjetos[columna][fila] = static_cast<std::uint8_t>(codigo);
  CrearPlataformas(pantalla);
  return *Plataformas[NumPlataformas];
}
}  // namespace

TEST(Plataformas, LetterATurnsAtItsMarkerAndPast600) {
  TEscenario e({Pantalla({"R..............."})});
  Rejilla[1].CapaObjetos[2][5] = 13;
  TPlataforma& p = Letra(65, 5, 5);  // 'A': 40 wide, starts left
  EXPECT_EQ(p.XEntera, 160);
  int minimo = p.XEntera;
  for (int i = 0; i < 200 && p.Retroceso; ++i) p.Mover(), minimo = std::min(minimo, p.XEntera);
  EXPECT_EQ(minimo, 88) << "its look point 78 is the first inside column 2";
  int maximo = p.XEntera;
  for (int i = 0; i < 400 && !p.Retroceso; ++i) p.Mover(), maximo = std::max(maximo, p.XEntera);
  EXPECT_EQ(maximo, 602);
}

TEST(Plataformas, LettersMakeTheirKindsAndOnlyFifty) {
  TEscenario e({Pantalla({"R..............."}), Pantalla({}), Pantalla({}), Pantalla({})});
  struct Caso {
    int codigo, ancho;
    double vx, vy;
    bool retroceso;
  };
  const Caso casos[] = {{64, 40, 2, 0, false}, {65, 40, 2, 0, true},  {66, 40, 0, 2, true},
                        {67, 40, 0, 2, false}, {68, 80, 2, 0, false}, {69, 80, 2, 0, true},
                        {70, 80, 0, 2, true},  {71, 80, 0, 2, false}};
  int c = 1;
  for (const Caso& k : casos) {
    const TPlataforma& p = Letra(k.codigo, c++, 2);
    EXPECT_EQ(p.Ancho, k.ancho) << k.codigo;
    EXPECT_EQ(p.VelocidadX, k.vx) << k.codigo;
    EXPECT_EQ(p.VelocidadY, k.vy) << k.codigo;
    EXPECT_EQ(p.Retroceso, k.retroceso) << k.codigo;
    EXPECT_EQ(p.Indice, NumPlataformas);
  }
  LiberarPlataformas();
  // 51 letters over screens 2 to 4: the last in load order makes none.
  int letras = 0;
  for (int s = 2; s <= 4 && letras < 51; ++s)
    for (int r = 1; r <= 10 && letras < 51; ++r)
      for (int col = 1; col <= 16 && letras < 51; col += 2, ++letras)
        Rejilla[s].CapaObjetos[col][r] = 64;
  for (int s = 2; s <= 4; ++s) CrearPlataformas(s);
  EXPECT_EQ(NumPlataformas, 50);
}

TEST(Plataformas, CarryHerLeftUntilAWallHoldsHer) {
  auto filas = Pantalla({});
  filas[6] = ".#..............";  // a wall at her left side, 30 pixels below her top
  TEscenario e({filas});
  TPlataforma& p = Letra(69, 7, 8);  // 'E': 80 wide, starts left, at y 280
  Heroe->X = p.XEntera;
  Heroe->Y = p.YEntera - 57;
  Heroe->Estado = HeroeCayendo;
  e.Frames(3);
  ASSERT_EQ(Heroe->Plataforma, p.Indice);
  e.Frames(92);
  EXPECT_NEAR(Heroe->X + 11, 80, 2) << "held by the wall at x 40..79";
  EXPECT_LT(p.XEntera, Heroe->X) << "the platform goes on";
}

TEST(Plataformas, CarriedDownSheIsSetOnTheGround) {
  TEscenario e({Pantalla({})});
  TPlataforma& p = Letra(71, 5, 3);  // 'G': 80 wide, starts down
  Heroe->X = p.XEntera;
  Heroe->Y = p.YEntera - 57;
  Heroe->Estado = HeroeCayendo;
  e.Frames(200);
  EXPECT_EQ(Heroe->Estado, HeroeEnSuelo);
  EXPECT_EQ(Heroe->Y + 60, 410) << "standing 10 pixels into the ground row";
  EXPECT_EQ(Heroe->Plataforma, 0);
}

TEST(Plataformas, CameraFollowsACarriedHeroineTwoPixelsAFrame) {
  TEscenario e({Pantalla({}), Pantalla({})});
  TPlataforma& p = Letra(68, 7, 6);  // 'D': 80 wide, going right
  Heroe->X = p.XEntera;
  Heroe->Y = p.YEntera - 57;
  Heroe->Estado = HeroeCayendo;
  e.Frames(30);
  ASSERT_EQ(Heroe->Plataforma, p.Indice);
  const int antes = Camara;
  e.Frame();
  EXPECT_EQ(antes - Camara, 2);
  EXPECT_EQ(Heroe->Velocidad, 2);
}
