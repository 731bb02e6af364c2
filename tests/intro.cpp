// The intro on the build's data: its timeline from the villain's arrival to level 1, the keys that
// skip it, and that every start of level 1 shows it.
#include "screens/intro.h"
#include "catalogo/destinos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "actors/heroe.h"
#include "app/guion.h"
#include "app/pantallas.h"
#include "app/simulacion.h"
#include "datos_escenas.h"
#include "engine/plataforma.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "escenario.h"
#include "nivel/configuracion.h"
#include "nivel/rejilla.h"
#include "play/sesion.h"
#include "screens/amigos.h"

namespace {
// The fixture clears the sound log and starts the simulation on the test game's data; TearDown
// releases every key and ends the simulation so nothing leaks into the next test.
class Intro : public ::testing::Test {
 protected:
  void SetUp() override {
    BorrarRegistroSonido();
    IniciarSimulacion(CarpetaJuegoPruebas());
  }
  void TearDown() override {
    Pulsar({});
    FinalizarSimulacion();
  }
  // Level 1 chosen on the map; runs until the intro's curtain has opened.
  static void Entrar() {
    // FramesHasta runs frames until its condition holds; the intro must stand still on screen
    // before the test reads its clock.
    PedirFase(1);
    ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaIntro); }));
  }
};

}  // namespace

