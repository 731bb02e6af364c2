// The heroine's movement on small levels drawn in text.
#include "actors/heroe.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogo/ranuras.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "escenario.h"
#include "muestras.h"
#include "nivel/configuracion.h"
#include "nivel/rejilla.h"
#include "play/fase.h"
#include "play/sesion.h"

namespace {
// A text row holds 16 columns; '.' is an empty cell and '#' ground.
const std::string kVacia = "................";
const std::string kSuelo = "################";

// A screen with ground in rows 11-12 and the rows above as given (row 1 first).
std::vector<std::string> Pantalla(std::vector<std::string> arriba) {
  while (arriba.size() < 10) arriba.push_back(kVacia);
  // The two ground rows become rows 11 and 12 only when at most 10 rows were given, since nothing
  // trims a longer list.
  arriba.push_back(kSuelo);
  arriba.push_back(kSuelo);
  return arriba;
}

// Ten empty rows with just row fila (counted from 1) replaced; fila must be 1 to 10.
std::vector<std::string> Fila(int fila, const std::string& texto) {
  std::vector<std::string> filas(10, kVacia);
  filas[fila - 1] = texto;
  return filas;
}
}  // namespace

TEST(Heroe, StartsOnHerMarkerStandingOnTheGround) {
  TEscenario e({Pantalla(Fila(10, "..R............."))});
  EXPECT_EQ(Heroe->X, 60);   // (column - 1) * 40 - 20
  EXPECT_EQ(Heroe->Y, 350);  // (row - 1) * 40 - 10
  // Five frames with no keys leave her at the same height, so the start already puts her feet on
  // the ground.
  e.Frames(5);
  EXPECT_EQ(Heroe->Estado, HeroeEnSuelo);
  EXPECT_EQ(Heroe->Y, 350);
}

TEST(Heroe, JumpRisesAbout84PixelsIn22Frames) {
  TEscenario e({Pantalla(Fila(10, "..R............."))});
  // Space is held for one frame only, so every later rising frame comes from the jump's own speed.
  Pulsar({"space"});
  e.Frame();
  Pulsar({});
  ASSERT_EQ(Heroe->Estado, HeroeSubiendo);
  int subida = 0;
  double cima = Heroe->Y;
  for (int i = 0; i < 100; ++i) {
    const double antes = Heroe->Y;
    e.Frame();
    // The loop stops on the first frame she is no longer rising; that frame is measured below as
    // the first fall step.
    if (Heroe->Estado != HeroeSubiendo) break;
    if (Heroe->Y < antes) ++subida;
    cima = std::min(cima, Heroe->Y);
  }
  EXPECT_EQ(subida, 22);
  EXPECT_NEAR(350 - cima, 84.15, 0.01);
  // That frame turned her to falling at the jump's last speed (-0.2); then 2.8, 5.8, 8.8, 8.8.
  std::vector<double> pasos;
  for (int i = 0; i < 4; ++i) {
    const double antes = Heroe->Y;
    e.Frame();
    pasos.push_back(Heroe->Y - antes);
  }
  EXPECT_NEAR(pasos[0], 2.8, 1e-9);
  EXPECT_NEAR(pasos[1], 5.8, 1e-9);
  EXPECT_NEAR(pasos[2], 8.8, 1e-9);
  EXPECT_NEAR(pasos[3], 8.8, 1e-9);
  e.Frames(40);
  EXPECT_EQ(Heroe->Estado, HeroeEnSuelo);
  EXPECT_EQ(Heroe->Y, 350) << "lands back where she jumped";
}

TEST(Heroe, FallFromTheGroundMoves2_5_8_11) {
  // A marker on row 2 starts her at y 30, 320 pixels above her ground height; six steps add up to
  // only 48, so she is still falling at the end.
  TEscenario e({Pantalla(Fila(2, "..R............."))});
  std::vector<double> pasos;
  for (int i = 0; i < 6; ++i) {
    const double antes = Heroe->Y;
    e.Frame();
    pasos.push_back(Heroe->Y - antes);
  }
  EXPECT_EQ(pasos, (std::vector<double>{2, 5, 8, 11, 11, 11}));
}

TEST(Heroe, SpringLaunchPeaksAbout138PixelsUpIn29Frames) {
  auto filas = Pantalla(Fila(10, "...R............"));
  // filas[10] is row 11 and index 3 is column 4, the column of her marker; in the grid that cell
  // is CapaObjetos[4][11] of screen 1.
  filas[10][3] = 'm';  // spring in the ground row, under her
  TEscenario e({filas});
  // No key is pressed: standing on the spring alone launches her.
  e.Frame();
  ASSERT_EQ(Heroe->Estado, HeroeSubiendo);
  EXPECT_EQ(Rejilla[1].CapaObjetos[4][11], 76) << "pressed";
  int subida = 0;
  double cima = Heroe->Y;
  for (int i = 0; i < 100; ++i) {
    const double antes = Heroe->Y;
    e.Frame();
    if (Heroe->Estado != HeroeSubiendo) break;
    if (Heroe->Y < antes) ++subida;
    cima = std::min(cima, Heroe->Y);
    if (subida == 10) {
      EXPECT_EQ(Rejilla[1].CapaObjetos[4][11], 75) << "springs back";
    }
  }
  EXPECT_EQ(subida, 29);
  EXPECT_NEAR(350 - cima, 137.9, 0.01);
}

