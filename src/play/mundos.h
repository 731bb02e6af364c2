// PROVISIONAL (replaced by the worlds module): the play pictures.
#pragma once

class TSprite;

extern TSprite *SpriteFondo, *SpritePiezas, *SpriteTobolinoesMini, *SpritePausa, *SpriteNumeros,
    *SpriteSimbolos, *SpriteHumo, *SpriteEstrella, *SpriteLlave, *SpriteAyuda,
    *SpritePlataformas, *SpriteObjetos, *SpriteEscudo, *SpriteCoco;

void CargarGraficosJuego();
void LiberarGraficosJuego();
void LiberarMundoCargado();
void LiberarMundo(int mundo);
void CargarMusicaMundo();
