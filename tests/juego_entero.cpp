// The game as a player meets it, headless on the build's data: every level chosen on the world
// map and played with its world's pictures and music.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/heroe.h"
#include "app/configuracion.h"
#include "app/pantallas.h"
#include "app/simulacion.h"
#include "catalogo/codigos.h"
#include "engine/plataforma.h"
#include "engine/sonido.h"
#include "engine/video.h"
#include "play/fase.h"
#include "play/mundos.h"
#include "play/rejilla.h"
#include "play/sesion.h"
#include "screens/mapa.h"
#include "tests/datos_escenas.h"
#include "tests/escenario.h"

namespace {
// The last level the build's data holds; the levels after it are still being made.
constexpr int kUltimoNivel = 10;

// Holds the inputs for one frame, then lets go for one (a key held on counts once).
void Tocar(const std::vector<std::string>& teclas) {
  Pulsar(teclas);
  FrameSimulado();
  Pulsar({});
  FrameSimulado();
}

// Presses `teclas` until the curtain starts to close (a screen may not take keys at once).
bool PulsarHastaCerrar(const std::vector<std::string>& teclas) {
  for (int i = 0; i < 50 && !Cerrando; ++i) Tocar(teclas);
  return Cerrando;
}

// Puts her on the level's door holding the key, as if she had walked there; false when the level
// has no door.
bool ALaPuerta() {
  for (int p = 1; p <= NumPantallas; ++p)
    for (int c = 1; c <= 16; ++c)
      for (int r = 1; r <= 12; ++r) {
        if (Rejilla[p].CapaObjetos[c][r] != kObjetoPuerta) continue;
        Heroe->TieneLlave = true;
        Heroe->Llaves = 1;
        Heroe->X = (p - 1) * 640 + (c - 1) * 40 + 20 - 32;
        Heroe->Y = (r - 1) * 40 + 20 - 32;
        PantallaHeroina = p;
        CentrarCamara();
        return true;
      }
  return false;
}

std::string Mensajes() {
  std::string t;
  for (const std::string& m : MensajesMostrados()) t += m + "\n";
  return t;
}

class JuegoEntero : public ::testing::Test {
 protected:
  void SetUp() override {
    BorrarMensajesMostrados();
    IniciarSimulacion(CarpetaJuegoPruebas());
  }
  void TearDown() override {
    Pulsar({});
    FinalizarSimulacion();
  }
  // From the logo to the title, where a player can type.
  static void HastaElTitulo() {
    ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaTitulo); }, 400)) << LineaEstado();
  }
  // The title's code that makes every level selectable, typed one digit at a time.
  static void TeclearTodasLasFases() {
    for (const char d : std::string("604829")) Tocar({std::string(1, d)});
    ASSERT_TRUE(TodasLasFases);
  }
};
}  // namespace

// From a new game: on the map Return plays the level she stands on (level 1 through its intro,
// which Space skips); each level loads its world's pictures and music and plays a few frames, then
// she is put at its door with the key: the door sequence counts the level as won and the map
// walks her on to the next node. The boss level has no door: Escape leaves it.
TEST_F(JuegoEntero, EveryLevelChosenOnTheMapPlaysWithItsWorldAndItsDoorLeadsOn) {
  HastaElTitulo();
  ASSERT_TRUE(PulsarHastaCerrar({"return"}));
  ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaMapa); }));
  for (int fase = 1; fase <= kUltimoNivel; ++fase) {
    SCOPED_TRACE("level " + std::to_string(fase));
    ASSERT_TRUE(FramesHasta([] { return !Caminando; }, 600));
    ASSERT_EQ(FaseActual, fase);
    ASSERT_TRUE(PulsarHastaCerrar({"return"}));
    if (fase == 1) {
      ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaIntro); }));
      ASSERT_TRUE(PulsarHastaCerrar({"space"}));
    }
    ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaJuego); })) << LineaEstado();
    EXPECT_EQ(FaseCargada, fase);
    EXPECT_NE(SpriteFondo, nullptr);
    EXPECT_NE(SpritePiezas, nullptr);
    for (const CodigoEspecie e : EspeciesMundo(MundoDeFase(fase)))
      EXPECT_NE(SpriteEspecie[e], nullptr) << "species " << e;
    EXPECT_EQ(RegistroSonido().Musicas[1], MusicaDeFase(fase));
    Pulsar({"right"});
    FramesSimulados(10);
    Pulsar({});
    EXPECT_NE(Heroe->Estado, HeroeMuriendo);
    if (ALaPuerta()) {
      ASSERT_TRUE(FramesHasta([] { return Heroe->Estado == HeroeEnPuerta; }, 5));
      ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaMapa); }, 600)) << LineaEstado();
      EXPECT_EQ(FasesSuperadas, fase);
    } else {
      ASSERT_TRUE(PulsarHastaCerrar({"escape"}));
      ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaMapa); }));
      EXPECT_EQ(fase, 30) << "only the boss level has no door";
    }
    ASSERT_FALSE(Salir);
    ASSERT_EQ(Mensajes(), "");
  }
}
