// The six small friends of the cutscenes: their record, their bounce and their drawing. Owns the
// table Amigos and the cutscenes' clock, alive for the whole run.
#pragma once

#include <cstdint>

struct TAmigo {
  int Fotograma = 0;  // sheet column: 0, 1 in the air; 2, 3 on the ground
  int Fila = 0;       // which friend, 0..5
  int Brincos = 0, MaxBrincos = 0;
  double X = 0, Y = 0, YSuelo = 0;  // screen pixels
  double VelocidadY = 0;            // pixels per frame, down positive
  int Retardo = 0;                  // ms before it starts moving
  std::uint32_t TicksSuelo = 0;
  bool EnSuelo = false;
  bool Visible = false;
};

class TSprite;
struct TArchivo;

constexpr int kNumAmigos = 6;
extern TAmigo Amigos[kNumAmigos + 1];  // 1..6
extern std::uint32_t TicksInicio;      // when the running cutscene started

// One frame of a friend's bounce; with a hop limit it stands still once the hops are spent.
void BotarAmigo(TAmigo& a, bool conLimite);
// The friends' sheet "TobolinoesMini" from a cutscene's archive; the caller frees it.
TSprite* CargarSpriteAmigos(TArchivo& archivo);
// Every friend, visible or not, with the friends' sheet.
void DibujarAmigos(TSprite* sprite);
