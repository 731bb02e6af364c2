// The six worlds' pictures, the pictures shared by every level, the level sound effects and the
// world music. Owns one reference per world sprite name (background, tile sheet, each creature
// species), shared by the worlds that use it, and the shared play sprites except the heroine's,
// which her object holds. World sprites live from CargarMundo to LiberarMundo, play sprites from
// CargarGraficosJuego to LiberarGraficosJuego; freeing clears each reference.
#pragma once

#include <span>
#include <string_view>

#include "catalogo/mundos.h"

class TArchivo;
class TSprite;

// World sprites.
extern TSprite* SpriteFondo;                  // "Fondo", 640 x 480
extern TSprite* SpritePiezas;                 // "Piezas": tile code n is frame row n
extern TSprite* SpriteEspecie[kNumEspecies];  // by species, named as the catalogue names them

// Shared play sprites, from "gfcs\juego.gfcs".
extern TSprite *SpriteTobolinoesMini, *SpritePausa, *SpriteNumeros, *SpriteSimbolos, *SpriteHumo,
    *SpriteEstrella, *SpriteLlave, *SpriteAyuda, *SpritePlataformas, *SpriteObjetos, *SpriteEscudo;

// The world whose pictures a level uses: 1-5 and 33 world 1, 6-10 world 2, ..., 26-32 world 6;
// 0 for any other number.
int MundoDeFase(int fase);
// The music file of the level chosen on the map (1-5 "msc\tobolinoa.dat", ..., 26-31
// "msc\grumbolt.dat"); nullptr for any other number.
const char* MusicaDeFase(int fase);
// The creature species a world loads, in loading order; empty outside 1..6.
std::span<const CodigoEspecie> EspeciesMundo(int mundo);
// Highest tile code that the world's tile sheet draws (its frame rows 1..n); 0 outside 1..6.
int PiezasMundo(int mundo);

void CargarMundo(int mundo);
// One species' pictures from another world's archive ("gfcs\\fresinata.gfcs"), beside the loaded
// world: fixtures that show every kind of creature. Free it with Liberar.
void CargarEspecieDe(const char* archivo, CodigoEspecie especie);
void LiberarMundo(int mundo);
// Frees the world of FaseCargada for levels 1..31; 32 and 33 free nothing (their screens do).
void LiberarMundoCargado();
void PrepararSpriteEnemigo(TSprite& sprite);
void CargarGraficosJuego();
void LiberarGraficosJuego();
// Where the play pictures keep the heroine's sprite: her object's Sprite field once she exists
// (she hands it in with AlojarSpriteHeroina, nullptr when she goes), a slot of its own before.
TSprite*& SpriteHeroina();
void AlojarSpriteHeroina(TSprite** ranura);
// A new sprite of one of the play pictures ("tobolino.png", "tobolinoes_mini.png"...) from an
// archive that also holds it (the intro's, the ending's), cut as the play pictures are.
TSprite* CargarSpriteJuego(TArchivo& archivo, std::string_view miembro);
// The 14 level effects from "msc\sonidos.dat", when sound is on.
void CargarSonidosFase();
// The music of the world of FaseActual into slot 1, then plays slot 1; nothing when sound is off.
void CargarMusicaMundo();
