#include "engine/joystick.h"

#include <SDL.h>

TJoystick* Joystick = nullptr;

TJoystick::TJoystick() {
  if (!SDL_WasInit(SDL_INIT_JOYSTICK)) return;
  NumJoysticks = SDL_NumJoysticks();
  if (NumJoysticks < 1) return;
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_IsGameController(0)) {
    Mando = SDL_GameControllerOpen(0);
    if (Mando) Dispositivo = SDL_GameControllerGetJoystick(Mando);
  }
  if (!Dispositivo) Dispositivo = SDL_JoystickOpen(0);
  SDL_JoystickEventState(SDL_ENABLE);
  if (Mando) SDL_GameControllerEventState(SDL_ENABLE);
}

TJoystick::~TJoystick() {
  if (Mando)
    SDL_GameControllerClose(Mando);
  else if (NumJoysticks >= 1 && Dispositivo)
    SDL_JoystickClose(Dispositivo);
}

void TJoystick::Actualizar() {
  if (NumJoysticks <= 0 || !Dispositivo) return;
  if (Mando) {
    EjeX = SDL_GameControllerGetAxis(Mando, SDL_CONTROLLER_AXIS_LEFTX);
    EjeY = SDL_GameControllerGetAxis(Mando, SDL_CONTROLLER_AXIS_LEFTY);
    // The d-pad counts as the stick pushed all the way.
    if (SDL_GameControllerGetButton(Mando, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) EjeX = -32768;
    if (SDL_GameControllerGetButton(Mando, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) EjeX = 32767;
    if (SDL_GameControllerGetButton(Mando, SDL_CONTROLLER_BUTTON_DPAD_UP)) EjeY = -32768;
    if (SDL_GameControllerGetButton(Mando, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) EjeY = 32767;
  } else {
    EjeX = SDL_JoystickGetAxis(Dispositivo, 0);
    EjeY = SDL_JoystickGetAxis(Dispositivo, 1);
  }
  AplicarEjes();
  if (Mando) {
    static constexpr SDL_GameControllerButton kOrden[10] = {SDL_CONTROLLER_BUTTON_A,
                                                            SDL_CONTROLLER_BUTTON_B,
                                                            SDL_CONTROLLER_BUTTON_START,
                                                            SDL_CONTROLLER_BUTTON_X,
                                                            SDL_CONTROLLER_BUTTON_Y,
                                                            SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                                            SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                                            SDL_CONTROLLER_BUTTON_BACK,
                                                            SDL_CONTROLLER_BUTTON_LEFTSTICK,
                                                            SDL_CONTROLLER_BUTTON_RIGHTSTICK};
    for (int i = 0; i < 10; ++i) Botones[i] = SDL_GameControllerGetButton(Mando, kOrden[i]) != 0;
  } else {
    const int n = SDL_JoystickNumButtons(Dispositivo);
    for (int i = 0; i < 10; ++i) Botones[i] = i < n && SDL_JoystickGetButton(Dispositivo, i) != 0;
  }
}

void TJoystick::AplicarEjes() {
  if (EjeX > -10000 && EjeX < 10000) Izquierda = Derecha = false;
  if (EjeY > -10000 && EjeY < 10000) Arriba = Abajo = false;
  if (EjeX < -10000) Izquierda = true, Derecha = false;
  if (EjeX > 10000) Derecha = true, Izquierda = false;
  if (EjeY < -10000) Arriba = true, Abajo = false;
  if (EjeY > 10000) Abajo = true, Arriba = false;
}
