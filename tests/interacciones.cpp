// The heroine's death and the door sequence on small levels drawn in text.
#include <gtest/gtest.h>

#include <filesystem>

#include "actors/enemigos.h"
#include "actors/heroe.h"
#include "app/pantallas.h"
#include "catalogo/destinos.h"
#include "engine/plataforma.h"
#include "engine/sprite.h"
#include "escenario.h"
#include "nivel/configuracion.h"
#include "nivel/nodosmapa.h"
#include "play/fase.h"
#include "play/sesion.h"

namespace {
const std::string kVacia = "................";
const std::string kSuelo = "################";

std::vector<std::string> Pantalla(const std::string& fila10, const std::string& fila11 = kSuelo) {
  std::vector<std::string> filas(9, kVacia);
  filas.push_back(fila10);
  filas.push_back(fila11);
  filas.push_back(kSuelo);
  return filas;
}
}  // namespace

// With 3 lives the fall leads to a retry of the level; with 1 the same fall leaves none and ends
// the game.
TEST(Muerte, FallingOffTheLevelCostsALifeAndReplaysOrEndsTheGame) {
  for (const int vidas : {3, 1}) {
    // A screen with no floor: twelve empty rows with her marker in the second, so she can only
    // fall off the bottom.
    std::vector<std::string> hueco(11, kVacia);
    hueco[1] = "..R.............";
    hueco.push_back(kVacia);
    TEscenario e({hueco});
    Heroe->Vidas = vidas;
    // The cap of 100 frames keeps the loop from hanging if she never dies; the expectations below
    // then fail instead.
    int frames = 0;
    while (Heroe->Estado != HeroeMuriendo && frames < 100) e.Frame(), ++frames;
    EXPECT_EQ(Heroe->Vidas, vidas - 1);
    // The row is her Y in 40-pixel cells counted from 1: a Y of 470 gives 470 / 40 + 1 = 12.
    EXPECT_EQ(Heroe->FilaMuerte, static_cast<int>(Heroe->Y) / 40 + 1);
    while (!Cerrando && frames < 300) e.Frame(), ++frames;
    EXPECT_EQ(Destino, vidas == 1 ? kDestinoGameOver : kDestinoReintentar);
  }
}

// With VidasInfinitas set, a death still happens but the count of lives stays at 3.
TEST(Muerte, DeadlyTileKillsButInfiniteLivesKeepTheCount) {
  // Row 11 is all deadly cells and she starts on row 10, so she dies within two frames.
  TEscenario e({Pantalla("..R.............", "^^^^^^^^^^^^^^^^")});
  // VidasInfinitas is shared state, so it is reset at the end; the EXPECTs before it do not stop
  // the test, so the reset is always reached.
  VidasInfinitas = true;
  e.Frames(2);
  EXPECT_EQ(Heroe->Estado, HeroeMuriendo);
  EXPECT_EQ(Heroe->Vidas, 3);
  VidasInfinitas = false;
}

