// The game-over screen on the build's data: six seconds or a key, then the title with a new game's
// lives and nothing carried over.
#include "screens/gameover.h"
#include "catalogo/destinos.h"

#include <gtest/gtest.h>

#include <cstring>

#include "actors/heroe.h"
#include "app/pantallas.h"
#include "app/simulacion.h"
#include "datos_escenas.h"
#include "engine/grabadora.h"
#include "engine/plataforma.h"
#include "engine/sonido.h"
#include "escenario.h"

namespace {
class GameOver : public ::testing::Test {
 protected:
  void SetUp() override {
    IniciarSimulacion(CarpetaJuegoPruebas());
    BorrarRegistroSonido();
  }
  void TearDown() override {
    Pulsar({});
    FinalizarSimulacion();
  }
  // The heroine's last life lost with keys and strawberries in hand; runs frames until the
  // screen's curtain has opened (or, with a key held, until it closes again).
  static void Entrar() {
    Heroe->Vidas = 0;
    Heroe->Llaves = 2;
    Heroe->Fresas = 37;
    Destino = kDestinoGameOver;
    CerrarTelon(true);
    ASSERT_TRUE(FramesHasta([] { return PantallaActual == kPantallaGameOver && !Abriendo; }));
  }
};
}  // namespace

TEST_F(GameOver, LeavesOnTheFirstUpdatePastSixSecondsForTheTitleWithANewGame) {
  Entrar();
  EXPECT_EQ(RegistroSonido().Musicas[1], "msc\\gameover.dat");
  const TImagenRGBA imagen = Grabadora()->Pintar();
  int distintos = 0;
  for (std::size_t i = 0; i + 4 < imagen.Pixeles.size(); i += 4 * 997)
    if (std::memcmp(&imagen.Pixeles[i], &imagen.Pixeles[4 * 640 * 240], 3) != 0) ++distintos;
  EXPECT_GT(distintos, 20) << "a picture, not one flat colour";

  while (!Cerrando && Ticks() - TicksGameOver < 7000) FrameSimulado();
  ASSERT_TRUE(Cerrando);
  EXPECT_GT(Ticks() - TicksGameOver, 6000u);
  EXPECT_LE(Ticks() - TicksGameOver, 6020u);
  EXPECT_EQ(Destino, kDestinoTituloDesdeGameOver);
  EXPECT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaTitulo); }));
  EXPECT_EQ(Heroe->Vidas, 3);
  EXPECT_EQ(Heroe->Llaves, 0);
  EXPECT_EQ(Heroe->Fresas, 0);
  EXPECT_EQ(RegistroSonido().Musicas[1], "msc\\presentacion.dat");
  EXPECT_EQ(RegistroSonido().Efectos[12], "click.wav");
}

TEST_F(GameOver, SpaceReturnAndJoystickButtonsZeroAndOneLeaveAtOnce) {
  // Held while the screen opens, a key ends it on its first update.
  Pulsar({"space"});
  Entrar();
  FrameSimulado();
  EXPECT_TRUE(Cerrando);
  EXPECT_LT(Ticks() - TicksGameOver, 1000u);
  Cerrando = false;
  PosTelon = 640.0;
  Destino = kDestinoGameOver;
  ComprobarTeclasDeSalida({"space", "return", "joy0", "joy1"}, 9);
}

TEST_F(GameOver, SixSecondsCountInUnsignedTicks) {
  struct Caso {
    std::uint32_t inicio, espera;
    bool sale;
  };
  const Caso casos[] = {{1000, 6000, false},
                        {1000, 6001, true},
                        {0xFFFFF000u, 6000, false},
                        {0xFFFFF000u, 6001, true}};
  for (const Caso& c : casos) {
    UsarRelojVirtual(c.inicio);
    TicksGameOver = Ticks();
    Cerrando = false;
    AvanzarReloj(c.espera);
    ActualizarGameOver();
    EXPECT_EQ(Cerrando, c.sale) << c.inicio << " + " << c.espera;
  }
  Cerrando = false;
}
