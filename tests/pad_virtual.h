// A pad of SDL's virtual joystick driver (a game controller with every button and axis), plugged
// in when made and pulled out by Quitar or when it goes. SDL's joystick support must be running.
#pragma once

#include <SDL.h>

class PadVirtual {
 public:
  PadVirtual() {
    indice_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
    if (indice_ >= 0) pad_ = SDL_JoystickOpen(indice_);
  }
  ~PadVirtual() { Quitar(); }
  PadVirtual(const PadVirtual&) = delete;
  PadVirtual& operator=(const PadVirtual&) = delete;

  bool Listo() const { return pad_ != nullptr; }
  void Boton(SDL_GameControllerButton b, bool abajo) {
    SDL_JoystickSetVirtualButton(pad_, b, abajo ? 1 : 0);
  }
  void Eje(SDL_GameControllerAxis a, Sint16 v) { SDL_JoystickSetVirtualAxis(pad_, a, v); }
  void Quitar() {
    if (!pad_) return;
    SDL_JoystickClose(pad_);
    SDL_JoystickDetachVirtual(indice_);
    pad_ = nullptr;
  }

 private:
  int indice_ = -1;
  SDL_Joystick* pad_ = nullptr;
};
