// SDL start-up, the game window with its OpenGL context, the fixed GL state, clearing and
// presenting, and the process-wide values of the program body. The frame is drawn at 640 x 480
// into an off-screen target and presented scaled to the window's real size, 4:3 with black bars.
// Owns: the window, the GL context, the off-screen target and the picture's place in the window,
// alive from IniciarVideo to FinalizarSDL.
#pragma once

#include <string>

struct SDL_Window;

extern bool Jugar;                  // set by the launcher's Play button
extern std::string RutaEjecutable;  // game data folder (CarpetaDatos), ending with a separator
extern bool Salir;                  // the frame loop ends at its next test
extern bool SalirConError;          // what ends it is a failure: the exit status says so
extern bool PantallaCompleta;       // full screen or window

constexpr int kAnchoPantalla = 640;
constexpr int kAltoPantalla = 480;

void IniciarSDL(const std::string& titulo);
void IniciarVideo(int ancho, int alto);
void IniciarOpenGL(int ancho, int alto);
void BorrarPantalla();
// Ends the frame's drawing; with smooth motion on it is kept for MostrarInterpolado, else shown.
void MostrarPantalla();
// With smooth motion on: shows the last step's drawing at fraction `alfa` of the way from the
// step before (engine/interpolacion.h).
void MostrarInterpolado(float alfa);
void FinalizarSDL();

// Headless video: no window, the recording backend draws.
void IniciarVideoGrabado();

// Switches between window and desktop full screen at once; false (mode unchanged) on failure.
bool CambiarModoVideo(bool completa);

// The window's icon: the top-left ancho x alto cell of a picture in a game archive (magenta is
// transparent). Nothing happens when there is no window or the picture cannot be read.
void PonerIconoVentana(const std::string& archivo, const std::string& miembro, int ancho, int alto);

SDL_Window* VentanaJuego();
// Pictures a second of the display the window is on; 60 when it does not say.
int FrecuenciaPantalla();
// The picture in whole multiples of its size (sharp, black around it) or as large as fits.
void FijarEscalaEntera(bool entera);
// Window units to 640 x 480 picture pixels (clamped to the picture) and back.
void VentanaAImagen(int wx, int wy, int& x, int& y);
void ImagenAVentana(int x, int y, int& wx, int& wy);
