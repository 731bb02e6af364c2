/*
 * Defines the session and run flags, and the helpers that start the star burst and the pop-ups;
 * each pop-up records Ticks() as its start.
 */
#include "nivel/visita.h"

#include "engine/plataforma.h"

TSesion Sesion;
int AmigoSiguiente = 0;
bool FaseGanada = false;
bool TodasLasFases = false;
bool VidasInfinitas = false;

void LanzarEstrellas(int x, int y) {
  Estrellas.Activa = true;
  Estrellas.CentroX = x;
  Estrellas.CentroY = y;
  Estrellas.Radio = 0;
  Estrellas.Angulo = 0;
}

void MostrarMarcadorFresas(int xHeroina) {
  // A heroine at x 200 (230 < 320) puts the strawberries at x 530.
  MarcadorFresas = {true, Ticks(), xHeroina + 30 < 320 ? 530 : 130, -70};
}

void MostrarMarcadorVidas(int xHeroina) {
  MarcadorVidas = {true, Ticks(), xHeroina + 30 < 320 ? 550 : 130, 550};
}

void MostrarMarcadorLlaves() {
  MarcadorLlaves = {true, Ticks(), 330, -70};
}
