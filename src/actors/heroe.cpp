/*
 * Runs the heroine's frame. ActualizarFrame either plays one of the scripted animations (death,
 * door, key pose) or handles input, steps, crouching, rising, platforms or gravity and springs,
 * pickups, screen and enemy contacts, then the jump, and then advances enemies and platforms.
 * Horizontal steps test the tile grid ahead of her, then move one pixel at a time. Camera moves go
 * into Avisos as requests for the session; she never moves the camera herself. Construction passes
 * the address of her Sprite field to AlojarSpriteHeroina, and destruction frees the sprite and
 * then passes nullptr.
 */
#include "actors/heroe.h"

#include <cmath>

#include "actors/enemigos.h"
#include "actors/plataformas.h"
#include "catalogo/codigos.h"
#include "catalogo/numeros.h"
#include "catalogo/ranuras.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "nivel/controles.h"
#include "nivel/mundos.h"
#include "nivel/rejilla.h"
#include "nivel/visita.h"

THeroe* Heroe = nullptr;

namespace {
// Does nothing without a sound manager, so callers need not check Sonido.
void TocarEfecto(int ranura) {
  if (Sonido) Sonido->TocarEfecto(ranura);
}
}  // namespace

bool EntradaDerecha() {
  return AccionPulsada(AccionDerecha);
}
bool EntradaIzquierda() {
  return AccionPulsada(AccionIzquierda);
}
bool EntradaAgacharse() {
  return AccionPulsada(AccionAgacharse);
}
bool EntradaSalto() {
  return AccionPulsada(AccionSaltar);
}

THeroe::THeroe() {
  AlojarSpriteHeroina(&Sprite);
}

THeroe::~THeroe() {
  Liberar(Sprite);
  AlojarSpriteHeroina(nullptr);
}

// The step functions set SeHaMovido again; the test further down uses it to put her back in the
// standing picture.
void THeroe::ActualizarFrame() {
  SeHaMovido = false;
  // In these three states input, contacts, enemies and platforms are all skipped, so she can
  // neither move nor be hit while dying, at the door or holding up the key.
  if (Estado == HeroeMuriendo || Estado == HeroeEnPuerta || Estado == HeroeConLlave) {
    if (Estado == HeroeMuriendo)
      AnimarMuerte();
    else if (Estado == HeroeEnPuerta)
      AnimarPuerta();
    else
      MostrarLlave();
  } else {
    ControlDerecha();
    ControlIzquierda();
    Agacharse();
    Subir();
    // Gravity and springs run only when no platform holds her this frame.
    if (!SobrePlataformas()) {
      AplicarGravedad();
      ComprobarMuelles();
    }
    RecogerObjetos();
    CalcularPantalla();
    TocarEnemigos();
    // Jump only from the ground. Subir takes 0.35 off the starting 7.5 each frame, so with no
    // ceiling she rises for 22 frames and about 84 pixels.
    if (EntradaSalto() && Estado == HeroeEnSuelo) {
      VelocidadVertical = 7.5;
      Estado = HeroeSubiendo;
      if (Sprite) Sprite->FrameX = 0;
      IniciarHumo();
      TocarEfecto(kEfectoSalto);
    }
    if (!SeHaMovido && Estado != HeroeSubiendo && Estado != HeroeCayendo &&
        Estado != HeroeAgachada && Estado != HeroeEnPuerta && Sprite)
      Sprite->FrameX = 0;
    // A death earlier in this frame (tile, fall or enemy) freezes the enemies and platforms for
    // the frame.
    if (Estado != HeroeMuriendo) {
      ActualizarEnemigos();
      MoverPlataformas();
    }
  }
  // ComprobarMuelles uses XEntera and YEntera as scratch probe points, so they are rebuilt here
  // from the final position.
  XEntera = Redondear(X);
  YEntera = Redondear(Y);
}

void THeroe::ControlDerecha() {
  // Right edge: e.g. with 2 screens, 1280 pixels, she can step only while her rounded x is at most
  // 1219.
  if (EntradaDerecha() && Redondear(X) + 60 < NumPantallas * 640 && Estado != HeroeAgachada)
    PasoDerecha();
}

void THeroe::ControlIzquierda() {
  // The limit is tested before the 3-pixel step, so X can end slightly below -10.
  if (EntradaIzquierda() && X > -10.0 && Estado != HeroeAgachada) PasoIzquierda();
}

