// The level session and the play drawing on small levels drawn in text.
#include "play/sesion.h"
#include "catalogo/destinos.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "actors/grumbolt.h"
#include "actors/heroe.h"
#include "app/pantallas.h"
#include "engine/sprite.h"
#include "escenario.h"
#include "nivel/mundos.h"
#include "play/dibujo.h"
#include "play/fase.h"

namespace {
using escenario::kVacia;
using escenario::Pantalla;
}  // namespace

TEST(Sesion, PickupsOfEveryCode) {
  TEscenario e({Pantalla("..Rfkbh.........")});
  Heroe->Vidas = 99;
  Heroe->Fresas = 49;
  Pulsar({"right"});
  // Strawberry: the 50th at 99 lives resets the count, keeps 99 and still shows the lives pop-up.
  while (Rejilla[1].CapaObjetos[4][10] == 4) e.Frame();
  EXPECT_EQ(Heroe->Fresas, 0);
  EXPECT_EQ(Heroe->Vidas, 99);
  EXPECT_TRUE(MarcadorVidas.Visible);
  EXPECT_TRUE(MarcadorFresas.Visible);
  EXPECT_TRUE(Estrellas.Activa);
  EXPECT_EQ(NumRecogidos, 1);
  // Key: the pose holds her for a second, nothing moves.
  while (Rejilla[1].CapaObjetos[5][10] == 3) e.Frame();
  EXPECT_TRUE(Heroe->TieneLlave);
  EXPECT_EQ(Heroe->Llaves, 1);
  EXPECT_EQ(Heroe->Estado, HeroeConLlave);
  const double x = Heroe->X;
  e.Frames(50);
  EXPECT_EQ(Heroe->X, x);
  EXPECT_EQ(Heroe->Estado, HeroeConLlave);
  e.Frames(2);
  EXPECT_EQ(Heroe->Estado, HeroeEnSuelo);
  // Bubble and hourglass.
  while (Rejilla[1].CapaObjetos[6][10] == 74) e.Frame();
  EXPECT_TRUE(Heroe->Escudo);
  while (Rejilla[1].CapaObjetos[7][10] == 77) e.Frame();
  EXPECT_TRUE(Heroe->Congelacion);
  EXPECT_GE(Heroe->TiempoCongelacion, 990);
  EXPECT_EQ(NumRecogidos, 4);
}

// The session acts on her frame's reports after her update, yet the dust puff of a jump and the
// rescued friend keep to the camera that frame left: under her and at the door on the picture.
TEST(Sesion, PuffAndFriendKeepToTheCameraOfTheirFrame) {
  TEscenario e({Pantalla("..R............."), Pantalla(".........D......"), Pantalla(kVacia)});
  struct TAmigo {
    TAmigo() { SpriteTobolinoesMini = new TSprite("TobolinoesMini", true, 204, 240, 51, 48); }
    ~TAmigo() { Liberar(SpriteTobolinoesMini); }
  } amigo;
  Heroe->TieneLlave = true;
  Heroe->Llaves = 1;
  Pulsar({"right"});
  while (Heroe->X < 400) e.Frame();
  Pulsar({"right", "space"});
  int camara = Camara;
  while (Heroe->Estado != HeroeSubiendo) camara = Camara, e.Frame();
  ASSERT_NE(Camara, camara) << "the camera moved in the frame of the jump";
  ASSERT_TRUE(Heroe->HumoActivo);
  EXPECT_EQ(Heroe->HumoX + std::abs(Heroe->HumoCamara) - std::abs(Camara), Heroe->Sprite->X);

  Pulsar({"right"});
  while (Heroe->Estado != HeroeEnPuerta) camara = Camara, e.Frame();
  ASSERT_NE(Camara, camara) << "the camera moved in the frame the door opened";
  for (int i = 0; i < 3; ++i, e.Frame()) EXPECT_EQ(SpriteTobolinoesMini->X, PuertaX - 40 + Camara);
}