TEST(Heroe, BlockedHeadKeepsHerUpUntilTheSpeedIsSpent) {
  auto filas = Pantalla(Fila(10, "..R............."));
  // filas[8] is row 9, right above her row 10, so each rising frame must leave her y at 350.
  filas[8] = kSuelo;  // a ceiling right above her head
  TEscenario e({filas});
  Pulsar({"space"});
  e.Frame();
  Pulsar({});
  int frames = 0;
  while (Heroe->Estado == HeroeSubiendo && frames < 100) {
    e.Frame();
    ++frames;
    EXPECT_EQ(Heroe->Y, 350);
  }
  EXPECT_EQ(frames, 23);  // 22 frames of spent speed, then the fall starts
  e.Frames(3);
  EXPECT_EQ(Heroe->Estado, HeroeEnSuelo);
}

TEST(Heroe, LandingSnapsOnlyAboveTheBottomLine) {
  struct Caso {
    double pies;
    double y;
  };
  for (const Caso c : {Caso{441, 390}, Caso{449, 390}, Caso{450, 390}, Caso{470, 410}}) {
    // Each case builds a fresh level; y is set to pies - 60 so that pies is her feet line, e.g.
    // 441 starts her at y 381, falling at 11 per frame.
    TEscenario e({Pantalla({})});
    Heroe->X = 100;
    Heroe->Y = c.pies - 60;
    Heroe->Estado = HeroeCayendo;
    Heroe->VelocidadVertical = 11;
    e.Frame();
    EXPECT_EQ(Heroe->Estado, HeroeEnSuelo) << c.pies;
    EXPECT_EQ(Heroe->Y, c.y) << c.pies;
  }
}

TEST(Heroe, WallsAndBothLevelEndsStopHer) {
  auto filas = Pantalla(Fila(10, "..R...#........."));
  // With this the wall is column 7 on rows 9 and 10, its left side at x 240.
  filas[8][6] = '#';
  TEscenario e({filas, Pantalla({})});
  Pulsar({"right"});
  e.Frames(100);
  EXPECT_NEAR(Heroe->X, 185, 1) << "her probe at x + 56 stops at the wall at x 240";
  filas[8][6] = filas[9][6] = '.';
  // The level was already loaded from filas, so the wall is also cleared in the grid, where her
  // movement reads it.
  Rejilla[1].CapaPiezas[7][9] = Rejilla[1].CapaPiezas[7][10] = 0;
  e.Frames(400);
  // Two screens of 640 make the level 1280 wide; her right side stops within 3 pixels of it.
  EXPECT_GE(Heroe->X + 60, 2 * 640 - 3);
  EXPECT_LT(Heroe->X + 60, 2 * 640 + 3);
  Pulsar({"left"});
  e.Frames(500);
  EXPECT_LE(Heroe->X, -10);
  EXPECT_GT(Heroe->X, -13);
}

TEST(Heroe, RightAndLeftTogetherCancelAndFaceLeft) {
  TEscenario e({Pantalla(Fila(10, "......R........."))});
  const double x = Heroe->X;
  Pulsar({"right", "left"});
  e.Frame();
  EXPECT_EQ(Heroe->X, x);
  // Direccion 0 is the facing the test name calls left.
  EXPECT_EQ(Heroe->Direccion, 0);
}

TEST(Heroe, TwoMarkersPlaceHerNearTheDeathRowFacingAsTheLastScanned) {
  auto filas = Pantalla(Fila(3, "..R............."));
  filas[8] = ".....L..........";
  TEscenario e({filas});
  // FilaMuerte 0 at the start: the row-3 marker is nearer, the facing is the row-9 one.
  EXPECT_EQ(Heroe->Y, 70);
  EXPECT_EQ(Heroe->Direccion, 0);
  Heroe->FilaMuerte = 8;
  Heroe->ColocarEnInicio();
  // With FilaMuerte 8 the row-9 marker at column 6 is nearer: y (9 - 1) * 40 - 10 = 310 and x (6 -
  // 1) * 40 - 20 = 180.
  EXPECT_EQ(Heroe->Y, 310);
  EXPECT_EQ(Heroe->X, 180);
}

