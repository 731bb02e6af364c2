/*
 * Tests of the world map screen, driven through TJuegoMenus. Entrar goes to the title, marks
 * levels as completed, sets the current level and the walking state, then takes destination 4 and
 * requires the map to be open with no curtain opening. Mantener and Clic hold keys or click for a
 * set number of frames and then let go. EnNodo checks that the heroine stands on a node. The tests
 * cover which levels can be reached, how walks are timed and aimed, the walk after a win, click
 * timing, the ways out of the map, the picture chosen by the language, and the start of each
 * world's first level.
 */
#include "screens/mapa.h"
#include "catalogo/destinos.h"

#include <gtest/gtest.h>

#include "actors/heroe.h"
#include "app/pantallas.h"
#include "engine/plataforma.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "engine/video.h"
#include "nivel/configuracion.h"
#include "nivel/mundos.h"
#include "nivel/nodosmapa.h"
#include "play/fase.h"
#include "play/sesion.h"
#include "screens/botones.h"
#include "tests/datos_menus.h"
#include "tests/escenario.h"

namespace {
// GIVEN the idle world map, entered from the title with `superadas` levels completed.
class Mapa_ : public ::testing::Test {
 protected:
  void Entrar(int superadas, bool todas = false, int fase = 0) {
    juego_.IrAlTitulo();
    FasesSuperadas = superadas;
    for (int i = 1; i <= superadas; ++i) MarcarSuperado(i);
    // By default she stands on the next level to play, capped at 30: 4 completed gives level 5,
    // and 30 completed gives 30. The walk state is cleared so that no earlier walk carries over.
    FaseActual = fase > 0 ? fase : std::min(superadas + 1, 30);
    TodasLasFases = todas;
    Caminando = false;
    TicksLlegada = 0;
    juego_.Ir(4);
    ASSERT_EQ(PantallaActual, kPantallaMapa);
    ASSERT_FALSE(Abriendo);
  }
  // Holds the inputs for `n` frames.
  void Mantener(const std::vector<std::string>& teclas, int n) {
    juego_.Pulsar(teclas);
    juego_.Frames(n);
    // Letting go afterwards keeps later frames from seeing the keys still held.
    juego_.Pulsar({});
  }
  void Clic(int x, int y) {
    juego_.Pulsar({"click"}, std::make_pair(x, y));
    juego_.Frames(1);
    juego_.Pulsar({});
  }
  void EnNodo(int fase) const {
    EXPECT_EQ(HeroeMapa->XReal, NodosMapa[fase].X);
    EXPECT_EQ(HeroeMapa->YReal, NodosMapa[fase].Y);
    // Her real position is the node itself; X and Y sit 15 pixels up and to the left of it.
    EXPECT_EQ(HeroeMapa->X, NodosMapa[fase].X - 15);
    EXPECT_EQ(HeroeMapa->Y, NodosMapa[fase].Y - 15);
  }
  // TodasLasFases is global, so it is cleared for the tests that follow.
  void TearDown() override { TodasLasFases = false; }
  TJuegoMenus juego_;
};
}  // namespace

TEST_F(Mapa_, OnlySelectableLevelsCanBeReachedByKeysOrClicks) {
  struct Caso {
    int superadas;
    bool todas;
    int hastaConDerecha;  // where holding Right ends
    int nodoNoElegible;   // a click there does nothing (0: none)
    int nodoElegible;     // a click there takes it
  };
  // With nothing completed only level 1 is open, so Right stays at 1 and node 2 is refused. With 4
  // completed, Right stops at 5 and node 6 is refused. With every level open, Right reaches 30.
  const Caso casos[] = {
      {0, false, 1, 2, 0},
      {4, false, 5, 6, 3},
      {4, true, 30, 0, 29},
  };
  for (const Caso& c : casos) {
    // Adding 100 tells apart the two cases that both have 4 levels completed.
    SCOPED_TRACE(c.superadas + (c.todas ? 100 : 0));
    Entrar(c.superadas, c.todas, 1);
    Mantener({"left"}, 10);
    EXPECT_EQ(FaseActual, 1) << "Left at level 1 does nothing";
    Mantener({"right"}, 2500);
    EXPECT_EQ(FaseActual, c.hastaConDerecha);
    EXPECT_FALSE(Caminando);
    EnNodo(c.hastaConDerecha);
    if (c.nodoNoElegible) {
      Clic(NodosMapa[c.nodoNoElegible].X, NodosMapa[c.nodoNoElegible].Y);
      EXPECT_EQ(FaseActual, c.hastaConDerecha);
    }
    if (c.nodoElegible) {
      // A click 8 pixels away from the node's centre still selects it.
      Clic(NodosMapa[c.nodoElegible].X + 8, NodosMapa[c.nodoElegible].Y - 8);
      EXPECT_EQ(FaseActual, c.nodoElegible);
      EnNodo(c.nodoElegible);
    }
    EXPECT_EQ(PantallaActual, kPantallaMapa);
    // Leaves the map so the next case can enter it afresh.
    juego_.Ir(5);
  }
}

