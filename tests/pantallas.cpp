#include "app/pantallas.h"

#include <gtest/gtest.h>

#include "app/guion.h"
#include "app/simulacion.h"
#include "catalogo/destinos.h"
#include "engine/grabadora.h"
#include "engine/video.h"
#include "nivel/configuracion.h"
#include "nivel/rejilla.h"

namespace {
int actualizaciones = 0;
int dibujos = 0;
void ContarActualizacion() {
  ++actualizaciones;
}
void ContarDibujo() {
  ++dibujos;
}

// A headless game whose title and options screens only count their calls.
class Telon : public ::testing::Test {
 protected:
  void SetUp() override {
    IniciarSimulacion(CarpetaJuegoPruebas());
    // The real functions are kept to be restored in TearDown.
    titulo_ = SustituirPantalla(kPantallaTitulo, {ContarActualizacion, ContarDibujo});
    opciones_ = SustituirPantalla(kPantallaOpciones, {ContarActualizacion, ContarDibujo});
    PantallaActual = kPantallaTitulo;
    // Zeroed after setup, so only the test's own frames count.
    actualizaciones = dibujos = 0;
  }
  void TearDown() override {
    SustituirPantalla(kPantallaTitulo, titulo_);
    SustituirPantalla(kPantallaOpciones, opciones_);
    FinalizarSimulacion();
  }
  TFuncionesPantalla titulo_{}, opciones_{};
};
}  // namespace

TEST_F(Telon, ClosesIn32FramesOpensIn32AndFreezesTheScreenMeanwhile) {
  // One frame with the curtain still updates the title once.
  FramesSimulados(1);
  EXPECT_EQ(actualizaciones, 1);
  Destino = kDestinoOpciones;  // title to options
  CerrarTelon(false);

  int cierre = 0;
  while (PantallaActual == kPantallaTitulo && cierre < 100) {
    FrameSimulado();
    ++cierre;
  }
  // The panel covers the picture after 32 steps; the switch happens in the pass that finds it
  // covering, which also starts the opening.
  EXPECT_EQ(cierre, 33);
  // One 20-pixel step was already taken in the switching pass.
  EXPECT_EQ(PosTelon, 20.0);
  EXPECT_TRUE(Abriendo);
  // 32 opening steps of 20 pixels, the first in the switching pass; the pass after the last
  // step finds the picture uncovered.
  int pasosApertura = 1, frames = 0;
  while (Abriendo && frames < 100) {
    const double antes = PosTelon;
    FrameSimulado();
    ++frames;
    if (PosTelon != antes) ++pasosApertura;
  }
  EXPECT_EQ(pasosApertura, 32);
  // 32 steps of 20 pixels reach 640, the picture's full width.
  EXPECT_EQ(PosTelon, 640.0);
  EXPECT_EQ(frames, 32);
  EXPECT_EQ(actualizaciones, 1) << "no update while the curtain moves";
  // The first frame plus every frame of closing and opening.
  EXPECT_EQ(dibujos, 1 + cierre + frames) << "every frame is drawn";
  // With the curtain gone, the screen updates again.
  FrameSimulado();
  EXPECT_EQ(actualizaciones, 2);
}

TEST_F(Telon, NewScreenIsEnteredUnderACoveringPanel) {
  Destino = kDestinoOpciones;
  CerrarTelon(false);
  double posAntes = PosTelon;
  while (PantallaActual == kPantallaTitulo) {
    posAntes = PosTelon;
    FrameSimulado();
  }
  // posAntes keeps the panel's place in the frame before the switch.
  EXPECT_EQ(posAntes, 0.0) << "switched only once the panel covered the picture";
  // That frame drew the panel twice: covering (before the switch) and one step on.
  const auto& dibujos = Grabadora()->UltimoFrame();
  ASSERT_GE(dibujos.size(), 4u);
  // The fourth draw from the end is the covering panel at x 0, the last one is the panel after one
  // step.
  EXPECT_EQ(dibujos[dibujos.size() - 4].V[0].X, 0.0f);
  EXPECT_EQ(dibujos.back().V[0].X, 20.0f);
  // The covering panel is opaque black over the whole picture.
  const TImagenRGBA imagen = Grabadora()->Pintar();
  // Byte (100 * 640 + 5) * 4 is the red channel of the pixel at x 5, y 100 in RGBA.
  EXPECT_EQ(imagen.Pixeles[(100 * 640 + 5) * 4], 0);
}

TEST_F(Telon, LeftAltF4EndsTheLoopAfterTheFrameIsShown) {
  const int antes = Grabadora()->FramesPresentados();
  TEntradaFrame e;
  e.Teclas = {"alt", "f4"};
  AplicarEntrada(e);
  // Asked for 5 frames, the loop stops after the first.
  EXPECT_EQ(FramesSimulados(5), 1);
  EXPECT_TRUE(Salir);
  EXPECT_EQ(Grabadora()->FramesPresentados(), antes + 1);
  // Salir is shared, so it is cleared for later tests.
  Salir = false;
}

TEST(Guion, ReadsRangesMouseAndShots) {
  std::string error;
  const auto g = LeerGuion(
      "# walk then jump\nfase 4\n10-20 right\n15 space mouse=300,200 click\nshot 20 a.png\n",
      error);
  ASSERT_TRUE(g) << error;
  // The script lasts to frame 20, the end of the range and the frame of the shot.
  EXPECT_EQ(g->Frames, 20);
  EXPECT_EQ(g->Fase, 4);
  EXPECT_EQ(g->Entrada(9).Teclas.size(), 0u);
  // Frame 15 holds right from the range plus space and click.
  EXPECT_EQ(g->Entrada(15).Teclas.size(), 3u);
  EXPECT_EQ(g->Entrada(15).Raton, std::make_pair(300, 200));
  // The mouse position belongs only to the frame that names it.
  EXPECT_FALSE(g->Entrada(16).Raton);
  EXPECT_EQ(g->Destino, 0);
  EXPECT_EQ(g->Idioma, "");
  // A script may give a destination and a language instead of a level; 14 reads as kDestinoFinal2.
  const auto d = LeerGuion("destino 14\nidioma E\nshot 3\n", error);
  ASSERT_TRUE(d) << error;
  EXPECT_EQ(d->Destino, kDestinoFinal2);
  EXPECT_EQ(d->Idioma, "E");
  // A level and a destination together are refused.
  EXPECT_FALSE(LeerGuion("fase 2\ndestino 8\n", error));
  for (const char* malo :
       {"5 jump\n", "7-3 up\n", "shot x\n", "1 mouse=700,1\n", "shot 1 ../a\n", "fase 0\n",
        "fase 32\n", "fase\n", "destino 6\n", "destino\n", "idioma es\n"}) {
    EXPECT_FALSE(LeerGuion(malo, error)) << malo;
    // rfind at position 0 checks the error begins with the line number.
    EXPECT_EQ(error.rfind("line 1:", 0), 0u) << error;
  }
}

TEST(Guion, FaseClosesTheCurtainOnTheChosenLevel) {
  IniciarSimulacion(CarpetaJuegoPruebas());
  PedirFase(2);
  EXPECT_EQ(Destino, kDestinoFase);
  EXPECT_TRUE(Cerrando);
  // 40 frames are enough for the curtain to close and the level to load.
  FramesSimulados(40);
  EXPECT_EQ(PantallaActual, kPantallaJuego);
  EXPECT_EQ(FaseActual, 2);
  EXPECT_EQ(FaseCargada, 2);
  FinalizarSimulacion();
}
