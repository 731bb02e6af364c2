// Platform seam: ticks and sleep (real or virtual), modal messages, the executable's folder and
// data paths, fatal ends. Game code reaches the operating system only through here.
// Owns: the virtual clock (tests and simulator) and the record of messages shown.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/citas.h"

// Millisecond tick counter: the steady clock's since start, or the virtual clock when one is in
// use.
std::uint32_t Ticks();
// Sleeps until the tick counter has moved on by ms; on the virtual clock it advances the clock.
void Dormir(std::uint32_t ms);
// The game's clock (not the virtual one) runs at this percent (10..100) of real time from now
// on, without a jump: the game slows as a whole and each frame does what it always does.
void FijarRitmo(int porcentaje);
int Ritmo();

// The virtual clock starts at `inicio` and moves only by AvanzarReloj or Dormir.
void UsarRelojVirtual(std::uint32_t inicio = 0);
void AvanzarReloj(std::uint32_t ms);
bool RelojVirtual();

// A modal message box; the text also goes to standard error, and only there without a display.
// When SDL's box cannot be shown (a desktop without the dialog program it falls back to) the
// second-chance window shows it.
void MostrarMensaje(const std::string& texto);
// The second-chance window: shows the text modally, false when it cannot. The program body
// hands in the launcher's toolkit; nullptr for none.
using TMensajeRespaldo = bool (*)(const std::string& texto);
void UsarMensajeRespaldo(TMensajeRespaldo respaldo);
// Every message shown since the start or the last clear, for tests.
const std::vector<std::string>& MensajesMostrados();
void BorrarMensajesMostrados();
// Messages go only to standard error (headless runs, tests).
void MensajesSinVentana(bool activo);

// Shuts SDL down, shows the message and ends the process with status 1.
[[noreturn]] void TerminarConError(const std::string& texto);

// From now on SIGINT and SIGTERM (Ctrl+C, a session ending, a plain kill) only note that the
// program is asked to quit; the launcher and the frame loop act on it as on the title's exit.
void VigilarSenalesDeSalida();
bool SalidaPedida();

// Folder of the running executable, ending with '/'.
std::string CarpetaEjecutable();
// Folder of the game's data, ending with '/': beside the executable when its data is there (a
// portable game folder), else the installed ../share/tobolino/ when that holds it, else beside
// the executable (where the messages about missing archives then point).
std::string CarpetaDatosDe(const std::string& carpetaEjecutable);
std::string CarpetaDatos();
// Whether `carpeta` is an installed data folder (PREFIX/share/tobolino/), never written to.
bool CarpetaInstalada(const std::string& carpeta);
// Game data paths keep their backslash form in the code; this turns one into a file path. Only
// the part after the last '/' is the game's own (RutaEjecutable ends in '/'): a backslash in the
// folder's name is a legal character and stays.
std::string RutaSistema(const std::string& ruta);
