// The options screen: volume, full screen or window, and language, set with the mouse; the
// settings file is written when the player leaves with the back button. The screen has no update:
// its drawing reads the mouse. Owns its six sprites (with the shared cursor), from
// IniciarOpciones to LiberarOpciones, rebuilt around a switch of video mode.
#pragma once

class TSprite;

extern TSprite* Opciones;      // background
extern TSprite* Seleccion;     // texture 1 the mark, texture 2 the hover highlight
extern TSprite* TituloIngles;  // "Options", over the background's title
extern TSprite* RadioButton;   // volume mark
extern TSprite* BotonVolver;   // back button

void IniciarOpciones();
void CargarOpciones();
void LiberarOpciones();
void DibujarOpciones();