TEST_F(Intro, FromTheVillainsArrivalToLevelOne) {
  Entrar();
  const int camara = Camara;
  const std::vector<std::string>& eventos = RegistroSonido().Eventos;
  // Reading starts at the events logged so far, so only sounds from the intro itself are matched.
  std::size_t vistos = eventos.size();
  // Each moment keeps the scene clock of the first frame its condition held; 0 means it has not
  // happened yet.
  std::uint32_t entra = 0, para = 0, idea = 0, ideaFin = 0, musica2 = 0, ella = 0, centro = 0;
  std::uint32_t miraAtras = 0, miraDelante = 0, corre = 0;
  std::vector<std::uint32_t> risas;
  std::vector<int> capturados;
  int capturasOidas = 0;
  // Index 0 only pads the array so friends are counted from 1; each friend starts visible.
  bool visibles[kNumAmigos + 1] = {false, true, true, true, true, true, true};
  // The 24 s bound ends the loop even if the intro never closes; the ASSERT after it then fails.
  while (!Cerrando && RelojEscena() < 24000) {
    // Positions before the frame, so a change in that frame can be told.
    const int xVillano = SpriteVillano->X, xElla = Heroe->Sprite->X;
    const bool conIdea = SpriteIdea->Visible;
    FrameSimulado();
    const std::uint32_t t = RelojEscena();
    for (; vistos < eventos.size(); ++vistos) {
      if (eventos[vistos] == "tocar-efecto 14") risas.push_back(t);
      if (eventos[vistos] == "tocar-efecto 15") ++capturasOidas;
      // Only the first start of the second music is kept.
      if (eventos[vistos] == "musica 3 msc\\intro2.dat" && !musica2) musica2 = t;
    }
    const int x = SpriteVillano->X;
    // The picture is 640 wide, so x below 640 means he has come into it.
    if (!entra && x < 640) entra = t;
    if (!para && x == 500) para = t;
    if (!idea && SpriteIdea->Visible) {
      idea = t;
      EXPECT_EQ(SpriteVillano->TexturaElegida, 16) << "he laughs";
    }
    if (conIdea && !SpriteIdea->Visible) ideaFin = t;
    for (int i = 1; i <= kNumAmigos; ++i) {
      // A friend is counted once, in the frame it stops being visible.
      if (!visibles[i] || Amigos[i].Visible) continue;
      visibles[i] = false;
      capturados.push_back(i);
      // He takes a friend when his x is 18 to 20 pixels past the friend's.
      EXPECT_GT(x, static_cast<int>(Amigos[i].X) + 17) << "friend " << i;
      EXPECT_LE(x, static_cast<int>(Amigos[i].X) + 20) << "friend " << i;
      // The capture sound must have been heard by the frame the friend vanishes.
      EXPECT_EQ(capturasOidas, static_cast<int>(capturados.size())) << "heard as it happens";
    }
    // After 11 s, while his x is still below 1000, he moves 5 pixels right every frame.
    if (t > 11000 && xVillano < 1000) {
      EXPECT_EQ(x, xVillano + 5) << "off to the right at " << t;
    }
    const TSprite& heroina = *Heroe->Sprite;
    if (!ella && heroina.X != xElla) ella = t;
    if (!centro && heroina.X >= 320) centro = t;
    if (!miraAtras && heroina.FrameY == 1) miraAtras = t;
    // She must look back before looking ahead again counts.
    if (miraAtras && !miraDelante && heroina.FrameY == 0) miraDelante = t;
    if (!corre && heroina.X > 320) corre = t;
    EXPECT_EQ(Camara, camara) << "the scenery never scrolls";
  }
  // Each moment in the first frame past its time (frames are 20 ms).
  EXPECT_GT(entra, 3000u);
  EXPECT_LE(entra, 3200u) << "the villain comes into the picture";
  EXPECT_NEAR(para, 4500, 40) << "and stops at x 500";
  EXPECT_GT(idea, 5000u);
  EXPECT_LE(idea, 5020u) << "his laugh and his idea";
  ASSERT_FALSE(risas.empty());
  // Every laugh falls within 50 ms after 5 s.
  for (const std::uint32_t t : risas) EXPECT_TRUE(t > 5000 && t < 5050) << t;
  EXPECT_GT(ideaFin, 8000u);
  EXPECT_LE(ideaFin, 8020u);
  EXPECT_EQ(capturados, (std::vector<int>{6, 5, 4, 3, 2, 1})) << "from the rightmost";
  EXPECT_GE(musica2, 13500u);
  EXPECT_LT(musica2, 13520u) << "the second music";
  EXPECT_GT(ella, 14000u);
  EXPECT_LE(ella, 14020u) << "the heroine walks in";
  EXPECT_NEAR(centro, 16600, 40);
  EXPECT_GT(miraAtras, 17000u);
  EXPECT_LE(miraAtras, 17020u);
  EXPECT_GT(miraDelante, 19000u);
  EXPECT_LE(miraDelante, 19020u);
  EXPECT_GT(corre, 20000u);
  EXPECT_LE(corre, 20020u);
  // She ends at x 700, past the 640-wide picture.
  EXPECT_EQ(Heroe->Sprite->X, 700) << "she ran out of the picture";
  EXPECT_GE(SpriteVillano->X, 1000);

  // The loop must have ended by the intro closing, not by the 24 s bound.
  ASSERT_TRUE(Cerrando);
  EXPECT_EQ(Destino, kDestinoFinIntro);
  EXPECT_GT(RelojEscena(), 23000u);
  EXPECT_LE(RelojEscena(), 23020u) << "the end";
  // The status line reports the same scene clock.
  EXPECT_NE(LineaEstado().find("escena=" + std::to_string(RelojEscena())), std::string::npos)
      << LineaEstado();
  EXPECT_NE(std::find(eventos.begin(), eventos.end(), "fundir-efectos 500"), eventos.end());

  ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaJuego); }, 100));
  EXPECT_EQ(FaseCargada, 1);
  // Once level 1 is loaded the intro's sprites are gone.
  EXPECT_EQ(SpriteVillano, nullptr);
  EXPECT_EQ(SpriteIdea, nullptr);
  // Only the level's music remains; music channels 2 and 3 are empty.
  EXPECT_EQ(RegistroSonido().Musicas[1], "msc\\tobolinoa.dat");
  EXPECT_TRUE(RegistroSonido().Musicas[2].empty() && RegistroSonido().Musicas[3].empty());
}

TEST_F(Intro, SpaceReturnAndJoystickButtonsZeroAndOneSkipIt) {
  Entrar();
  ComprobarTeclasDeSalida({"space", "return", "joy0", "joy1"}, 10);
}

// Also once level 1 is won; a key held from the map skips it at its first update.
TEST_F(Intro, EveryStartOfLevelOneFromTheMapPlaysItFirst) {
  // Once with no level won and once with level 1 already won.
  for (const int superadas : {0, 1}) {
    SCOPED_TRACE(superadas);
    FasesSuperadas = superadas;
    // The key is held before the level is chosen, so the intro sees it at its first update.
    Pulsar({"return"});
    PedirFase(1);
    ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaIntro); }));
    // The intro has only just begun.
    EXPECT_LT(RelojEscena(), 1000u);
    FrameSimulado();
    EXPECT_TRUE(Cerrando);
    EXPECT_EQ(Destino, kDestinoFinIntro);
    // Released so the held key does not act in the level.
    Pulsar({});
    ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaJuego); }));
    EXPECT_EQ(FaseCargada, 1);
    // Back to the map.
    Pulsar({"escape"});
    FrameSimulado();
    Pulsar({});
    ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaMapa); }, 100));
  }
}
