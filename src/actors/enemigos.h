// The enemy family and the list of the loaded level's enemies. The list owns its enemies; a level
// load frees and creates them; their sprites belong to the world's pictures.
#pragma once

#include <cstdint>

class TSprite;

class TEnemigo {
 public:
  explicit TEnemigo(TSprite* sprite);
  virtual ~TEnemigo() = default;
  virtual void Actualizar() = 0;
  virtual void Dibujar();

  int X = 0;  // within its screen
  int Y = 0;  // drawn y
  int Fotograma = 0;
  int Fila = 0;
  int Vaiven = 0;
  int XPantalla = 0;  // drawn x
  double XReal = 0, YReal = 0;
  double VelocidadX = 0, VelocidadY = 0;  // pixels per frame, y positive down
  double YBase = 0;
  int ContadorFotograma = 0;
  int Pantalla = 0;
  int PeriodoFotograma = 0;
  bool Activo = false;
  bool Retroceso = false;
  TSprite* Sprite = nullptr;
};

constexpr int kMaxEnemigos = 50;
extern TEnemigo* ListaEnemigos[kMaxEnemigos + 1];  // 1..NumEnemigos
extern int NumEnemigos;

// The boss fight's coconut lies in the grid (none falling).
extern bool CocoEnRejilla;

void IniciarEnemigos();
void LiberarEnemigos();
void CrearEnemigos(int pantalla);
void ActualizarEnemigos();
void DibujarEnemigos();
