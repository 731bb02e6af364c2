/*
 * Shows the game-over picture with its music and goes back to the title after six seconds or a
 * confirm press. IniciarGameOver loads the sprite, sets the screen, starts the music and opens the
 * curtain. It then stamps the start tick that ActualizarGameOver measures against. Closing the
 * curtain carries the destination chosen there.
 */
#include "screens/gameover.h"

#include "catalogo/destinos.h"
#include "catalogo/ranuras.h"
#include "engine/archivos.h"
#include "engine/plataforma.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "engine/video.h"
#include "nivel/controles.h"
#include "nivel/telon.h"

std::uint32_t TicksGameOver = 0;

namespace {
TSprite* SpriteGameOver = nullptr;
constexpr std::uint32_t kDuracion = 6000;  // ms
}  // namespace

void IniciarGameOver() {
  CargarGameOver();
  PantallaActual = kPantallaGameOver;
  if (Sonido) {
    Sonido->CargarMusica(kMusicaPrincipal, RutaEjecutable + "msc\\gameover.dat");
    Sonido->TocarMusica(kMusicaPrincipal);
  }
  AbrirTelon();
  TicksGameOver = Ticks();
}

void CargarGameOver() {
  SpriteGameOver = new TSprite("GameOver", false, 640, 480, 0, 0);
  auto archivo = AbrirArchivo("gfcs\\gameover.gfcs");
  CargarImagen(*archivo, "gameover.png", SpriteGameOver, false, 0, 0);
  SpriteGameOver->Transparente = false;
  DividirFondo(*SpriteGameOver);
}

void LiberarGameOver() {
  Liberar(SpriteGameOver);
}

void ActualizarGameOver() {
  // The unsigned difference gives the elapsed ms. Started at 10000, at 16001 the difference is
  // 6001, which passes kDuracion.
  if (ConfirmarPulsado() || Ticks() - TicksGameOver > kDuracion) {
    Destino = kDestinoTituloDesdeGameOver;
    CerrarTelon(true);
  }
}

void DibujarGameOver() {
  if (SpriteGameOver) SpriteGameOver->Dibujar();
}
