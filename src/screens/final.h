// The two-part ending: the friends and the heroine on the castle, then on the island, each with a
// banner that drops in. Owns the ending's sprites from CargarFinal to LiberarFinal and the banner.
#pragma once

extern double YCartel;          // banner top, pixels
extern double VelocidadCartel;  // pixels per frame
extern bool PoseFinal;

void IniciarFinal();
void IniciarFinal2();
void CargarFinal();
void LiberarFinal();
void ActualizarFinal();
void DibujarFinal();
void ActualizarFinal2();
void DibujarFinal2();