TEST(Sesion, EscapeTakesBackTheLevelsStrawberriesEvenBelowZero) {
  TEscenario e({Pantalla("..Rffffffffffff.")});
  Heroe->Fresas = 45;
  const int vidas = Heroe->Vidas;
  Pulsar({"right"});
  e.Frames(200);
  EXPECT_EQ(Heroe->FresasNivel, 12);
  EXPECT_EQ(Heroe->Vidas, vidas + 1) << "a life at the 5th";
  EXPECT_EQ(Heroe->Fresas, 7);
  Pulsar({"escape"});
  e.Frame();
  EXPECT_EQ(Heroe->Fresas, -5);
  EXPECT_TRUE(Cerrando);
  EXPECT_EQ(Destino, kDestinoMapaDesdeFase);
}

TEST(Sesion, PauseSlidesIn41FramesAndOut28) {
  TEscenario e({Pantalla("..R.............")});
  TSprite pausa("Pausa", false, 303, 292, 0, 0);
  SpritePausa = &pausa;
  Pulsar({"p"});
  e.Frame();  // the switch frame already draws the first step
  Pulsar({});
  ASSERT_TRUE(EnPausa);
  int entrada = 1;
  while (pausa.Y < 92 && entrada < 100) e.Frame(), ++entrada;
  EXPECT_EQ(entrada, 41);
  EXPECT_EQ(pausa.Y, 92);
  Pulsar({"escape", "right"});
  const double x = Heroe->X;
  e.Frames(20);
  EXPECT_FALSE(Cerrando) << "Escape does nothing while paused";
  EXPECT_EQ(Heroe->X, x);
  Pulsar({"p"});
  e.Frame();
  Pulsar({});
  int salida = 1;
  while (pausa.Y < 490 && salida < 100) e.Frame(), ++salida;
  EXPECT_EQ(salida, 28);
  EXPECT_TRUE(EnPausa);
  e.Frame();
  EXPECT_FALSE(EnPausa) << "play resumes on the frame after";
  SpritePausa = nullptr;
}

TEST(Sesion, PauseHoldsTheShieldAndTheFreezeThatAreRunningOut) {
  TEscenario e({Pantalla("..R.............")});
  Heroe->Escudo = Heroe->EscudoAcabando = true;
  Heroe->TiempoEscudo = 100;
  Heroe->Congelacion = true;
  Heroe->TiempoCongelacion = 1000;
  EnPausa = true;
  e.Frames(300);
  EXPECT_TRUE(Heroe->Escudo);
  EXPECT_EQ(Heroe->TiempoEscudo, 100);
  EXPECT_TRUE(Heroe->Congelacion);
  EXPECT_EQ(Heroe->TiempoCongelacion, 1000);
  EnPausa = false;
  e.Frames(110);
  EXPECT_FALSE(Heroe->Escudo) << "it wears off once play goes on";
}

TEST(Sesion, HeldPauseKeySwitchesEvery500msAndRestartsTheSlideOut) {
  TEscenario e({Pantalla("..R.............")});
  TSprite pausa("Pausa", false, 303, 292, 0, 0);
  SpritePausa = &pausa;
  Pulsar({"p"});
  e.Frame();
  ASSERT_TRUE(EnPausa);
  e.Frames(25);  // 500 ms later: still on
  EXPECT_FALSE(SaliendoDePausa);
  e.Frame();
  EXPECT_TRUE(SaliendoDePausa) << "switched more than 500 ms after";
  e.Frames(25);
  const int y = pausa.Y;
  EXPECT_EQ(VelocidadPausa, 27);
  e.Frame();  // 500 ms on, the next switch lands while it slides out
  EXPECT_TRUE(SaliendoDePausa);
  EXPECT_EQ(VelocidadPausa, 2) << "slide-out restarted at speed 1 from where it was";
  EXPECT_EQ(pausa.Y, y + 1);
  SpritePausa = nullptr;
  Pulsar({});
}

