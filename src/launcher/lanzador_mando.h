// The launcher by pad: while the launcher runs it opens SDL's pad support on its own and turns
// presses into the launcher's handlers. A and Start play (A presses the chosen caption, Play at
// first), B exits, the d-pad moves between the Game and Help tabs and the Play and Exit buttons,
// the stick scrolls the help. Owns the pads it opened, alive while the launcher runs.
#pragma once

#include <string>
#include <vector>

class TFEnvoltorio;
struct _SDL_GameController;
struct _SDL_Joystick;

class TMandoLanzador {
 public:
  // Nothing is opened when SDL's pad support cannot start; `mapeos`: a gamecontrollerdb.txt.
  explicit TMandoLanzador(const std::string& mapeos = "");
  ~TMandoLanzador();
  TMandoLanzador(const TMandoLanzador&) = delete;
  TMandoLanzador& operator=(const TMandoLanzador&) = delete;

  // Reads the pads once (pads plugged in or out meanwhile included) and acts on the launcher.
  // Returns the help lines to scroll: negative up, positive down.
  int Atender(TFEnvoltorio& lanzador);
  // The chosen caption: 0 Game, 1 Help, 2 Play, 3 Exit.
  int Elegido() const { return elegido_; }
  // The last Atender changed something on the launcher (it needs a repaint).
  bool Actuo() const { return actuo_; }

 private:
  struct TEstado {
    bool A = false, B = false, Start = false, Arriba = false, Abajo = false, Izquierda = false,
         Derecha = false;
    int Palanca = 0;  // the stick's up-down, -32768..32767
  };
  TEstado Leer();
  void Abrir(int indice);
  void Elegir(TFEnvoltorio& lanzador, int paso);
  void Marcar(TFEnvoltorio& lanzador) const;

  bool iniciado_ = false;
  std::vector<_SDL_GameController*> mandos_;
  std::vector<_SDL_Joystick*> joysticks_;  // those without a mapping
  TEstado antes_;
  int elegido_ = 2;
  bool actuo_ = false;
};
