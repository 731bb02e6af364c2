// The options screen: volume, full screen or window, and language, set with the mouse; the
// settings file is written when the player leaves with the back button or Escape, and at once
// when F11 or Alt+Enter switches full screen on any screen. The screen has no update:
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
// F11 and Alt+Enter: window or full screen, kept in the settings file at once.
void AlternarPantallaCompleta();
