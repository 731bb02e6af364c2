// The checker's headless game: started on the real data as the simulator starts it, a level chosen
// as the world map chooses it (level 1's intro skipped with one press of Space), the search's
// frame step, and the replay of a script through the real frame loop. Owns the hook table it
// installs while enemies or helpers are left out, and the virtual keyboard state of the search.
#pragma once

#include <string>
#include <vector>

struct TGuion;

// Inputs the search holds during a frame.
enum TAccion : unsigned {
  kNada = 0,
  kIzquierda = 1,
  kDerecha = 2,
  kAgachar = 4,
  kSaltar = 8,
};

// The headless game on the game folder `carpeta`; without `enemigos` a level load creates only
// its moving platforms, without `ayudas` it also empties the cells of bubbles and hourglasses.
void EmpezarPartida(const std::string& carpeta, bool enemigos, bool ayudas = true);
void TerminarPartida();

// Chooses level `fase` and runs the real frame loop until the heroine can move in it. Returns the
// frames run (script frames 1..n) and fills `espacio` with the frames where Space was held; -1
// when the level never became playable.
int LlegarAlNivel(int fase, std::vector<int>& espacio);

// What follows a death on screen `pantalla` at row `fila` with lives left (transition 12 under a
// closing curtain): the level again, she on that screen's marker nearest the row, holding the key
// or not, with nothing taken. Returns the frames run until she can move; -1 when she never can.
int Reaparecer(int pantalla, int fila, bool llave);

// One play frame as the real loop runs it, less the drawing that changes nothing in play: the
// update, the actors' placing, and 20 ms of the virtual clock.
void PasoBusqueda(unsigned accion);

// The script's names for an action's inputs ("left", "space right", ...).
std::string NombresAccion(unsigned accion);

struct TRepeticion {
  int FramePuerta = 0;  // frame whose update started the door sequence; 0 when none did
  int FrameMuerte = 0;  // frame where she began to die; 0 when she did not
  int FrameLlave = 0;   // frame where she took the key
  // In a boss level, the frame she first reaches the boss's screen; the replay ends there.
  int FrameJefe = 0;
};
// Runs a script through the real frame loop (from the game's start) until the door sequence
// starts, she reaches a boss's screen, she dies, or the script ends.
TRepeticion Reproducir(const TGuion& guion);
