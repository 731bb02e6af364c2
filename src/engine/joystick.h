// Every pad as one set of held flags: stick or d-pad directions and buttons 0..9, the OR of all
// the pads connected (at start or later). A known game controller is mapped so that its south,
// east and Start buttons are 0, 1 and 2; any other joystick gives its raw buttons and first two
// axes. Alive from start-up to shutdown; with no pad every flag stays false and no device call
// is made.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct _SDL_Joystick;
struct _SDL_GameController;
union SDL_Event;

constexpr int kBotonesJoystick = 10;

class TJoystick {
 public:
  TJoystick();  // opens every pad present
  ~TJoystick();
  TJoystick(const TJoystick&) = delete;
  TJoystick& operator=(const TJoystick&) = delete;

  void Actualizar();
  // The direction rules on EjeX, EjeY: beyond ±10000 sets a direction, inside clears it,
  // exactly ±10000 keeps the previous state.
  void AplicarEjes();
  // A pad plugged in or pulled out (the keyboard hands every event over).
  void Procesar(const SDL_Event& evento);

  bool Arriba = false, Abajo = false, Derecha = false, Izquierda = false;
  bool Botones[kBotonesJoystick] = {};
  int NumJoysticks = 0;  // pads open now
  std::int16_t EjeX = 0, EjeY = 0;
  // Set when a pad is pulled out; whoever acts on it clears it.
  bool PadRetirado = false;
  // The last button pressed (0..9), -1 when none; whoever waits for a button clears it.
  int UltimoBoton = -1;

  struct TPad {
    _SDL_Joystick* Dispositivo = nullptr;
    _SDL_GameController* Mando = nullptr;  // none for a joystick without a mapping
    std::int32_t Instancia = -1;
  };

 private:
  void Conectar(int indice);
  void Retirar(std::int32_t instancia);
  std::vector<TPad> Pads;
};

extern TJoystick* Joystick;

// Adds the pad mappings of a gamecontrollerdb.txt file (SDL's format) before the pads are opened;
// a missing or broken file adds nothing. SDL_GAMECONTROLLERCONFIG is read by SDL itself.
void CargarMapeosMandos(const std::string& ruta);