TEST(Dibujo, KeySwingsUpAndBackAndTheStarBurstLasts26Frames) {
  FotogramaLlave = 0;
  SentidoLlave = 1;
  std::vector<int> filas;
  for (int i = 0; i < 42; ++i) {
    filas.push_back(FotogramaLlave);
    DibujarLlave(0, 0);
  }
  EXPECT_EQ(filas[19], 19);
  EXPECT_EQ(filas[20], 18);
  EXPECT_EQ(filas[38], 0);
  EXPECT_EQ(filas[39], 1);

  LanzarEstrellas(100, 100);
  int frames = 0;
  while (Estrellas.Activa && frames < 100) DibujarEstrellas(), ++frames;
  EXPECT_EQ(frames, 26);
  EXPECT_EQ(Estrellas.Radio, 50);
}

TEST(Dibujo, PopUpsSlideInRestAndLeave) {
  TEscenario e({Pantalla("..R.............")});
  MostrarMarcadorLlaves();
  MostrarMarcadorVidas(Heroe->XDibujo());
  std::vector<int> llaves, vidas;
  for (int i = 0; i < 200 && MarcadorLlaves.Visible; ++i) {
    e.Frame();
    llaves.push_back(MarcadorLlaves.Y);
    vidas.push_back(MarcadorVidas.Y);
  }
  EXPECT_EQ(llaves[0], -62);
  EXPECT_EQ(llaves[9], 10) << "rests at 10";
  EXPECT_EQ(llaves[90], 10);
  EXPECT_LT(llaves[140], 10) << "leaving after 2 s";
  EXPECT_EQ(vidas[1], 534);
  EXPECT_EQ(vidas[90], 398);
  EXPECT_FALSE(MarcadorVidas.Visible);
  EXPECT_EQ(MarcadorLlaves.X, 330);
  EXPECT_EQ(MarcadorVidas.X, 550) << "the half of the picture away from her";
}

namespace {
std::vector<std::uint8_t> NivelLlano(const std::string& miembro) {
  if (miembro == NombreLista(40)) return {'p', '1'};
  std::vector<std::uint8_t> b(384 + 90 + 3, ' ');
  std::fill_n(b.begin(), 384, 0);
  std::fill_n(b.begin() + 11 * 16, 16, 1);  // ground in row 12
  b[16 * 12 + 9 * 16 + 2] = 1;              // her start marker, row 10
  b[474] = 0;                               // no ground codes, one solid: 1
  b[475] = 1;
  b[476] = 1;
  return b;
}
}  // namespace

TEST(Sesion, ALevelLoadsWithNoKeySpringOrCoconutOfTheLevelLeft) {
  // She takes the key and presses a spring; the next level loads while the spring is down and a
  // coconut falls. A replay after a death keeps the key she took there; any other start has none.
  for (const bool nueva : {true, false}) {
    auto filas = Pantalla("..Rk............");
    filas[10][4] = 'm';
    TEscenario e({filas});
    Pulsar({"right"});
    while (Heroe->Estado != HeroeSubiendo) e.Frame();
    Pulsar({});
    ASSERT_EQ(Heroe->Llaves, 1);
    ASSERT_TRUE(Heroe->MuellePulsado);
    SoltarCoco(400, 40);  // and a coconut of that level is still in the air
    const TLectorNiveles lector = SustituirLectorNiveles(NivelLlano);
    CargarFase(40, nueva, false);
    SustituirLectorNiveles(lector);
    EXPECT_FALSE(Coco.Cayendo);
    e.Frames(15);
    EXPECT_EQ(Heroe->Llaves, nueva ? 0 : 1) << (nueva ? "fresh visit" : "replay");
    EXPECT_EQ(Heroe->TieneLlave, !nueva);
    int muelles = 0;
    for (int c = 1; c <= 16; ++c)
      for (int r = 1; r <= 12; ++r) muelles += Rejilla[1].CapaObjetos[c][r] == 75;
    EXPECT_EQ(muelles, 0) << "the spring of the level left sprang back into this one";
  }
}
