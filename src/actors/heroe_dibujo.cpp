// Drawing the heroine: her sheet with the walk bob, the idle blink, the dust puff, the bubble
// shield and the freeze countdown.
#include <cmath>
#include <cstdlib>

#include "actors/heroe.h"
#include "catalogo/numeros.h"
#include "engine/sprite.h"
#include "nivel/mundos.h"
#include "nivel/visita.h"

// The walk bob is applied only for the draw. E.g. IndicePaso 3 draws her 3 pixels higher.
void THeroe::Dibujar() {
  if (!Sprite) return;
  const int y = Redondear(Y);
  Sprite->X = Camara + XEntera;
  Sprite->Y = y + BalanceoPaso[IndicePaso];
  Sprite->Dibujar();
  if (Estado != HeroeCayendo && Estado != HeroeSubiendo && Estado != HeroeMuriendo &&
      Estado != HeroeConLlave)
    Parpadear();
  // Contact tests read her sprite's position without the walk bob.
  Sprite->Y = y;
  DibujarHumo();
  DibujarEscudo();
}

// Counts drawn frames on the ground. Frames 80–83 and 87–90 draw the row-2 picture for her facing
// over her, then restore the standing picture, and 90 restarts the cycle.
void THeroe::Parpadear() {
  if (Estado != HeroeEnSuelo || !Sprite) return;
  ++ContadorParpadeo;
  if ((ContadorParpadeo >= 80 && ContadorParpadeo <= 83) ||
      (ContadorParpadeo >= 87 && ContadorParpadeo <= 90)) {
    Sprite->FrameY = 2;
    Sprite->FrameX = Direccion == 1 ? 2 : 3;
    Sprite->Dibujar();
    Sprite->FrameX = 0;
    Sprite->FrameY = Direccion == 1 ? 0 : 1;
  }
  if (ContadorParpadeo == 90) ContadorParpadeo = 0;
}

// The dust puff starts at her sprite position and remembers the camera and her draw x at this
// moment.
void THeroe::IniciarHumo() {
  HumoActivo = true;
  if (SpriteHumo && Sprite) {
    SpriteHumo->X = Sprite->X;
    SpriteHumo->Y = Sprite->Y;
  }
  ContadorAnimacion = 0;
  HumoCamara = Camara;
  HumoX = XDibujo();
  Avisos.Orden.push_back({TAviso::Humo});
}

void THeroe::DibujarHumo() {
  if (!HumoActivo || !SpriteHumo) return;
  // The puff keeps its place in the level as the camera moves. E.g. HumoX 300, HumoCamara -100,
  // Camara -160 gives 300+100-160 = 240.
  SpriteHumo->X = HumoX + std::abs(HumoCamara) - std::abs(Camara);
  SpriteHumo->Dibujar();
  // The picture row advances every 5 draws through rows 0..3, so a puff lasts 20 frames, then it
  // resets to row 0 and stops.
  if (++ContadorAnimacion == 5) {
    ContadorAnimacion = 0;
    if (++SpriteHumo->FrameY > 3) {
      SpriteHumo->FrameY = 0;
      HumoActivo = false;
    }
  }
}

// A wearing-off shield counts TiempoEscudo down from the 100 set on a hit. ParpadeoEscudo cycles
// 0..10, and the shield shows only at values 0–6, which makes it flicker.
void THeroe::DibujarEscudo() {
  if (!Escudo || !Sprite) return;
  TSprite* escudo = SpriteEscudo;
  if (escudo) {
    escudo->X = Sprite->X;
    escudo->Y = Sprite->Y - 4;
  }
  bool visible = true;
  // Pause holds the wearing-off shield where it is.
  if (EscudoAcabando && EnPausa) {
    visible = ParpadeoEscudo < 7;
  } else if (EscudoAcabando) {
    if (--TiempoEscudo <= 0) Escudo = false;
    ++ParpadeoEscudo;
    visible = ParpadeoEscudo < 7;
    if (ParpadeoEscudo > 10) ParpadeoEscudo = 0;
  }
  if (visible && escudo) escudo->Dibujar();
}
