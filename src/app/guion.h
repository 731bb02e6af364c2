// Input scripts for the headless game: which keys, joystick buttons and directions, and mouse
// position and buttons are held at each frame, and which frames to photograph.
//
// One instruction a line; '#' starts a comment. Frames count from 1.
//   frames N                 run N frames (default: the last frame named, or 1)
//   A[-B] name name ...      hold these from frame A to frame B (inclusive; B defaults to A)
//   shot A [file.png]        write a screenshot after frame A is drawn
//   fase N                   before frame 1, choose level N (1..31) and close the curtain
//                            towards it as the world map does
//   destino N                before frame 1, close the curtain towards transition N as the screen
//                            that asks for it does: 8 game over, 11 the ending, 14 its second part
//   idioma E|I               the language for the run, as if chosen on the options screen
//   pantalla HZ              a display of HZ pictures a second (default 50, one a step); other
//                            rates draw with smooth motion, and a shot is the step's last picture
// Names: up down left right space return ctrl alt shift escape tab a s z x p f1..f12 0..9
//        (keypad digits share the main row's), joy-up joy-down joy-left joy-right joy0..joy9,
//        mouse=X,Y (the pointer, kept until moved again), click (left button), rclick.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct TEntradaFrame {
  std::vector<std::string> Teclas;  // names held this frame
  std::optional<std::pair<int, int>> Raton;
};

struct TCaptura {
  int Frame = 0;
  std::string Archivo;
};

struct TGuion {
  int Frames = 1;
  int Fase = 0;        // 0: the game starts as usual
  int Destino = 0;     // 0: none; else 8, 11 or 14
  std::string Idioma;  // "": the settings' language
  int Pantalla = 50;   // display rate, pictures a second
  std::vector<TCaptura> Capturas;
  // Held names and mouse positions per frame range.
  struct TTramo {
    int Desde = 0, Hasta = 0;
    std::vector<std::string> Nombres;
    std::optional<std::pair<int, int>> Raton;
  };
  std::vector<TTramo> Tramos;

  TEntradaFrame Entrada(int frame) const;
};

// Parses a script; on error returns nothing and writes "line N: reason" into `error`.
std::optional<TGuion> LeerGuion(const std::string& texto, std::string& error);

// Sets the keyboard, joystick and mouse objects to exactly what is held (the mouse keeps its
// position when the frame names none).
void AplicarEntrada(const TEntradaFrame& entrada);

// What the world map does when a level is chosen: FaseActual = fase, then transition 6 under a
// closing curtain with the sound fade.
void PedirFase(int fase);

// What the screen that asks for transition 8, 11 or 14 does: Destino, then the closing curtain,
// with the sound fade but for 14.
void PedirTransicion(int destino);
