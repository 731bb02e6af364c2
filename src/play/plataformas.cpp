#include "play/plataformas.h"

#include "engine/sprite.h"

// Platforms' movement comes with their own work; until then a level holds none.
TPlataforma* Plataformas[kMaxPlataformas + 1] = {};
int NumPlataformas = 0;

TPlataforma::TPlataforma(int ancho) : Ancho(ancho) {}
void TPlataforma::Mover() {}
void TPlataforma::Dibujar() {}

void CrearPlataformas(int) {}

void LiberarPlataformas() {
  for (int i = 1; i <= NumPlataformas; ++i) Liberar(Plataformas[i]);
  NumPlataformas = 0;
}

void MoverPlataformas() {}
void DibujarPlataformas() {}
