// The intro cutscene before level 1: the friends bounce on the island, the villain flies in,
// laughs, captures them and leaves; the heroine arrives too late. Owns its four sprites from
// IniciarIntro to LiberarIntro and the villain's walk cycle (kept between intros); his walk frame
// is the boss's (IndiceVillano, actors/grumbolt.h).
#pragma once

extern int PasosVillano[9];  // 0..8
extern int ContadorVillano;  // 0..4

class TSprite;
extern TSprite* SpriteVillano;  // "SprGrumbolt": one texture per cell of his sheet
extern TSprite* SpriteIdea;     // "IdeaGrumbolt": its Visible says whether it is shown

void IniciarIntro();
void CargarIntro();
void CargarSonidosIntro();
void LiberarIntro();
void ActualizarIntro();
void DibujarIntro();
