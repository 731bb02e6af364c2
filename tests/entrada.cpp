/*
 * Checks the keyboard's handling of SDL events: TTeclado.Procesar turns key events into held flags
 * (directions, digits, Alt, F keys, Intro, a full-screen request), and a later ComprobarSalida
 * turns a quit request into the global Salir. Quit requests come from left Alt with F4, the
 * window's quit and close events, and SIGINT or SIGTERM once VigilarSenalesDeSalida is armed.
 * Because the signal flag lasts for the whole process, those cases run in a child process.
 * TJoystick.AplicarEjes turns the stored axis values into direction flags at a fixed threshold.
 */
#include <SDL_events.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "engine/joystick.h"
#include "engine/plataforma.h"
#include "engine/teclado.h"
#include "engine/video.h"

namespace {
// Zero-initialises the event and sets only its type, key and repeat flag; every modifier stays
// clear unless a test sets one.
SDL_Event Tecla(Uint32 tipo, SDL_Keycode k, bool repeticion = false) {
  SDL_Event e{};
  e.type = tipo;
  e.key.keysym.sym = k;
  e.key.repeat = repeticion ? 1 : 0;
  return e;
}
}  // namespace

// The keypad and the main row write the same Digito slot, so releasing either copy of a digit
// clears it.
TEST(Teclado, KeypadAndMainRowShareADigitFlag) {
  TTeclado t;
  t.Procesar(Tecla(SDL_KEYDOWN, SDLK_KP_5));
  EXPECT_TRUE(t.Digito[5]);
  t.Procesar(Tecla(SDL_KEYDOWN, SDLK_5));
  t.Procesar(Tecla(SDL_KEYUP, SDLK_5));  // keypad 5 still held, but the shared flag clears
  EXPECT_FALSE(t.Digito[5]);
  t.Procesar(Tecla(SDL_KEYDOWN, SDLK_KP_0));
  t.Procesar(Tecla(SDL_KEYDOWN, SDLK_KP_9));
  EXPECT_TRUE(t.Digito[0]);
  EXPECT_TRUE(t.Digito[9]);
}

TEST(Teclado, FlagsAreHeldStateAndRepeatsChangeNothing) {
  TTeclado t;
  t.Procesar(Tecla(SDL_KEYDOWN, SDLK_RIGHT));
  // A key-up marked as a repeat is ignored, so the flag stays set until a real release.
  t.Procesar(Tecla(SDL_KEYUP, SDLK_RIGHT, true));  // a stray repeat must not release it
  EXPECT_TRUE(t.Derecha);
  t.Procesar(Tecla(SDL_KEYUP, SDLK_RIGHT));
  EXPECT_FALSE(t.Derecha);
}

TEST(Teclado, F11OrAltEnterAskForFullScreenAndAltEnterIsNoReturn) {
  struct TCaso {
    SDL_Keycode Tecla;
    Uint16 Modificadores;
    bool Repeticion, Pide, Intro;
  };
  // F11 asks for full screen only on a fresh press. Alt with Return or keypad Enter also asks for
  // it and does not set Intro, while Ctrl+Return still counts as Intro.
  const TCaso casos[] = {
      {SDLK_F11, KMOD_NONE, false, true, false},    {SDLK_F11, KMOD_NONE, true, false, false},
      {SDLK_RETURN, KMOD_LALT, false, true, false}, {SDLK_KP_ENTER, KMOD_RALT, false, true, false},
      {SDLK_RETURN, KMOD_NONE, false, false, true}, {SDLK_RETURN, KMOD_LCTRL, false, false, true},
  };
  for (const TCaso& c : casos) {
    TTeclado t;
    SDL_Event e = Tecla(SDL_KEYDOWN, c.Tecla, c.Repeticion);
    e.key.keysym.mod = c.Modificadores;
    t.Procesar(e);
    EXPECT_EQ(t.CambiarPantallaCompleta, c.Pide) << c.Tecla << " " << c.Modificadores;
    EXPECT_EQ(t.Intro, c.Intro) << c.Tecla << " " << c.Modificadores;
  }
}

