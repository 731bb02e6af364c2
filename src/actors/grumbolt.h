// The boss Grumbolt (object code 72), a member of the enemy family: he waits until the heroine
// reaches the last screen, then walks to and fro, stops to throw three creatures, is hit by the
// coconuts she drops and falls off the picture after the third hit. Owns the coconut places
// (filled at game start), the walk index he shares with the intro's villain (IndiceVillano) and,
// per boss object, its projectiles.
#pragma once

#include <cstdint>

#include "actors/enemigos.h"

enum EstadoJefeCodigo : int {
  JefeCaminando = 0,
  JefeParado = 1,
  JefeGolpeado = 2,
  JefeDerrotado = 3,
};

struct TProyectil {
  double X = 0, Y = 0;                    // x within the boss's screen, y on the picture
  double VelocidadX = 0, VelocidadY = 0;  // pixels per frame, y positive down
  bool Activo = false;
  TSprite* Sprite = nullptr;  // the species sheet it is drawn with
};

struct TPosicionCoco {
  int Columna, Fila;
};

// Only in a level of 2 or 15 screens does he wait for her on the last one, where his coconuts
// lie; with any other count the fight starts at once.
constexpr bool EsperaAlJefe(int numPantallas) {
  return numPantallas == 2 || numPantallas == 15;
}

constexpr int kMaxProyectiles = 10;
constexpr int kNumPosicionesCoco = 6;
// Cells of the last screen where a coconut may appear, 1..6.
extern TPosicionCoco PosicionesCoco[kNumPosicionesCoco + 1];
extern int IndiceVillano;  // 1..8 once walking: his walk frame, and the intro villain's

class TGrumbolt : public TTipoEnemigo<TGrumbolt, TEnemigo> {
 public:
  // Also seeds the random generator, starts his first walk and puts the first coconut in place.
  explicit TGrumbolt(TSprite* sprite);
  void Actualizar() override;
  bool EsJefe() const override { return true; }
  // Draws him, then moves, draws and tests his projectiles (also while paused or frozen).
  void Dibujar() override;
  void Lanzar(int i, TSprite* sprite, double vx, double vy);

  std::uint32_t InicioEstado = 0;  // ms
  int TiempoPaseo = 0;             // ms
  int TiempoParada = 0;            // ms
  int EstadoJefe = JefeCaminando;
  int PasosJefe[9] = {0, 0, 1, 2, 1, 0, 3, 4, 3};  // 1..8: walk frame offsets
  TProyectil Proyectiles[kMaxProyectiles + 1];     // 1..10; only 1..3 are thrown
  int ContadorDestello = 0;
  int Vida = 3;            // coconut hits still needed
  int VelocidadCaida = 0;  // pixels per frame while defeated
  bool LuchaIniciada = false;
  bool Caido = false;  // fallen off the picture: the session shows the ending

 private:
  bool Esperando() const;
  void IniciarLucha();
  void ComprobarCoco();
  void ComprobarHeroina() const;
  void Caminar();
  void Parar(std::uint32_t t);
  void Destellar(std::uint32_t t);
  void Caer();
  void MoverProyectil(TProyectil& p) const;
};

// The boss of the loaded level, if it has one.
TGrumbolt* JefeActual();
// Puts a coconut into one of the six places of the last screen.
void ColocarCoco();
// A coconut the heroine took from level point (x, y) falls from there.
void SoltarCoco(int x, int y);
// The fight's effects (throw, hit, defeat, pause), when the sound manager is active.
void CargarSonidosLucha();
