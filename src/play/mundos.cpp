// PROVISIONAL (replaced by the worlds module).
#include "play/mundos.h"

TSprite *SpriteFondo, *SpritePiezas, *SpriteTobolinoesMini, *SpritePausa, *SpriteNumeros,
    *SpriteSimbolos, *SpriteHumo, *SpriteEstrella, *SpriteLlave, *SpriteAyuda,
    *SpritePlataformas, *SpriteObjetos, *SpriteEscudo, *SpriteCoco;

void CargarGraficosJuego() {}
void LiberarGraficosJuego() {}
void LiberarMundoCargado() {}
void LiberarMundo(int) {}
void CargarMusicaMundo() {}
