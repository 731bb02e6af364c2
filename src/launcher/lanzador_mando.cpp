/*
 * Polls every SDL pad while the launcher runs and turns what it reads into the launcher's own
 * handlers. The constructor starts the game-controller subsystem and opens each device present.
 * Each Atender call asks Leer to handle plug and unplug events and to merge all devices into one
 * TEstado, then compares that with the previous reading so that only new presses act. Direction
 * presses move elegido_ through Elegir and show it with Marcar; button presses click a
 * TFEnvoltorio handler. Mapped pads are kept in mandos_ and raw ones in joysticks_, and the
 * destructor closes both.
 */
#include "launcher/lanzador_mando.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/joystick.h"
#include "launcher/envoltorio.h"

namespace {
// Roughly half of the stick's travel. It is used both for the raw joysticks' axes and for the help
// page's scrolling.
constexpr int kUmbral = 16000;  // stick travel that counts, of 32767
// These are the values elegido_ takes, in the order the cross steps through them. Elegir clamps to
// 0..kExit or 0..kHelp, so the order matters.
enum : int { kGame, kHelp, kPlay, kExit };
}  // namespace

TMandoLanzador::TMandoLanzador(const std::string& mapeos) {
  // On failure iniciado_ stays false, so Atender returns 0 without reading and the destructor does
  // not quit a subsystem it never started.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
  iniciado_ = true;
  if (!mapeos.empty()) CargarMapeosMandos(mapeos);
  // Device indices run from 0 to SDL_NumJoysticks()-1. Abrir skips any device that is already
  // open.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) Abrir(i);
}

