// The level session: the play screen's update from the start of a level to its end (pause, the
// camera, Escape), acting on what the heroine's frame reports (the door, her fall, the boss's).
// The state it changes lives below the actors (nivel/visita.h).
#pragma once

#include "nivel/visita.h"

// Program start: the session's display state (no burst, no coconut, pop-ups hidden, no pause).
void IniciarSesion();
// A level chosen on the map, but for level 1, which the intro starts (IniciarIntro).
void EmpezarFase();
void ActualizarJuego();
void CentrarCamara();
// The camera follows her by `pixeles` where the level goes on that way.
void DesplazarDerecha(int pixeles);
void DesplazarIzquierda(int pixeles);
// The level pauses at its next update, as the pause key does but silently (the window lost the
// focus, a pad was pulled out); nothing when it is paused already or in the door sequence.
void PedirPausa();
bool PausaPendiente();
// Transition 12: the level again after a death, on the screen where she died.
void ReiniciarFase();
