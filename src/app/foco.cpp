#include "app/foco.h"

#include "engine/joystick.h"
#include "engine/plataforma.h"
#include "engine/sonido.h"
#include "engine/teclado.h"
#include "nivel/preferencias.h"
#include "nivel/telon.h"
#include "play/sesion.h"

namespace {
bool conFoco = true;

// The level is (or is about to be) paused: its sound comes back with the player's unpause.
bool FaseDetenida() {
  return PantallaActual == kPantallaJuego && (EnPausa || PausaPendiente());
}
}  // namespace

bool VentanaConFoco() {
  return conFoco;
}

void AtenderFocoYMandos() {
  // The speed assist slows play only; menus and cutscenes keep their pace.
  FijarRitmo(PantallaActual == kPantallaJuego ? Preferencias.Velocidad : 100);
  if (Joystick && Joystick->PadRetirado) {
    Joystick->PadRetirado = false;
    if (PantallaActual == kPantallaJuego) PedirPausa();
  }
  if (Teclado->FocoPerdido) {
    Teclado->FocoPerdido = false;
    conFoco = false;
    if (Preferencias.PausaSinFoco) {
      if (PantallaActual == kPantallaJuego) PedirPausa();
      if (Sonido) Sonido->PausarTodo();
    }
  }
  if (Teclado->FocoGanado) {
    Teclado->FocoGanado = false;
    conFoco = true;
  }
  // Held sound comes back with the focus, but in a paused level only with the unpause (a pause
  // refused in the door sequence lets it go at once).
  if (Sonido && Sonido->TodoPausado && conFoco && !FaseDetenida()) Sonido->ReanudarTodo();
}
