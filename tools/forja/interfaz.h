// Menu, interface and launcher pictures: one group per screen, each in its own file, and the
// pieces that several screens share (the friends' faces, sky and sea, the menu buttons and the
// pointer). Holds no state.
#pragma once

#include <string>

#include "tools/forja/figuras.h"
#include "tools/forja/forja.h"
#include "tools/forja/lienzo.h"

namespace interfaz {

inline const std::string kArchivoPresentacion = "gfcs\\presentacion.gfcs";
inline const std::string kArchivoOpciones = "gfcs\\opciones.gfcs";
inline const std::string kArchivoMapa = "gfcs\\mapa.gfcs";
inline const std::string kArchivoJuego = "gfcs\\juego.gfcs";
inline const std::string kArchivoIntro = "gfcs\\intro.gfcs";
inline const std::string kArchivoFinal = "gfcs\\final.gfcs";
inline const std::string kArchivoGameOver = "gfcs\\gameover.gfcs";

// The groups.
void ForjarPresentacion(TForja& forja);  // logo and title screens, pointer, buttons
void ForjarOpciones(TForja& forja);
void ForjarMapa(TForja& forja);
void ForjarJuego(TForja& forja);    // pause, digits, symbols, help bubble, star
void ForjarEscenas(TForja& forja);  // the villain's idea, the ending banners, game over
void ForjarLanzador(TForja& forja);
void ForjarPlusmarcas(TForja& forja);
void ForjarAjustesImagen(TForja& forja);  // the options screen's picture settings  // records
                                          // letters and panel (map and play)
// The desktop icon, iconos/tobolino_N.png for each size and iconos/tobolino.svg.
inline constexpr int kLadosIcono[] = {32, 48, 64, 128, 256};
void ForjarIconos(TForja& forja);

// The heroine and the island are shared with the sprite sheets and world 1.
using figuras::Isla;
using figuras::Palmera;
using figuras::PintarHeroina;
using figuras::TBrazos;
using figuras::TGesto;
using figuras::TPose;
// A small friend's round face (the six friends have six colours, 0..5).
void CaraAmigo(cairo_t* cr, double cx, double cy, double r, int cual, bool triste);

// Scenery of the island world.
void Cielo(cairo_t* cr, double ancho, double alto, const lienzo::TColor& arriba,
           const lienzo::TColor& abajo);
void Sol(cairo_t* cr, double cx, double cy, double r);
void NubeSombreada(cairo_t* cr, double cx, double cy, double rx, double ry);
void Mar(cairo_t* cr, double y, double ancho, double alto);

// Menu buttons: 88 x 73 pictures with their top-left corner at (x, y); lit under the pointer.
enum class TBoton { Salir, Opciones, Volver };
void PintarBoton(cairo_t* cr, TBoton boton, double x, double y, bool encendido);
// The Play button, 245 x 74.
void PintarBotonJugar(cairo_t* cr, double x, double y, bool encendido);
// The options screen's sky (clouds and stripes), its panel and its title board; the controls page
// is drawn with them.
void CieloOpciones(cairo_t* cr);
void PanelOpciones(cairo_t* cr, double x, double y, double w, double h);
void CartelOpciones(cairo_t* cr, const std::string& titulo);
// The controls page's backgrounds (into the options archive), its button on the options screen
// (84 x 70, top-left at x, y) and the icons it uses, in a square of side `lado`.
void ForjarControles(TForja& forja);
void PintarBotonControles(cairo_t* cr, double x, double y);
void IconoNota(cairo_t* cr, double cx, double cy, double lado);
void IconoMando(cairo_t* cr, double cx, double cy, double lado);
void IconoTeclado(cairo_t* cr, double cx, double cy, double lado);

// Resting spots of the buttons on the full-screen pictures.
inline constexpr double kJugarX = 194, kJugarY = 401;

}  // namespace interfaz
