// Platform seam: ticks and sleep (real or virtual), modal messages, the executable's folder and
// data paths, fatal ends. Game code reaches the operating system only through here.
// Owns: the virtual clock (tests and simulator) and the record of messages shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Millisecond tick counter: the steady clock's since start, or the virtual clock when one is in
// use.
std::uint32_t Ticks();
// Sleeps until the tick counter has moved on by ms; on the virtual clock it advances the clock.
void Dormir(std::uint32_t ms);

// The virtual clock starts at `inicio` and moves only by AvanzarReloj or Dormir.
void UsarRelojVirtual(std::uint32_t inicio = 0);
void AvanzarReloj(std::uint32_t ms);
bool RelojVirtual();

// A modal message box; without a display the text goes to standard error.
void MostrarMensaje(const std::string& texto);
// Every message shown since the start or the last clear, for tests.
const std::vector<std::string>& MensajesMostrados();
void BorrarMensajesMostrados();
// Messages go only to standard error (headless runs, tests).
void MensajesSinVentana(bool activo);

// Shows the message, shuts SDL down and ends the process with status 1.
[[noreturn]] void TerminarConError(const std::string& texto);

// Folder of the running executable, ending with '/'.
std::string CarpetaEjecutable();
// Folder of the game's data, ending with '/': beside the executable when its data is there (a
// portable game folder), else the installed ../share/tobolino/ when that holds it, else beside
// the executable (where the messages about missing archives then point).
std::string CarpetaDatosDe(const std::string& carpetaEjecutable);
std::string CarpetaDatos();
// Whether `carpeta` is an installed data folder (PREFIX/share/tobolino/), never written to.
bool CarpetaInstalada(const std::string& carpeta);
// Game data paths keep their backslash form in the code; this turns one into a file path.
std::string RutaSistema(const std::string& ruta);
