// Joystick 0 as held flags: stick or d-pad directions and buttons 0..9. A known game controller
// is mapped so that its south, east and Start buttons are 0, 1 and 2. Alive from start-up to
// shutdown; with no joystick every flag stays false and no device call is made.
#pragma once

#include <cstdint>

struct _SDL_Joystick;
struct _SDL_GameController;

class TJoystick {
 public:
  TJoystick();
  ~TJoystick();
  TJoystick(const TJoystick&) = delete;
  TJoystick& operator=(const TJoystick&) = delete;

  void Actualizar();
  // The direction rules on EjeX, EjeY: beyond ±10000 sets a direction, inside clears it,
  // exactly ±10000 keeps the previous state.
  void AplicarEjes();

  bool Arriba = false, Abajo = false, Derecha = false, Izquierda = false;
  bool Botones[10] = {};
  int NumJoysticks = 0;
  std::int16_t EjeX = 0, EjeY = 0;
  _SDL_Joystick* Dispositivo = nullptr;
  _SDL_GameController* Mando = nullptr;
};

extern TJoystick* Joystick;
