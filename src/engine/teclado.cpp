/*
 * Turns SDL events into held-key flags and request flags on TTeclado. Procesar sends each key
 * event through Bandera, which maps it to one bool member. Keys with no member are kept in the
 * OtrasTeclas slots while they are held. Pulsada reads through the same table, so setting and
 * reading always agree. ProcesarEventos drains the whole queue, forwards every event to the
 * joystick, and then sets the global Salir when a quit was asked for.
 */
#include "engine/teclado.h"

#include <SDL.h>

#include "engine/joystick.h"
#include "engine/plataforma.h"
#include "engine/video.h"

TTeclado* Teclado = nullptr;

namespace CodigoTecla {
const std::int32_t Izquierda = SDLK_LEFT, Derecha = SDLK_RIGHT, Abajo = SDLK_DOWN,
                   Espacio = SDLK_SPACE, ControlIzquierdo = SDLK_LCTRL, Z = SDLK_z,
                   Intro = SDLK_RETURN, P = SDLK_p, Escape = SDLK_ESCAPE, F4 = SDLK_F4,
                   F11 = SDLK_F11, AltIzquierdo = SDLK_LALT;
}

std::string NombreTecla(std::int32_t tecla) {
  // Key 0 means no key and is answered without calling SDL.
  return tecla == 0 ? std::string() : std::string(SDL_GetKeyName(tecla));
}

namespace {
// T is TTeclado or const TTeclado: one table for setting and for reading.
template <class T>
auto Bandera(T& t, SDL_Keycode k) -> decltype(&t.Arriba) {
  switch (k) {
    case SDLK_UP:
      return &t.Arriba;
    case SDLK_DOWN:
      return &t.Abajo;
    case SDLK_RIGHT:
      return &t.Derecha;
    case SDLK_LEFT:
      return &t.Izquierda;
    case SDLK_SPACE:
      return &t.Espacio;
    case SDLK_RETURN:
      return &t.Intro;
    case SDLK_LCTRL:
      return &t.Control;
    case SDLK_LALT:
      return &t.Alt;
    case SDLK_LSHIFT:
      return &t.Mayusculas;
    case SDLK_ESCAPE:
      return &t.Escape;
    case SDLK_a:
      return &t.TeclaA;
    case SDLK_s:
      return &t.TeclaS;
    case SDLK_z:
      return &t.TeclaZ;
    case SDLK_x:
      return &t.TeclaX;
    case SDLK_p:
      return &t.TeclaP;
    case SDLK_TAB:
      return &t.Tabulador;
    // SDL numbers keypad 0 after keypad 9, so the KP_1..KP_9 range below does not reach it.
    case SDLK_KP_0:
      return &t.Digito[0];
    default:
      break;
  }
  // F1..F12 are consecutive keycodes, so F4 maps to F[4] and F[0] is never set.
  if (k >= SDLK_F1 && k <= SDLK_F12) return &t.F[k - SDLK_F1 + 1];
  if (k >= SDLK_0 && k <= SDLK_9) return &t.Digito[k - SDLK_0];
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return &t.Digito[k - SDLK_KP_1 + 1];
  // Null means the key has no flag and goes to OtrasTeclas.
  return nullptr;
}
}  // namespace

void TTeclado::ProcesarEventos() {
  SDL_PumpEvents();
  SDL_Event evento;
  while (SDL_PollEvent(&evento)) Procesar(evento);
  // The check runs after the whole queue, so an Alt and an F4 that arrive in the same frame both
  // count.
  ComprobarSalida();
}

void TTeclado::Procesar(const SDL_Event& evento) {
  // The window manager's close request (its close button, Alt+F4 taken by the desktop) and the
  // signals SDL turns into a quit event end the game like left Alt+F4.
  if (evento.type == SDL_QUIT ||
      (evento.type == SDL_WINDOWEVENT && evento.window.event == SDL_WINDOWEVENT_CLOSE))
    CierrePedido = true;
  if (evento.type == SDL_WINDOWEVENT && evento.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
    FocoPerdido = true;
  if (evento.type == SDL_WINDOWEVENT && evento.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
    FocoGanado = true;
  // The joystick sees every event, including those the key handling below drops.
  if (Joystick) Joystick->Procesar(evento);
  if (evento.type != SDL_KEYDOWN && evento.type != SDL_KEYUP) return;
  // Auto-repeats are ignored, so flags and UltimaTecla change only on real presses and releases.
  if (evento.key.repeat) return;
  const SDL_Keysym& tecla = evento.key.keysym;
  const bool altIntro =
      (tecla.sym == SDLK_RETURN || tecla.sym == SDLK_KP_ENTER) && (tecla.mod & KMOD_ALT) != 0;
  if (evento.type == SDL_KEYDOWN && (tecla.sym == SDLK_F11 || altIntro)) {
    CambiarPantallaCompleta = true;
    // F11 carries on and also sets its own F[11] flag.
    if (altIntro) return;  // not a Return for the screens
  }
  const bool abajo = evento.type == SDL_KEYDOWN;
  if (abajo) UltimaTecla = tecla.sym;
  if (bool* b = Bandera(*this, tecla.sym)) {
    *b = abajo;
    return;
  }
  // Any slot already holding this key is cleared first, on press or release, so a key never fills
  // two slots.
  for (std::int32_t& t : OtrasTeclas)
    if (t == tecla.sym) t = 0;
  // Keycode 0 is never stored, because 0 marks a free slot.
  if (!abajo || tecla.sym == 0) return;
  // The key takes the first free slot. With all eight slots taken, the key is not recorded.
  for (std::int32_t& t : OtrasTeclas)
    if (t == 0) {
      t = tecla.sym;
      return;
    }
}

bool TTeclado::Pulsada(std::int32_t tecla) const {
  // Without this test, key 0 would match every free slot.
  if (tecla == 0) return false;
  if (const bool* b = Bandera(*this, tecla)) return *b;
  for (const std::int32_t t : OtrasTeclas)
    if (t == tecla) return true;
  return false;
}

void TTeclado::ComprobarSalida() const {
  // Alt is only the left Alt flag. Salir is set here but never cleared.
  if ((Alt && F[4]) || CierrePedido || SalidaPedida()) Salir = true;
}
