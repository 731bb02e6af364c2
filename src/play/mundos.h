// PROVISIONAL (replaced by the worlds module): the play pictures.
#pragma once

class TSprite;

// Globals defined and filled in mundos.cpp: the world's background and tiles, the shared play
// graphics and the coconut.
extern TSprite *SpriteFondo, *SpritePiezas, *SpriteTobolinoesMini, *SpritePausa, *SpriteNumeros,
    *SpriteSimbolos, *SpriteHumo, *SpriteEstrella, *SpriteLlave, *SpriteAyuda,
    *SpritePlataformas, *SpriteObjetos, *SpriteEscudo, *SpriteCoco;
// Enemy sprites, each set when its species loads.
extern TSprite *SpriteRatonMarron, *SpriteAvispaAmarilla, *SpriteAvispaRoja, *SpriteTortuga,
    *SpritePajaroVioleta, *SpritePajaroBlanco, *SpritePeluso, *SpriteMariposaVerde,
    *SpriteMariposaNaranja, *SpriteSerpiente, *SpriteRana, *SpriteErizo, *SpriteGusano, *SpriteBuho,
    *SpriteRatonBlanco, *SpriteMurcielago, *SpriteFantasma, *SpriteGrumbolt;

// Both the loading and the freeing cover the heroine's sprite too, through SpriteHeroina.
void CargarGraficosJuego();
void LiberarGraficosJuego();
void LiberarMundoCargado();
void LiberarMundo(int mundo);
void CargarMusicaMundo();