TEST(Heroe, CrouchingStopsWalkingAndJumpingUntilReleased) {
  TEscenario e({Pantalla(Fila(10, "......R........."))});
  const double x = Heroe->X;
  Pulsar({"down"});
  e.Frame();
  EXPECT_EQ(Heroe->Estado, HeroeAgachada);
  // Sprite row 2 is the crouching picture and row 0 the standing one.
  EXPECT_EQ(Heroe->Sprite->FrameY, 2);
  Pulsar({"down", "right", "space"});
  e.Frames(5);
  EXPECT_EQ(Heroe->X, x);
  EXPECT_EQ(Heroe->Estado, HeroeAgachada);
  Pulsar({});
  e.Frame();
  EXPECT_EQ(Heroe->Estado, HeroeEnSuelo);
  EXPECT_EQ(Heroe->Sprite->FrameY, 0);
}

TEST(Heroe, CameraFollowsHerBetweenTheLevelEnds) {
  {
    TEscenario e({Pantalla(Fila(10, "..R.............")), Pantalla({}), Pantalla({})});
    EXPECT_EQ(Camara, 0);
    Pulsar({"right"});
    e.Frames(150);  // 450 pixels: the camera follows after x 290
    // The camera runs negative as she walks right.
    EXPECT_LT(Camara, 0);
    EXPECT_NEAR(Heroe->Sprite->X + 30, 320, 3) << "she keeps her place on the picture";
    e.Frames(600);
    // Three screens scroll at most (3 - 1) * 640 = 1280.
    EXPECT_LE(Camara, -1280);
    EXPECT_GE(Camara, -1282);
    Pulsar({"left"});
    e.Frames(800);
    EXPECT_GE(Camara, 0);
    EXPECT_LE(Camara, 2);
  }
  TEscenario una({Pantalla(Fila(10, "..R............."))});
  Pulsar({"right"});
  una.Frames(200);
  EXPECT_EQ(Camara, 0) << "a one-screen level never scrolls";
}

// The landing sound follows the level chosen on the map: one stone code per world where the
// worlds tell stone from grass or sand, and the same code sounds different in another world.
TEST(Heroe, LandingSoundDependsOnTheLevelAndTheGroundCode) {
  struct Caso {
    int fase, codigo, efecto;
  };
  // An effect of 0 means the landing must play no effect at all on that level.
  const Caso casos[] = {
      {1, 16, kEfectoSueloSolido},
      {5, 23, kEfectoSueloHierba},
      {6, 16, kEfectoSueloSolido},
      {10, 1, kEfectoSueloArena},
      {12, 1, kEfectoSueloSolido},
      {16, 23, kEfectoSueloSolido},
      {20, 16, kEfectoSueloHierba},
      {18, 24, kEfectoSueloHierba},
      {21, 1, kEfectoSueloSolido},
      {25, 5, kEfectoSueloSolido},
      {25, 33, kEfectoSueloSolido},
      {26, 2, kEfectoSueloSolido},
      {28, 19, kEfectoSueloSolido},
      {30, 16, kEfectoSueloSolido},
      {31, 16, 0},
      {32, 2, 0},
  };
  // The same tone is loaded into all three ground slots, so whichever slot is chosen plays and is
  // logged by its number.
  const std::vector<std::uint8_t> wav = WavTono(50);
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.fase) + " " + std::to_string(c.codigo));
    TEscenario e({Pantalla(Fila(5, "..R............."))});
    ASSERT_TRUE(Sonido && Sonido->Activo);
    for (const int ranura : {kEfectoSueloHierba, kEfectoSueloSolido, kEfectoSueloArena})
      Sonido->AsignarEfecto(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), ranura,
                            "suelo.wav");
    // Every column of ground row 11 gets the code, which is also added to the solid list so that
    // she lands on it.
    for (int columna = 1; columna <= 16; ++columna) Rejilla[1].CapaPiezas[columna][11] = c.codigo;
    PiezasSolidas[++NumPiezasSolidas] = c.codigo;
    // The level is set after the scenario is built but before she lands, so the landing reads this
    // one.
    FaseActual = c.fase;
    // The log is cleared so only the effects of this fall and landing are counted, and exactly one
    // must be heard.
    BorrarRegistroSonido();
    e.Frames(60);  // a fall of six rows, and a while standing
    ASSERT_EQ(Heroe->Estado, HeroeEnSuelo);
    std::vector<std::string> oidos;
    for (const std::string& ev : RegistroSonido().Eventos)
      if (ev.starts_with("tocar-efecto")) oidos.push_back(ev);
    if (c.efecto)
      EXPECT_EQ(oidos, std::vector<std::string>{"tocar-efecto " + std::to_string(c.efecto)});
    else
      EXPECT_TRUE(oidos.empty());
  }
}
