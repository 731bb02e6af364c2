// The heroine's movement on small levels drawn in text.
#include "actors/heroe.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/configuracion.h"
#include "catalogo/ranuras.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "escenario.h"
#include "muestras.h"
#include "play/fase.h"
#include "play/sesion.h"

namespace {
const std::string kVacia = "................";
const std::string kSuelo = "################";

// A screen with ground in rows 11-12 and the rows above as given (row 1 first).
std::vector<std::string> Pantalla(std::vector<std::string> arriba) {
  while (arriba.size() < 10) arriba.push_back(kVacia);
  arriba.push_back(kSuelo);
  arriba.push_back(kSuelo);
  return arriba;
}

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
  e.Frames(5);
  EXPECT_EQ(Heroe->Estado, HeroeEnSuelo);
  EXPECT_EQ(Heroe->Y, 350);
}

TEST(Heroe, JumpRisesAbout84PixelsIn22Frames) {
  TEscenario e({Pantalla(Fila(10, "..R............."))});
  Pulsar({"space"});
  e.Frame();
  Pulsar({});
  ASSERT_EQ(Heroe->Estado, HeroeSubiendo);
  int subida = 0;
  double cima = Heroe->Y;
  for (int i = 0; i < 100; ++i) {
    const double antes = Heroe->Y;
    e.Frame();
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
  filas[10][3] = 'm';  // spring in the ground row, under her
  TEscenario e({filas});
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
  filas[8][6] = '#';
  TEscenario e({filas, Pantalla({})});
  Pulsar({"right"});
  e.Frames(100);
  EXPECT_NEAR(Heroe->X, 185, 1) << "her probe at x + 56 stops at the wall at x 240";
  filas[8][6] = filas[9][6] = '.';
  Rejilla[1].CapaPiezas[7][9] = Rejilla[1].CapaPiezas[7][10] = 0;
  e.Frames(400);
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
  EXPECT_EQ(Heroe->Y, 310);
  EXPECT_EQ(Heroe->X, 180);
}

TEST(Heroe, CrouchingStopsWalkingAndJumpingUntilReleased) {
  TEscenario e({Pantalla(Fila(10, "......R........."))});
  const double x = Heroe->X;
  Pulsar({"down"});
  e.Frame();
  EXPECT_EQ(Heroe->Estado, HeroeAgachada);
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
    EXPECT_LT(Camara, 0);
    EXPECT_NEAR(Heroe->Sprite->X + 30, 320, 3) << "she keeps her place on the picture";
    e.Frames(600);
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

// The landing sound by the level chosen on the map: grass, sand or solid ground, a stone tile of
// their own in some worlds; the castle lands solid everywhere; a scenery level none.
TEST(Heroe, LandingSoundFollowsTheLevelChosenOnTheMap) {
  struct TCaso {
    int Fase, Codigo, Efecto;
  };
  const TCaso casos[] = {{1, 16, kEfectoSueloSolido},
                         {5, 2, kEfectoSueloHierba},
                         {6, 16, kEfectoSueloSolido},
                         {10, 17, kEfectoSueloArena},
                         {13, 2, kEfectoSueloSolido},
                         {16, 23, kEfectoSueloSolido},
                         {20, 16, kEfectoSueloHierba},
                         {21, 2, kEfectoSueloSolido},
                         {26, 2, kEfectoSueloSolido},
                         {28, 19, kEfectoSueloSolido},
                         {30, 17, kEfectoSueloSolido},
                         {31, 2, 0},
                         {32, 2, 0},
                         {0, 2, 0}};
  TEscenario e({Pantalla({"R..............."})});
  ASSERT_TRUE(Sonido && Sonido->Activo);
  const std::vector<std::uint8_t> wav = WavTono(20);
  for (const int ranura : {kEfectoSueloHierba, kEfectoSueloSolido, kEfectoSueloArena})
    Sonido->AsignarEfecto(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), ranura,
                          "suelo.wav");
  const int faseAntes = FaseActual;
  for (const TCaso& c : casos) {
    SCOPED_TRACE("level " + std::to_string(c.Fase) + ", tile " + std::to_string(c.Codigo));
    FaseActual = c.Fase;
    BorrarRegistroSonido();
    Heroe->SonidoAterrizaje(c.Codigo);
    const std::vector<std::string> esperado =
        c.Efecto ? std::vector<std::string>{"tocar-efecto " + std::to_string(c.Efecto)}
                 : std::vector<std::string>{};
    EXPECT_EQ(RegistroSonido().Eventos, esperado);
  }
  FaseActual = faseAntes;
}
