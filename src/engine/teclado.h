// Keyboard: held flags of the tracked keys, refreshed once a frame from SDL's event queue, which
// only this object reads. Alive from start-up to shutdown; flags persist across screens.
#pragma once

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
};

extern TTeclado* Teclado;
