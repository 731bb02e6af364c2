/*
 * Merges every connected pad into one state read through the global Joystick: each axis follows
 * the pad pushed furthest, and each button is down when any pad holds it. The axes set the four
 * direction flags past a dead zone of 10000. Pads open as game controllers when the controller
 * subsystem is up and recognises them, else as raw joysticks. The constructor opens those present,
 * Procesar handles plugging and unplugging, and Actualizar polls once per call.
 */
#include "engine/joystick.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

TJoystick* Joystick = nullptr;

namespace {
// The game's button numbers 0 to 9 on a game controller; a raw joystick uses the number as its own
// button index.
constexpr SDL_GameControllerButton kOrden[kBotonesJoystick] = {SDL_CONTROLLER_BUTTON_A,
                                                               SDL_CONTROLLER_BUTTON_B,
                                                               SDL_CONTROLLER_BUTTON_START,
                                                               SDL_CONTROLLER_BUTTON_X,
                                                               SDL_CONTROLLER_BUTTON_Y,
                                                               SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                                               SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                                               SDL_CONTROLLER_BUTTON_BACK,
                                                               SDL_CONTROLLER_BUTTON_LEFTSTICK,
                                                               SDL_CONTROLLER_BUTTON_RIGHTSTICK};

// The stick of one pad; the d-pad counts as the stick pushed all the way.
void LeerEjes(const TJoystick::TPad& p, int& x, int& y) {
  if (p.Mando) {
    x = SDL_GameControllerGetAxis(p.Mando, SDL_CONTROLLER_AXIS_LEFTX);
    y = SDL_GameControllerGetAxis(p.Mando, SDL_CONTROLLER_AXIS_LEFTY);
    if (SDL_GameControllerGetButton(p.Mando, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) x = -32768;
    if (SDL_GameControllerGetButton(p.Mando, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) x = 32767;
    if (SDL_GameControllerGetButton(p.Mando, SDL_CONTROLLER_BUTTON_DPAD_UP)) y = -32768;
    if (SDL_GameControllerGetButton(p.Mando, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) y = 32767;
  } else {
    x = SDL_JoystickGetAxis(p.Dispositivo, 0);
    y = SDL_JoystickGetAxis(p.Dispositivo, 1);
  }
}

bool Boton(const TJoystick::TPad& p, int i) {
  if (p.Mando) return SDL_GameControllerGetButton(p.Mando, kOrden[i]) != 0;
  // A raw joystick with fewer buttons reports the rest as up.
  return i < SDL_JoystickNumButtons(p.Dispositivo) && SDL_JoystickGetButton(p.Dispositivo, i) != 0;
}
}  // namespace

// Mappings decide whether SDL_IsGameController accepts a pad when Conectar opens it, so pads
// already open keep the way they were opened. The 1 lets SDL close the file.
void CargarMapeosMandos(const std::string& ruta) {
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
  if (SDL_RWops* f = SDL_RWFromFile(ruta.c_str(), "rb")) SDL_GameControllerAddMappingsFromRW(f, 1);
}

TJoystick::TJoystick() {
  if (!SDL_WasInit(SDL_INIT_JOYSTICK)) return;
  SDL_JoystickEventState(SDL_ENABLE);
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_GameControllerEventState(SDL_ENABLE);
  for (int i = 0; i < SDL_NumJoysticks(); ++i) Conectar(i);
}

TJoystick::~TJoystick() {
  for (const TPad& p : Pads) {
    if (p.Mando)
      SDL_GameControllerClose(p.Mando);
    else
      SDL_JoystickClose(p.Dispositivo);
  }
}

void TJoystick::Conectar(int indice) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(indice);
  // SDL also announces the pads present at start, which the constructor has opened.
  if (id < 0 ||
      std::any_of(Pads.begin(), Pads.end(), [id](const TPad& p) { return p.Instancia == id; }))
    return;
  TPad p;
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_IsGameController(indice)) {
    p.Mando = SDL_GameControllerOpen(indice);
    // This joystick belongs to the controller: only SDL_GameControllerClose is called for such a
    // pad.
    if (p.Mando) p.Dispositivo = SDL_GameControllerGetJoystick(p.Mando);
  }
  if (!p.Dispositivo) p.Dispositivo = SDL_JoystickOpen(indice);
  if (!p.Dispositivo) return;
  p.Instancia = id;
  Pads.push_back(p);
  NumJoysticks = static_cast<int>(Pads.size());
}

void TJoystick::Retirar(std::int32_t instancia) {
  const auto it = std::find_if(Pads.begin(), Pads.end(),
                               [instancia](const TPad& p) { return p.Instancia == instancia; });
  if (it == Pads.end()) return;
  if (it->Mando)
    SDL_GameControllerClose(it->Mando);
  else
    SDL_JoystickClose(it->Dispositivo);
  Pads.erase(it);
  NumJoysticks = static_cast<int>(Pads.size());
  // Set on each removal of an open pad, and never cleared here.
  PadRetirado = true;
  // Actualizar returns early with no pads, so without this reset the last held state would stay.
  if (Pads.empty()) {
    // Nothing is held on a pad that is gone.
    Arriba = Abajo = Derecha = Izquierda = false;
    EjeX = EjeY = 0;
    std::fill(std::begin(Botones), std::end(Botones), false);
  }
}

void TJoystick::Procesar(const SDL_Event& evento) {
  if (!SDL_WasInit(SDL_INIT_JOYSTICK)) return;
  // JOYDEVICEADDED carries a device index and JOYDEVICEREMOVED an instance id, matching what
  // Conectar and Retirar take.
  if (evento.type == SDL_JOYDEVICEADDED) Conectar(evento.jdevice.which);
  if (evento.type == SDL_JOYDEVICEREMOVED) Retirar(evento.jdevice.which);
}

void TJoystick::Actualizar() {
  if (Pads.empty()) return;
  // Each axis follows the pad pushed furthest, so a resting pad does not hide a moving one.
  int x = 0, y = 0;
  for (const TPad& p : Pads) {
    int px = 0, py = 0;
    LeerEjes(p, px, py);
    if (std::abs(px) > std::abs(x)) x = px;
    if (std::abs(py) > std::abs(y)) y = py;
  }
  EjeX = static_cast<std::int16_t>(std::clamp(x, -32768, 32767));
  EjeY = static_cast<std::int16_t>(std::clamp(y, -32768, 32767));
  AplicarEjes();
  for (int i = 0; i < kBotonesJoystick; ++i) {
    const bool antes = Botones[i];
    Botones[i] = std::any_of(Pads.begin(), Pads.end(), [i](const TPad& p) { return Boton(p, i); });
    // Buttons are scanned in rising order, so when several go down in one call the highest number
    // is kept: 0 and 3 together give 3.
    if (Botones[i] && !antes) UltimoBoton = i;
  }
}

void TJoystick::AplicarEjes() {
  // At exactly plus or minus 10000 neither test holds, so that direction's flags keep their last
  // values.
  if (EjeX > -10000 && EjeX < 10000) Izquierda = Derecha = false;
  if (EjeY > -10000 && EjeY < 10000) Arriba = Abajo = false;
  if (EjeX < -10000) Izquierda = true, Derecha = false;
  if (EjeX > 10000) Derecha = true, Izquierda = false;
  if (EjeY < -10000) Arriba = true, Abajo = false;
  if (EjeY > 10000) Abajo = true, Arriba = false;
}
