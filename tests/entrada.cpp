#include <SDL_events.h>
#include <gtest/gtest.h>

#include "engine/joystick.h"
#include "engine/teclado.h"
#include "engine/video.h"

namespace {
SDL_Event Tecla(Uint32 tipo, SDL_Keycode k, bool repeticion = false) {
  SDL_Event e{};
  e.type = tipo;
  e.key.keysym.sym = k;
  e.key.repeat = repeticion ? 1 : 0;
  return e;
}
}  // namespace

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
  t.Procesar(Tecla(SDL_KEYUP, SDLK_RIGHT, true));  // a stray repeat must not release it
  EXPECT_TRUE(t.Derecha);
  t.Procesar(Tecla(SDL_KEYUP, SDLK_RIGHT));
  EXPECT_FALSE(t.Derecha);
  SDL_Event cierre{};
  cierre.type = SDL_QUIT;
  t.Procesar(cierre);  // the window's close request is dropped
  EXPECT_FALSE(Salir);
}

TEST(Teclado, OnlyLeftAltWithF4Quits) {
  Salir = false;
  TTeclado t;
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

TEST(Joystick, ThresholdsAtTenThousand) {
  TJoystick j;
  EXPECT_EQ(j.NumJoysticks, 0);
  j.Actualizar();  // no device: nothing changes, no device call
  EXPECT_FALSE(j.Derecha || j.Izquierda || j.Arriba || j.Abajo);

  struct Paso {
    std::int16_t x, y;
    bool izquierda, derecha, arriba, abajo;
  };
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