// Two probes on her right side, 30 and 49 pixels below her top. A wall at either one cancels the
// whole step.
void THeroe::PasoDerecha() {
  if (PiezaSolidaEn(Redondear(X) + 56, Redondear(Y) + 30) ||
      PiezaSolidaEn(Redondear(X) + 56, Redondear(Y) + 49))
    return;
  Velocidad = 3;
  Direccion = 1;
  if (Sprite) Sprite->FrameY = 0;
  // Of the three pixels, only the first two advance the walk animation, and none do while rising.
  for (int paso = 1; paso <= Velocidad; ++paso) {
    X += 1.0;
    if (paso <= 2 && Estado != HeroeSubiendo) AvanzarPaso();
  }
  SeHaMovido = true;
  if (Estado == HeroeSubiendo) PosturaAire();
  // The camera is asked to follow only once X+30 is past 320.
  if (X + 30 > 320) PedirDesplazamiento(Velocidad);
}

void THeroe::PasoIzquierda() {
  if (PiezaSolidaEn(Redondear(X) + 11, Redondear(Y) + 30) ||
      PiezaSolidaEn(Redondear(X) + 11, Redondear(Y) + 49))
    return;
  Velocidad = 3;
  Direccion = 0;
  if (Sprite) Sprite->FrameY = 1;
  for (int paso = 1; paso <= Velocidad; ++paso) {
    X -= 1.0;
    if (paso <= 2 && Estado != HeroeSubiendo) AvanzarPaso();
  }
  SeHaMovido = true;
  if (Estado == HeroeSubiendo) PosturaAire();
  // The camera goes back only while it hides the level's start, which the session checks.
  PedirDesplazamiento(-Velocidad);
}

// Every fifth call moves IndicePaso on through 1..8, wrapping 8 to 1. At two calls per step the
// picture changes about every 2.5 walking frames.
void THeroe::AvanzarPaso() {
  if (++ContadorPaso > 4) {
    ContadorPaso = 0;
    if (++IndicePaso > 8) IndicePaso = 1;
  }
  if (Sprite) Sprite->FrameX = FotogramasPaso[IndicePaso];
}

// Only from the ground or while already crouching. The crouch column follows the current facing
// row (row 0 gives column 0), and releasing maps it back.
void THeroe::Agacharse() {
  if (Estado != HeroeEnSuelo && Estado != HeroeAgachada) return;
  if (EntradaAgacharse()) {
    if (Estado == HeroeEnSuelo && Sprite) {
      Sprite->FrameX = Sprite->FrameY == 0 ? 0 : 1;
      Sprite->FrameY = 2;
    }
    Estado = HeroeAgachada;
  } else if (Estado == HeroeAgachada) {
    Estado = HeroeEnSuelo;
    if (Sprite) {
      if (Sprite->FrameY == 2 && Sprite->FrameX == 0) Sprite->FrameY = 0;
      if (Sprite->FrameY == 2 && Sprite->FrameX == 1) Sprite->FrameY = 1;
      Sprite->FrameX = 0;
    }
  }
}

// While either head probe, one pixel above her, is solid, she stays put but still loses speed. A
// ceiling therefore holds her under it until the rise runs out.
void THeroe::Subir() {
  if (Estado == HeroeSubiendo) {
    if (VelocidadVertical > 0) {
      if (!PiezaSolidaEn(Redondear(X) + 14, Redondear(Y) - 1) &&
          !PiezaSolidaEn(Redondear(X) + 53, Redondear(Y) - 1))
        Y -= VelocidadVertical;
      VelocidadVertical -= 0.35;
      PosturaAire();
    } else {
      // From here AplicarGravedad takes over, counting frames of fall from zero.
      Estado = HeroeCayendo;
      ContadorCaida = 0;
    }
  }
  // The pressed spring springs back after 10 frames.
  if (MuellePulsado && ++ContadorMuelle == 10 && MuellePantalla >= 1 &&
      MuellePantalla <= NumPantallas && MuelleColumna >= 1 && MuelleColumna <= 16 &&
      MuelleFila >= 1 && MuelleFila <= 12)
    Rejilla[MuellePantalla].CapaObjetos[MuelleColumna][MuelleFila] = kObjetoMuelle;
}

void THeroe::PosturaAire() {
  if (!Sprite) return;
  Sprite->FrameY = 3;
  Sprite->FrameX = Direccion == 1 ? 0 : 1;
}

// 1-based screen of her centre x. E.g. X=610 gives 640/640+1 = 2. The method is const but writes
// the global PantallaHeroina.
void THeroe::CalcularPantalla() const {
  PantallaHeroina = Redondear(X + 30) / 640 + 1;
}

int THeroe::XDibujo() const {
  return Sprite ? Sprite->X : XEntera + Camara;
}

void THeroe::PedirDesplazamiento(int pixeles) {
  Avisos.Orden.push_back({TAviso::Desplazar, pixeles});
}
