// Headless game: started as the program body starts it, on the virtual clock, the recording
// graphics backend, dummy audio and scripted input, with the data of a game folder.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct TEntradaFrame;

// rutaJuego: the game folder (ending with '/'); inicio: the virtual clock's first tick.
void IniciarSimulacion(const std::string& rutaJuego, std::uint32_t inicio = 1000);
// Runs one 20 ms frame of the real frame loop.
void FrameSimulado();
// Runs one frame on a display of `hz` pictures a second: the step, then every picture the display
// shows until the next step is due, each drawn at its fraction of the step (smooth motion);
// `alPresentar` runs after each. At 50 Hz that is the step's own picture.
void FrameSimuladoAPantalla(int hz, const std::function<void()>& alPresentar = {});
// Runs frames until `n` frames have run or Salir is set; returns the frames run.
int FramesSimulados(int n);
// Frees everything as the program body's shutdown does.
void FinalizarSimulacion();

// The folder where headless runs keep settings and progress: empty at each run's start.
std::string CarpetaAjustesSimulacion();

// One line of figures for the state log: screen, curtain, and what the modules add.
std::string LineaEstado();

// The game folder of this build, where tests find the data.
std::string CarpetaJuegoPruebas();