TMandoLanzador::~TMandoLanzador() {
  for (SDL_GameController* m : mandos_) SDL_GameControllerClose(m);
  for (SDL_Joystick* j : joysticks_) SDL_JoystickClose(j);
  if (iniciado_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void TMandoLanzador::Abrir(int indice) {
  // Duplicates are matched by instance id rather than by device index. An added event can name a
  // device that is already open, and it must not be opened twice.
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(indice);
  const auto abierto = [id](SDL_Joystick* j) { return SDL_JoystickInstanceID(j) == id; };
  if (std::any_of(
          mandos_.begin(), mandos_.end(),
          [&](SDL_GameController* m) { return abierto(SDL_GameControllerGetJoystick(m)); }) ||
      std::any_of(joysticks_.begin(), joysticks_.end(), abierto))
    return;
  // A device with a controller mapping is opened through the controller API. Any other device is
  // opened as a raw joystick and read by fixed button and axis numbers.
  if (SDL_IsGameController(indice)) {
    if (SDL_GameController* m = SDL_GameControllerOpen(indice)) mandos_.push_back(m);
  } else if (SDL_Joystick* j = SDL_JoystickOpen(indice)) {
    joysticks_.push_back(j);
  }
}

TMandoLanzador::TEstado TMandoLanzador::Leer() {
  SDL_Event e;
  SDL_PumpEvents();
  // Only the plug and unplug events are taken off the queue, one at a time. For an added event
  // `which` is a device index, and for a removed one it is an instance id.
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_JOYDEVICEADDED, SDL_JOYDEVICEREMOVED) > 0) {
    if (e.type == SDL_JOYDEVICEADDED) Abrir(e.jdevice.which);
    if (e.type != SDL_JOYDEVICEREMOVED) continue;
    const auto fuera = [&](SDL_Joystick* j) {
      return SDL_JoystickInstanceID(j) == e.jdevice.which;
    };
    // erase returns the next element, so the iterator only advances when nothing was removed.
    for (auto it = mandos_.begin(); it != mandos_.end();)
      if (fuera(SDL_GameControllerGetJoystick(*it)))
        SDL_GameControllerClose(*it), it = mandos_.erase(it);
      else
        ++it;
    for (auto it = joysticks_.begin(); it != joysticks_.end();)
      if (fuera(*it))
        SDL_JoystickClose(*it), it = joysticks_.erase(it);
      else
        ++it;
  }
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // nothing else is read before the game
  TEstado s;
  // The pads' states are OR'd together, so a button counts when any pad holds it.
  for (SDL_GameController* m : mandos_) {
    const auto b = [m](SDL_GameControllerButton boton) {
      return SDL_GameControllerGetButton(m, boton) != 0;
    };
    s.A |= b(SDL_CONTROLLER_BUTTON_A);
    s.B |= b(SDL_CONTROLLER_BUTTON_B);
    s.Start |= b(SDL_CONTROLLER_BUTTON_START);
    s.Arriba |= b(SDL_CONTROLLER_BUTTON_DPAD_UP);
    s.Abajo |= b(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    s.Izquierda |= b(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    s.Derecha |= b(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    const int y = SDL_GameControllerGetAxis(m, SDL_CONTROLLER_AXIS_LEFTY);
    // The stick pushed furthest wins. For example, -20000 on one pad and 9000 on another gives
    // -20000.
    if (std::abs(y) > std::abs(s.Palanca)) s.Palanca = y;
  }
  // A joystick without a mapping: its first buttons as the pad's, its axes as the cross.
  for (SDL_Joystick* j : joysticks_) {
    const auto b = [j](int i) {
      // Asking for a button the device lacks reads as not pressed.
      return i < SDL_JoystickNumButtons(j) && SDL_JoystickGetButton(j, i);
    };
    s.A |= b(0);
    s.B |= b(1);
    s.Start |= b(2);
    const int x = SDL_JoystickGetAxis(j, 0), y = SDL_JoystickGetAxis(j, 1);
    // An axis counts only beyond kUmbral on either side, so a stick resting near centre moves
    // nothing.
    s.Izquierda |= x < -kUmbral;
    s.Derecha |= x > kUmbral;
    s.Arriba |= y < -kUmbral;
    s.Abajo |= y > kUmbral;
  }
  return s;
}

void TMandoLanzador::Marcar(TFEnvoltorio& l) const {
  l.MarcoMouseMove();
  // The pad's choice is shown by reusing the mouse-hover handlers. MarcoMouseMove runs first, then
  // the hover of the chosen caption.
  switch (elegido_) {
    case kGame:
      l.EGameMouseMove();
      break;
    case kHelp:
      l.EHelpMouseMove();
      break;
    case kPlay:
      l.EPlayMouseMove();
      break;
    default:
      l.EExitMouseMove();
      break;
  }
}

// The buttons are on the Game page only: from the Help page the cross stays on the tabs.
void TMandoLanzador::Elegir(TFEnvoltorio& l, int paso) {
  // On the Game page (0) all four captions can be reached, 0..3; on any other page only the two
  // tabs, 0..1. For example, with Help chosen (1) on the Help page, +1 stays at 1.
  const int ultimo = l.Pagina() == 0 ? kExit : kHelp;
  elegido_ = std::clamp(elegido_ + paso, 0, ultimo);
}

int TMandoLanzador::Atender(TFEnvoltorio& l) {
  if (!iniciado_) return 0;
  const TEstado s = Leer();
  // antes_ is updated before any handler runs, so each press acts exactly once however long it is
  // held.
  const TEstado a = antes_;
  antes_ = s;
  actuo_ = (s.A && !a.A) || (s.B && !a.B) || (s.Start && !a.Start);
  const int previo = elegido_;
  // If both directions are newly pressed in one reading, -1 and then +1 are applied, and inside
  // the range the choice ends where it began.
  if ((s.Izquierda && !a.Izquierda) || (s.Arriba && !a.Arriba)) Elegir(l, -1);
  if ((s.Derecha && !a.Derecha) || (s.Abajo && !a.Abajo)) Elegir(l, +1);
  if (elegido_ != previo) Marcar(l), actuo_ = true;
  // B comes before Start, and Start before A, so only one click happens per reading.
  if (s.B && !a.B) {
    l.EExitClick();
  } else if (s.Start && !a.Start) {
    l.EPlayClick();
  } else if (s.A && !a.A) {
    const int elegido = elegido_;
    if (elegido == kGame) l.EGameClick();
    if (elegido == kHelp) l.EHelpClick();
    if (elegido == kPlay) l.EPlayClick();
    if (elegido == kExit) l.EExitClick();
  }
  // If a click has just left the Game page, Play and Exit can no longer be reached, so the choice
  // falls back to the Help tab.
  if (l.Pagina() != 0 && elegido_ > kHelp) elegido_ = kHelp;
  // Only the Help page scrolls, by one line per call. The stick's sign gives the direction, and a
  // positive y means down.
  if (l.Pagina() == 1 && std::abs(s.Palanca) > kUmbral) return s.Palanca > 0 ? 1 : -1;
  return 0;
}
