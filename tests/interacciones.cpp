// The heroine's death and the door sequence on small levels drawn in text.
#include <gtest/gtest.h>

#include "actors/heroe.h"
#include "app/configuracion.h"
#include "app/pantallas.h"
#include "catalogo/destinos.h"
#include "engine/plataforma.h"
#include "escenario.h"
#include "play/fase.h"
#include "play/sesion.h"
#include "screens/nodosmapa.h"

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

TEST(Muerte, FallingOffTheLevelCostsALifeAndReplaysOrEndsTheGame) {
  for (const int vidas : {3, 1}) {
    std::vector<std::string> hueco(11, kVacia);
    hueco[1] = "..R.............";
    hueco.push_back(kVacia);
    TEscenario e({hueco});
    Heroe->Vidas = vidas;
    int frames = 0;
    while (Heroe->Estado != HeroeMuriendo && frames < 100) e.Frame(), ++frames;
    EXPECT_EQ(Heroe->Vidas, vidas - 1);
    EXPECT_EQ(Heroe->FilaMuerte, static_cast<int>(Heroe->Y) / 40 + 1);
    while (!Cerrando && frames < 300) e.Frame(), ++frames;
    EXPECT_EQ(Destino, vidas == 1 ? kDestinoGameOver : kDestinoReintentar);
  }
}

TEST(Muerte, DeadlyTileKillsButInfiniteLivesKeepTheCount) {
  TEscenario e({Pantalla("..R.............", "^^^^^^^^^^^^^^^^")});
  VidasInfinitas = true;
  e.Frames(2);
  EXPECT_EQ(Heroe->Estado, HeroeMuriendo);
  EXPECT_EQ(Heroe->Vidas, 3);
  VidasInfinitas = false;
}

TEST(Puerta, DoorSequenceOpensFreesAFriendHopsFiveTimesAndSavesProgress) {
  TEscenario e({Pantalla("..R.....D.......")});
  FaseCargada = 4;
  FasesSuperadas = 2;
  Heroe->TieneLlave = true;
  Heroe->Llaves = 1;
  Pulsar({"right"});
  while (Heroe->Estado != HeroeEnPuerta) e.Frame();
  Pulsar({"left", "escape", "p"});  // nothing interrupts it
  EXPECT_EQ(Heroe->Llaves, 0);
  EXPECT_TRUE(NodosMapa[4].Superado) << "marked at once";
  const std::uint32_t inicio = Heroe->InicioPuerta;
  int abierta = -1, hops = 0, frames = 0, ultimoSalto = 0;
  while (!Cerrando && frames < 600) {
    e.Frame();
    ++frames;
    const std::uint32_t t = Ticks() - inicio;
    if (abierta < 0 && Rejilla[1].CapaObjetos[8][9] == 9) abierta = static_cast<int>(t);
    if (Heroe->Saltitos != ultimoSalto) ultimoSalto = Heroe->Saltitos, ++hops;
  }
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