TEST_F(Mapa_, HoldingRightStopsJustOver100MsOnEveryNode) {
  Entrar(30, false, 1);
  juego_.Pulsar({"right"});
  std::vector<std::uint32_t> llegadas, salidas;
  bool antes = Caminando;
  for (int f = 0; f < 400; ++f) {
    juego_.Frames(1);
    if (antes && !Caminando) llegadas.push_back(Ticks());
    if (!antes && Caminando) salidas.push_back(Ticks());
    antes = Caminando;
  }
  juego_.Pulsar({});
  ASSERT_GE(llegadas.size(), 3u);
  ASSERT_GE(salidas.size(), llegadas.size());
  // salidas[0] is leaving level 1 and llegadas[0] is arriving at node 2, so salidas[i + 1] -
  // llegadas[i] is the pause on node i + 2.
  for (std::size_t i = 0; i + 1 < salidas.size() && i < llegadas.size(); ++i)
    EXPECT_EQ(salidas[i + 1] - llegadas[i], 120u) << "node " << i + 2;
  // Each departure moves her one level on from level 1.
  EXPECT_EQ(FaseActual, static_cast<int>(salidas.size()) + 1);
}

TEST_F(Mapa_, ASingleFrameOfAKeyDuringAWalkIsIgnoredAndForwardBeatsBackward) {
  Entrar(30, false, 10);
  // With Right and Left held in the same frame, the walk goes forward.
  Mantener({"right", "left"}, 1);
  EXPECT_EQ(FaseActual, 11);
  EXPECT_TRUE(Caminando);
  Mantener({"right"}, 1);
  Mantener({"left"}, 1);
  // The one-frame presses during the walk changed nothing, so 200 frames later she rests on 11.
  juego_.Frames(200);
  EXPECT_EQ(FaseActual, 11);
  EnNodo(11);
  Mantener({"joy-up"}, 1);
  EXPECT_EQ(FaseActual, 10) << "the joystick walks too";
}

TEST_F(Mapa_, TheHeroineFacesTheWayOfHerWalkAndUsesRowOneStraightUp) {
  struct Caso {
    int desde, hasta;
    int dx;  // offset of her start from node `desde`, pixels
    int fila;
  };
  const Caso casos[] = {
      {1, 2, 0, 0},    // right and down
      {3, 4, 0, 1},    // left
      {5, 4, 19, 1},   // straight up: she stands right below node 4
      {4, 5, -19, 1},  // straight down
  };
  Entrar(30);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.hasta);
    // She is placed directly and aimed at `hasta`, without any key.
    HeroeMapa->XReal = NodosMapa[c.desde].X + c.dx;
    HeroeMapa->YReal = NodosMapa[c.desde].Y;
    FaseActual = c.hasta;
    Caminando = true;
    ApuntarNodo();
    juego_.Frames(5);
    // After 5 frames she is still mid-walk, so the row is read while she walks; 80 more frames are
    // enough for her to arrive.
    ASSERT_TRUE(Caminando);
    EXPECT_EQ(HeroeMapa->FrameY, c.fila);
    juego_.Frames(80);
    EXPECT_FALSE(Caminando);
    EnNodo(c.hasta);
  }
}

TEST_F(Mapa_, AfterAWinTheHeroineWalksToTheNextNode) {
  Entrar(7, false, 7);
  // As if level 7 had been played and won.
  LiberarMapa();
  PantallaActual = kPantallaJuego;
  FaseGanada = true;
  juego_.Ir(7);
  EXPECT_EQ(FaseActual, 8);
  EXPECT_TRUE(Caminando);
  EXPECT_EQ(MetaX, NodosMapa[8].X);
  juego_.Frames(60);
  EXPECT_FALSE(Caminando);
  EnNodo(8);
}

TEST_F(Mapa_, NodeClicksSkipTheWaitButRestartItForTheButtons) {
  Entrar(4);
  // The title's Play click that opened the map was just now.
  TicksClick = Ticks();
  Clic(NodosMapa[2].X, NodosMapa[2].Y);
  EXPECT_EQ(FaseActual, 2);
  const std::uint32_t clic = TicksClick;
  EXPECT_EQ(clic, Ticks());
  Clic(NodosMapa[2].X, NodosMapa[2].Y);
  EXPECT_EQ(TicksClick, clic) << "the selected node again does nothing";
  juego_.Pulsar({"click"}, std::make_pair(300, 440));  // Play
  int frames = 0;
  while (!Cerrando && frames < 100) juego_.Frames(1), ++frames;
  EXPECT_TRUE(Cerrando);
  EXPECT_EQ(Destino, kDestinoFase);
  EXPECT_EQ(TicksClick - clic, 820u);
  juego_.Pulsar({});
  Cerrando = false;
}

