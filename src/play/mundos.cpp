// PROVISIONAL (replaced by the worlds module).
#include "play/mundos.h"

TSprite *SpriteFondo, *SpritePiezas, *SpriteTobolinoesMini, *SpritePausa, *SpriteNumeros,
    *SpriteSimbolos, *SpriteHumo, *SpriteEstrella, *SpriteLlave, *SpriteAyuda,
    *SpritePlataformas, *SpriteObjetos, *SpriteEscudo, *SpriteCoco;
TSprite *SpriteRatonMarron, *SpriteAvispaAmarilla, *SpriteAvispaRoja, *SpriteTortuga,
    *SpritePajaroVioleta, *SpritePajaroBlanco, *SpritePeluso, *SpriteMariposaVerde,
    *SpriteMariposaNaranja, *SpriteSerpiente, *SpriteRana, *SpriteErizo, *SpriteGusano, *SpriteBuho,
    *SpriteRatonBlanco, *SpriteMurcielago, *SpriteFantasma, *SpriteGrumbolt;

void CargarGraficosJuego() {}
void LiberarGraficosJuego() {}
void LiberarMundoCargado() {}
void LiberarMundo(int) {}
void CargarMusicaMundo() {}
