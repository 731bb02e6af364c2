#include "actors/enemigos.h"

#include "engine/sprite.h"

// The family's kinds and their creation from the object layer come with the enemies' own work;
// until then a level holds no enemies.
TEnemigo* ListaEnemigos[kMaxEnemigos + 1] = {};
int NumEnemigos = 0;
bool CocoEnRejilla = false;

TEnemigo::TEnemigo(TSprite* sprite) : Sprite(sprite) {}

void TEnemigo::Dibujar() {}

void IniciarEnemigos() {
  for (TEnemigo*& e : ListaEnemigos) e = nullptr;
  NumEnemigos = 0;
}

void LiberarEnemigos() {
  for (int i = 1; i <= NumEnemigos; ++i) Liberar(ListaEnemigos[i]);
  NumEnemigos = 0;
}

void CrearEnemigos(int) {}

void ActualizarEnemigos() {}

void DibujarEnemigos() {
  for (int i = 1; i <= NumEnemigos; ++i)
    if (ListaEnemigos[i] && ListaEnemigos[i]->Activo) ListaEnemigos[i]->Dibujar();
}
