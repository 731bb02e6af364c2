// The menu buttons shared by the title, the world map and the options screen: the tick of the last
// accepted click, the zoom of each growing button, and the Play and corner-button sprites. The
// values live for the whole run (set by IniciarJuego and the screens' entries); the two sprites
// belong to whichever of the title and the map is loaded, and are freed with it.
#pragma once

#include <cstdint>

class TSprite;

extern std::uint32_t TicksClick;  // ms, the last accepted menu click
extern double ZoomIzquierdo;      // bottom-left button: title exit, map back; 0.61..1.0
extern double ZoomDerecho;        // bottom-right button: title options, options back; 0.61..1.0
extern double ZoomJugar;          // Play; 0.63..1.0, 0.61 right after entering a screen

extern TSprite* SpritePlay;     // "Play", 245 x 74
extern TSprite* SpriteBotones;  // "Botones": the three highlighted corner buttons, 88 x 73 each

constexpr double kZoomMinimo = 0.61;
constexpr double kZoomMinimoJugar = 0.63;

// x and y strictly inside the rectangle (x1, y1)-(x2, y2).
bool Dentro(int x, int y, int x1, int y1, int x2, int y2);
// The pointer strictly inside the rectangle.
bool RatonDentro(int x1, int y1, int x2, int y2);
// More than `espera` ms have passed since the last accepted click.
bool EsperaClickCumplida(std::uint32_t espera);
// Plays menu click effect 12 when there is sound.
void SonidoClick();

// One frame of a corner button's zoom: under the pointer it grows by 0.1 up to 1.0, away from it
// it shrinks by 0.1 down to 0.61. False when the button is not drawn this frame (already shrunk).
// `posicion` is the zoom its position follows: before the step when growing, after it when
// shrinking.
bool PasoZoom(double& zoom, bool dentro, double& posicion);

// The Play button (rectangle 196 < x < 435, 404 < y < 473), grown under the pointer; shared by
// the title and the world map.
void DibujarBotonJugar();
bool RatonEnJugar();
