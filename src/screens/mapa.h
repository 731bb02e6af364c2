// The world map: the heroine walks from node to node to pick the level to play (keys, joystick or
// a click on a node), Play starts it, back returns to the title; completed levels carry a mark.
// Owns the map, heroine and mark sprites (with the shared cursor, Play and button sprites, from
// IniciarMapa to LiberarMapa) and the walk state, which lives for the whole run.
#pragma once

#include <cstdint>

class TSprite;

extern TSprite* Mapa;
extern TSprite* HeroeMapa;  // XReal, YReal: her centre; X, Y: the sheet cell's corner
extern TSprite* Validacion;

extern bool Caminando;
extern double MetaX, MetaY;         // centre of the node walked to
extern double PasoX, PasoY;         // pixels per frame
extern std::uint32_t TicksLlegada;  // ms, when the last walk ended
extern int ContadorPasoMapa;        // frames since the last walk-cycle step, 0..3
extern int IndicePasoMapa;          // 1..8 into the heroine's walk cycle

void IniciarMapa();
void CargarMapa();
void CargarSonidosMapa();
void LiberarMapa();
void ActualizarMapa();
void DibujarMapa();
// To the next level's node, walking (nothing at level 30).
void AvanzarNodo();
// Aims the walk at node FaseActual from where she stands.
void ApuntarNodo();
// Level i can be chosen: at most one past the highest completed, or every level by the code.
bool FaseElegible(int fase);
