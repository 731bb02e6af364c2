/*
 * Animates the cutscenes' friends. BotarAmigo applies gravity each frame and lands the friend on
 * its ground line. After 100 ms on the ground it hops again at -5, unless its hop limit is spent.
 * DibujarAmigos draws the whole table with one shared sprite, moving it to each friend's position
 * and frame in turn.
 */
#include "screens/amigos.h"

#include "engine/archivos.h"
#include "engine/plataforma.h"
#include "engine/sprite.h"
#include "nivel/mundos.h"

TAmigo Amigos[kNumAmigos + 1];
std::uint32_t TicksInicio = 0;

namespace {
// In the air the friend shows the first two columns, on the ground the last two.
void AlAire(TAmigo& a) {
  if (a.Fotograma == 2) a.Fotograma = 0;
  if (a.Fotograma == 3) a.Fotograma = 1;
}
void AlSuelo(TAmigo& a) {
  if (a.Fotograma == 0) a.Fotograma = 2;
  if (a.Fotograma == 1) a.Fotograma = 3;
}
}  // namespace

void BotarAmigo(TAmigo& a, bool conLimite) {
  AlAire(a);
  // Gravity adds 0.3 per frame while the speed is under 5.
  if (a.VelocidadY < 5.0) a.VelocidadY += 0.3;
  a.Y += a.VelocidadY;
  if (a.Y <= a.YSuelo) return;
  a.Y = a.YSuelo;
  if (!a.EnSuelo) {
    a.TicksSuelo = Ticks();
    a.EnSuelo = true;
  }
  AlSuelo(a);
  // Stays at least 100 ms on the ground before the next hop.
  if (Ticks() - a.TicksSuelo <= 100) return;
  if (!conLimite || a.Brincos < a.MaxBrincos) {
    a.Brincos += 1;
    a.EnSuelo = false;
    a.VelocidadY = -5.0;
    AlAire(a);
  } else {
    a.Fotograma = 2;
  }
}

void DibujarAmigos(TSprite* sprite) {
  if (!sprite) return;
  for (int i = 1; i <= kNumAmigos; ++i) {
    sprite->X = static_cast<int>(Amigos[i].X);
    sprite->Y = static_cast<int>(Amigos[i].Y);
    sprite->FrameX = Amigos[i].Fotograma;
    sprite->FrameY = Amigos[i].Fila;
    sprite->Dibujar();
  }
}

TSprite* CargarSpriteAmigos(TArchivo& archivo) {
  return CargarSpriteJuego(archivo, "tobolinoes_mini.png");
}
