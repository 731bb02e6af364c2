// The options screen's three picture settings, as tiles between its boxes: whole-multiple
// scaling, smooth motion and the on-screen timer. A click switches one at once; the settings are
// written with the others when the screen is left. Owns the tiles' sprite, alive while the
// options screen is loaded.
#pragma once

class TArchivo;

void CargarOpcionesImagen(TArchivo& archivo);
void LiberarOpcionesImagen();
// Called every frame with the pointer and its left button: a press on a tile switches its
// setting once, however long it is held. True when it switched one.
bool ClickOpcionesImagen(int x, int y, bool boton);
void DibujarOpcionesImagen();
