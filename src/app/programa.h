// The program body: start-up order, the frame loop and the shutdown order.
#pragma once

#include <functional>

// The whole game once the launcher's Play was pressed; returns the process exit status.
int EjecutarPrograma();

// Creates the keyboard, timer, joystick, mouse and sound manager, in that order.
void CrearDispositivos();
// Frees them in the shutdown order: mouse, joystick, sound manager, timer, keyboard.
void LiberarDispositivos();

// One due frame: input, update, clear, draw with the curtain, present.
void PasoFrame();

// The frame loop: runs while Salir is clear and `seguir` (when given) says so; returns the number
// of frames run.
long BucleFrames(const std::function<bool()>& seguir = nullptr);