TEST(Teclado, OnlyLeftAltWithF4Quits) {
  Salir = false;
  TTeclado t;
  // Right Alt does not set the Alt flag, so right Alt with F4 does not quit; the order of presses
  // doesn't matter once left Alt and F4 are both held.
  t.Procesar(Tecla(SDL_KEYDOWN, SDLK_RALT));
  t.Procesar(Tecla(SDL_KEYDOWN, SDLK_F4));
  t.ComprobarSalida();
  EXPECT_FALSE(Salir);
  t.Procesar(Tecla(SDL_KEYDOWN, SDLK_LALT));
  EXPECT_TRUE(t.Alt && t.F[4]);
  t.ComprobarSalida();
  EXPECT_TRUE(Salir);
  Salir = false;
}

TEST(Teclado, TheCloseRequestAndQuitSignalsEndTheGameAfterTheFrameLikeLeftAltF4) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_Event cierre{};
  cierre.type = SDL_WINDOWEVENT;
  cierre.window.event = SDL_WINDOWEVENT_CLOSE;
  SDL_Event otra{};
  otra.type = SDL_WINDOWEVENT;
  otra.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  const struct {
    const char* que;
    SDL_Event evento;
    bool sale;
  } casos[] = {{"quit event", quit, true}, {"close request", cierre, true}, {"focus", otra, false}};
  for (const auto& c : casos) {
    Salir = false;
    TTeclado t;
    t.Procesar(c.evento);
    // Procesar only records the request; Salir is set later, by ComprobarSalida.
    EXPECT_FALSE(Salir) << c.que << ": the frame still runs";
    t.ComprobarSalida();
    EXPECT_EQ(Salir, c.sale) << c.que;
  }
  Salir = false;
  // A signal's flag lives for the whole process: a child of its own.
  for (const int senal : {SIGINT, SIGTERM}) {
    // EXPECT_EXIT runs the block in a child process. The child exits with 0 only if the raised
    // signal left both SalidaPedida and Salir set.
    EXPECT_EXIT(
        {
          VigilarSenalesDeSalida();
          std::raise(senal);
          TTeclado t;
          t.ComprobarSalida();
          std::_Exit(SalidaPedida() && Salir ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "")
        << senal;
  }
}

TEST(Joystick, ThresholdsAtTenThousand) {
  TJoystick j;
  EXPECT_EQ(j.NumJoysticks, 0);
  j.Actualizar();  // no device: nothing changes, no device call
  EXPECT_FALSE(j.Derecha || j.Izquierda || j.Arriba || j.Abajo);

  struct Paso {
    std::int16_t x, y;
    bool izquierda, derecha, arriba, abajo;
  };
  // An axis sets a direction when its value is at least 10000 in magnitude, inclusive, and clears
  // it at 9999. Both axes act independently, up to the int16 extremes.
  const Paso pasos[] = {
      {10001, 0, false, true, false, false},  // past the threshold
      {10000, 0, false, true, false, false},  // exactly on it: kept
      {9999, 0, false, false, false, false},  // inside: cleared
      {-10001, -10001, true, false, true, false}, {-10000, -10000, true, false, true, false},
      {0, 10001, false, false, false, true},      {-9999, 10000, false, false, false, true},
      {32767, -32768, false, true, true, false},
  };
  for (const Paso& p : pasos) {
    j.EjeX = p.x;
    j.EjeY = p.y;
    j.AplicarEjes();
    EXPECT_EQ(j.Izquierda, p.izquierda) << p.x << "," << p.y;
    EXPECT_EQ(j.Derecha, p.derecha) << p.x << "," << p.y;
    EXPECT_EQ(j.Arriba, p.arriba) << p.x << "," << p.y;
    EXPECT_EQ(j.Abajo, p.abajo) << p.x << "," << p.y;
  }
}