TEST_F(Mapa_, KeysAndButtonsLeaveTheMap) {
  struct Caso {
    std::vector<std::string> teclas;
    std::optional<std::pair<int, int>> raton;
    int destino;
  };
  // Escape leaves for 5 even with Return held. Return, space, joy1 and a click at (300, 440) leave
  // for 6. A click at (40, 440) leaves for 5.
  const Caso casos[] = {
      {{"escape"}, std::nullopt, 5},
      {{"escape", "return"}, std::nullopt, 5},
      {{"return"}, std::nullopt, 6},
      {{"space"}, std::nullopt, 6},
      {{"joy1"}, std::nullopt, 6},
      {{"click"}, std::make_pair(300, 440), 6},
      {{"click"}, std::make_pair(40, 440), 5},
  };
  Entrar(0);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.destino);
    Cerrando = false;
    Destino = -1;
    // TicksClick is set 1000 ms back, so any wait after a click has already passed.
    TicksClick = Ticks() - 1000;
    juego_.Pulsar(c.teclas, c.raton);
    juego_.Frames(1);
    EXPECT_TRUE(Cerrando);
    EXPECT_EQ(Destino, c.destino);
  }
  juego_.Pulsar({});
  Cerrando = false;
}

TEST_F(Mapa_, TheLanguageChoosesTheMapPictureAndCompletedLevelsAreMarked) {
  struct Caso {
    const char* idioma;
    TColor color;
  };
  for (const Caso& c :
       {Caso{"E", kColorMapaEspanol}, Caso{"I", kColorMapaIngles}, Caso{"X", kColorMapaIngles}}) {
    SCOPED_TRACE(c.idioma);
    Idioma = c.idioma;
    Entrar(4);
    juego_.Pulsar({}, std::make_pair(600, 20));
    juego_.Frames(1);
    EXPECT_EQ(juego_.Pixel(620, 460), c.color);
    const TColor marca{30, 200, 30};
    // Level 3 is completed, so its node carries the green mark. Level 7 is not, so the same spot
    // shows the map colour.
    EXPECT_EQ(juego_.Pixel(NodosMapa[3].X - 12, NodosMapa[3].Y + 12), marca);
    EXPECT_EQ(juego_.Pixel(NodosMapa[7].X - 12, NodosMapa[7].Y + 12), c.color);
    juego_.Ir(5);
  }
  // Idioma is global, so it is put back to "I".
  Idioma = "I";
}

// Each world's first level, chosen on the map, plays on that world's pictures and music, and only
// its creatures are loaded.
TEST_F(Mapa_, EachWorldsFirstLevelStartsFromTheMapOnItsPicturesAndMusic) {
  for (const int mundo : {2, 3, 4, 5, 6}) {
    SCOPED_TRACE(mundo);
    // Each world holds five levels: world 3 starts at level 11, and Entrar(10) makes 11 the
    // current level.
    const int fase = (mundo - 1) * 5 + 1;
    Entrar(fase - 1);
    ASSERT_EQ(FaseActual, fase);
    BorrarMensajesMostrados();
    BorrarRegistroSonido();
    Mantener({"return"}, 1);
    // Runs up to 300 frames, until the game screen is up with no curtain moving.
    for (int i = 0; i < 300 && !(PantallaActual == kPantallaJuego && !Cerrando && !Abriendo); ++i)
      juego_.Frames(1);
    ASSERT_EQ(PantallaActual, kPantallaJuego);
    EXPECT_FALSE(Salir);
    EXPECT_TRUE(MensajesMostrados().empty()) << MensajesMostrados().front();
    EXPECT_EQ(FaseCargada, fase);
    ASSERT_NE(SpriteFondo, nullptr);
    ASSERT_NE(SpritePiezas, nullptr);
    EXPECT_EQ(SpritePiezas->NumTexturas, kMundos[mundo].Tiras);
    // A species' sprite is loaded exactly when that world loads the species.
    for (int e = 0; e < kNumEspecies; ++e)
      EXPECT_EQ(SpriteEspecie[e] != nullptr, MundoCargaEspecie(mundo, CodigoEspecie(e)))
          << kEspecies[e].Nombre;
    EXPECT_EQ(RegistroSonido().Musicas[1], kMundos[mundo].Musica);
    juego_.Frames(2);
    EXPECT_TRUE(DibujadoEnUltimoFrame(SpriteFondo));
    EXPECT_TRUE(DibujadoEnUltimoFrame(SpritePiezas));
    EXPECT_EQ(Heroe->Estado, HeroeEnSuelo);
    juego_.Ir(kDestinoMapaDesdeFase);
  }
}
