// The launcher by pad, with a pad of SDL's virtual joystick driver plugged in while it runs.
#include "launcher/lanzador_mando.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "launcher/envoltorio.h"
#include "tests/pad_virtual.h"

namespace {
// Presses and lets go, with a read of the pads in each state.
void Pulsar(PadVirtual& pad, SDL_GameControllerButton b, TMandoLanzador& m, TFEnvoltorio& l) {
  pad.Boton(b, true);
  m.Atender(l);
  pad.Boton(b, false);
  m.Atender(l);
}

struct TLanzadorListo {
  TLanzadorListo() {
    l.Esperar = [](std::uint32_t) {};
    l.FormCreate();
    l.FormShow();
  }
  TFEnvoltorio l;
};
}  // namespace

TEST(LanzadorMando, TheCrossChoosesTabsAndButtonsAndAPressesTheChosenOne) {
  TMandoLanzador mando;
  TLanzadorListo v;
  PadVirtual pad;
  ASSERT_TRUE(pad.Listo()) << SDL_GetError();
  mando.Atender(v.l);  // the pad is seen once plugged in
  EXPECT_EQ(mando.Elegido(), 2) << "Play is chosen at first";
  Pulsar(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, mando, v.l);
  Pulsar(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, mando, v.l);
  EXPECT_EQ(mando.Elegido(), 0);
  EXPECT_EQ(v.l["EGame"].ColorTexto, kNegro) << "the chosen caption darkens";
  EXPECT_EQ(v.l["EPlay"].ColorTexto, kBlanco);
  Pulsar(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, mando, v.l);
  Pulsar(pad, SDL_CONTROLLER_BUTTON_A, mando, v.l);
  EXPECT_EQ(v.l.Pagina(), 1);
  // On the Help page the cross stays on the tabs and the stick scrolls.
  Pulsar(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, mando, v.l);
  EXPECT_EQ(mando.Elegido(), 1);
  pad.Eje(SDL_CONTROLLER_AXIS_LEFTY, 30000);
  EXPECT_EQ(mando.Atender(v.l), 1);
  pad.Eje(SDL_CONTROLLER_AXIS_LEFTY, -30000);
  EXPECT_EQ(mando.Atender(v.l), -1);
  pad.Eje(SDL_CONTROLLER_AXIS_LEFTY, 0);
  EXPECT_EQ(mando.Atender(v.l), 0);
  Pulsar(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, mando, v.l);
  Pulsar(pad, SDL_CONTROLLER_BUTTON_A, mando, v.l);
  EXPECT_EQ(v.l.Pagina(), 0);
  Pulsar(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, mando, v.l);
  Pulsar(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, mando, v.l);
  EXPECT_FALSE(v.l.Cerrada());
  Pulsar(pad, SDL_CONTROLLER_BUTTON_A, mando, v.l);
  EXPECT_TRUE(v.l.Cerrada());
  EXPECT_TRUE(v.l.Jugar());
}

TEST(LanzadorMando, StartPlaysAndBExitsWhateverIsChosen) {
  struct TCaso {
    SDL_GameControllerButton Boton;
    bool Jugar;
  };
  for (const TCaso c :
       {TCaso{SDL_CONTROLLER_BUTTON_START, true}, TCaso{SDL_CONTROLLER_BUTTON_B, false}}) {
    TMandoLanzador mando;
    TLanzadorListo v;
    PadVirtual pad;
    ASSERT_TRUE(pad.Listo()) << SDL_GetError();
    mando.Atender(v.l);
    Pulsar(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, mando, v.l);
    Pulsar(pad, c.Boton, mando, v.l);
    EXPECT_TRUE(v.l.Cerrada()) << c.Boton;
    EXPECT_EQ(v.l.Jugar(), c.Jugar) << c.Boton;
  }
}
