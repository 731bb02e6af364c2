// Keyboard: held flags of the tracked keys, refreshed once a frame from SDL's event queue, which
// only this object reads. Alive from start-up to shutdown; flags persist across screens.
#pragma once

union SDL_Event;

class TTeclado {
 public:
  // Reads every pending event, then sets Salir when left Alt and F4 are both held.
  void ProcesarEventos();
  // One event: key-down sets the key's flag, key-up clears it; everything else is dropped.
  void Procesar(const SDL_Event& evento);
  // Left Alt with F4 ends the game once the current frame is shown.
  void ComprobarSalida() const;

  bool Arriba = false, Abajo = false, Derecha = false, Izquierda = false;
  bool Espacio = false, Intro = false, Control = false, Alt = false, Mayusculas = false;
  bool Escape = false;
  bool TeclaA = false, TeclaS = false, TeclaZ = false, TeclaX = false, TeclaP = false;
  bool F[13] = {};       // F[1] .. F[12]
  bool Digito[10] = {};  // main row and keypad share a flag
  bool Tabulador = false;
};

extern TTeclado* Teclado;
