// Keyboard: held flags of the tracked keys, refreshed once a frame from SDL's event queue, which
// only this object reads. Alive from start-up to shutdown; flags persist across screens.
#pragma once

#include <cstdint>
#include <string>

union SDL_Event;

class TTeclado {
 public:
  // Reads every pending event, then sets Salir when asked to quit (ComprobarSalida).
  void ProcesarEventos();
  // One event: key-down sets the key's flag, key-up clears it; everything else is dropped.
  // F11 or Alt+Enter also asks for a switch of full screen (Alt+Enter sets no Return flag).
  void Procesar(const SDL_Event& evento);
  // Left Alt with F4, the window's close request or a quit signal ends the game once the
  // current frame is shown.
  void ComprobarSalida() const;
  // Whether the key (an SDL keycode) is held: its flag when it has one, else the untracked keys
  // held since their key-down.
  bool Pulsada(std::int32_t tecla) const;

  bool Arriba = false, Abajo = false, Derecha = false, Izquierda = false;
  bool Espacio = false, Intro = false, Control = false, Alt = false, Mayusculas = false;
  bool Escape = false;
  bool TeclaA = false, TeclaS = false, TeclaZ = false, TeclaX = false, TeclaP = false;
  bool F[13] = {};       // F[1] .. F[12]
  bool Digito[10] = {};  // main row and keypad share a flag
  bool Tabulador = false;
  // Set by F11 or Alt+Enter; the program body switches full screen and clears it.
  bool CambiarPantallaCompleta = false;
  bool CierrePedido = false;  // the window manager asked the window to close
  // Remapped actions may use any key: up to eight other keys held at once.
  std::int32_t OtrasTeclas[8] = {};
  // The last key pressed (not a repeat), 0 when none; whoever waits for a key clears it.
  std::int32_t UltimaTecla = 0;
  // The window lost or won the keyboard focus; the program body clears them.
  bool FocoPerdido = false, FocoGanado = false;
};

extern TTeclado* Teclado;

// The SDL keycodes that the game names above the engine.
namespace CodigoTecla {
extern const std::int32_t Izquierda, Derecha, Abajo, Espacio, ControlIzquierdo, Z, Intro, P, Escape,
    F4, F11, AltIzquierdo;
}

// The key's name as the keyboard shows it ("Space", "Left Ctrl", "Z"); "" for none.
std::string NombreTecla(std::int32_t tecla);