// She needs a key to enter the door; the door then runs by itself until the map.
TEST(Puerta, DoorSequenceOpensFreesAFriendHopsFiveTimesAndSavesProgress) {
  TEscenario e({Pantalla("..R.....D.......")});
  // The test expects FasesSuperadas to become 4, the loaded level's number, and node 4 to be
  // marked won.
  FaseCargada = 4;
  FasesSuperadas = 2;
  Heroe->TieneLlave = true;
  Heroe->Llaves = 1;
  Pulsar({"right"});
  while (Heroe->Estado != HeroeEnPuerta) e.Frame();
  // Keys pressed while she is at the door change nothing of the outcome checked below.
  Pulsar({"left", "escape", "p"});  // nothing interrupts it
  EXPECT_EQ(Heroe->Llaves, 0);
  EXPECT_TRUE(NodosMapa[4].Superado) << "marked at once";
  // All times are measured from her touching the door, so `abierta` is milliseconds after the
  // touch.
  const std::uint32_t inicio = Heroe->InicioPuerta;
  int abierta = -1, hops = 0, frames = 0, ultimoSalto = 0;
  while (!Cerrando && frames < 600) {
    e.Frame();
    ++frames;
    const std::uint32_t t = Ticks() - inicio;
    // The door's cells are columns 8-9, rows 9-10 of screen 1; they show 9, 10, 11 and 12 once it
    // is open.
    if (abierta < 0 && Rejilla[1].CapaObjetos[8][9] == 9) abierta = static_cast<int>(t);
    // Each change of Saltitos counts as one hop.
    if (Heroe->Saltitos != ultimoSalto) ultimoSalto = Heroe->Saltitos, ++hops;
  }
  // It opens in the first 20 ms frame past one second.
  EXPECT_GT(abierta, 1000);
  EXPECT_LE(abierta, 1020);
  EXPECT_EQ(Rejilla[1].CapaObjetos[9][9], 10);
  EXPECT_EQ(Rejilla[1].CapaObjetos[8][10], 11);
  EXPECT_EQ(Rejilla[1].CapaObjetos[9][10], 12);
  EXPECT_EQ(hops, 5);
  EXPECT_NEAR(frames, 300, 15) << "about 6 s after the door was touched";
  EXPECT_EQ(FasesSuperadas, 4);
  EXPECT_EQ(Destino, kDestinoMapaDesdeFase);
  EXPECT_TRUE(FaseGanada);
}

// The same frame brings both the door and a harm; the cases fix which of them wins.
TEST(Puerta, TheDoorAndADeathInOneFrameHaveOneOutcome) {
  struct Caso {
    const char* que;
    std::string suelo;
    bool criatura;  // one stands at the door
    bool puerta;    // the door wins
  };
  const Caso casos[] = {
      {"a creature at the door: once the door has opened she cannot be hurt", kSuelo, true, true},
      {"a deadly tile at the door: nothing of the door happens", "#######^^^######", false, false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    std::vector<TObjeto> criaturas;
    if (k.criatura) criaturas.push_back({1, 13, 10, 14});
    TEscenario e({Pantalla("..R.....D.......", k.suelo)}, criaturas);
    FaseCargada = 4;
    FasesSuperadas = 2;
    // Levels, lives, keys and nodes are shared state, so each case sets them again.
    NodosMapa[4].Superado = false;
    Heroe->TieneLlave = true;
    Heroe->Llaves = 1;
    Heroe->Vidas = 3;
    // The progress file is removed first, so its presence afterwards proves this case saved it.
    const std::string progreso = CarpetaAjustes() + "config.dat";
    std::filesystem::remove(progreso);
    // Her centre on the door; the creature on her.
    Heroe->X = 300;
    // Her picture is moved with her, shifted by the camera, so checks that read the picture see
    // her on the door in this very frame.
    Heroe->Sprite->X = 300 + Camara;
    Heroe->Sprite->Y = static_cast<int>(Heroe->Y);
    if (k.criatura) {
      ASSERT_GE(NumEnemigos, 1);
      ListaEnemigos[1]->XPantalla = 320;
      // The creature's picture is put 10 pixels below her Y, overlapping her.
      ListaEnemigos[1]->Y = static_cast<int>(Heroe->Y) + 10;
    }
    e.Frame();
    EXPECT_EQ(Heroe->Estado, k.puerta ? HeroeEnPuerta : HeroeMuriendo);
    int frames = 0;
    while (!Cerrando && frames++ < 600) e.Frame();
    EXPECT_EQ(Heroe->Vidas, k.puerta ? 3 : 2);
    EXPECT_EQ(Heroe->Llaves, k.puerta ? 0 : 1);
    EXPECT_EQ(NodosMapa[4].Superado, k.puerta);
    EXPECT_EQ(FasesSuperadas, k.puerta ? 4 : 2);
    EXPECT_EQ(std::filesystem::exists(progreso), k.puerta);
    EXPECT_EQ(Destino, k.puerta ? 7 : 12);
  }
}
