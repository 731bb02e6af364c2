/*
 * Shows three on/off tiles in one column and switches the matching picture setting when the
 * pointer's button goes down inside a tile. Loading builds the tiles' sprite from its sheet and
 * resets the held-button state. The click handler keeps the button state between calls, so a press
 * counts once. Drawing takes each tile's column from its index and its row from whether the
 * setting is on. Of the three switches, only scaling also acts on the video at once.
 */
#include "app/opciones_imagen.h"

#include "catalogo/hojas.h"
#include "engine/archivos.h"
#include "engine/plataforma.h"
#include "engine/sprite.h"
#include "engine/video.h"
#include "nivel/ajustes_imagen.h"
#include "screens/botones.h"

namespace {
constexpr THoja kHoja = Hoja("ajustes_imagen.png");
constexpr int kX = 284;                 // the column between the boxes
constexpr int kY[3] = {226, 306, 386};  // scaling, smooth motion, timer
TSprite* baldosas = nullptr;
bool botonAntes = true;  // a click still held from the screen before is no press here

bool Encendida(int i) {
  switch (i) {
    case 0:
      return AjustesImagen.Escalado == TEscalado::Enteros;
    case 1:
      return AjustesImagen.MovimientoSuave;
    default:
      return AjustesImagen.Cronometro;
  }
}

// Scaling flips between Enteros and Ajustar; any value other than Enteros becomes Enteros.
void Cambiar(int i) {
  switch (i) {
    case 0:
      AjustesImagen.Escalado =
          AjustesImagen.Escalado == TEscalado::Enteros ? TEscalado::Ajustar : TEscalado::Enteros;
      FijarEscalaEntera(AjustesImagen.Escalado == TEscalado::Enteros);
      break;
    case 1:
      AjustesImagen.MovimientoSuave = !AjustesImagen.MovimientoSuave;
      break;
    default:
      AjustesImagen.Cronometro = !AjustesImagen.Cronometro;
  }
}
}  // namespace

void CargarOpcionesImagen(TArchivo& archivo) {
  Liberar(baldosas);
  // Set again on every load, not only at start, so reopening the screen with the button down still
  // counts as no press.
  botonAntes = true;
  baldosas = new TSprite("AjustesImagen", true, kHoja.Ancho, kHoja.Alto, kHoja.AnchoFrame,
                         kHoja.AltoFrame);
  CargarImagen(archivo, std::string(kHoja.Miembro), baldosas, true, kHoja.AnchoFrame,
               kHoja.AltoFrame);
  baldosas->AgregarTextura(0, 0, 256, 256, 0, 0, kHoja.Ancho, kHoja.Alto);
  baldosas->LiberarImagen();
}

void LiberarOpcionesImagen() {
  Liberar(baldosas);
}

bool ClickOpcionesImagen(int x, int y, bool boton) {
  // Only a change from up to down counts: a button held across three calls gives true, then false,
  // false.
  const bool pulsado = boton && !botonAntes;
  botonAntes = boton;
  if (!pulsado) return false;
  for (int i = 0; i < 3; ++i) {
    if (!Dentro(x, y, kX, kY[i], kX + kHoja.AnchoFrame, kY[i] + kHoja.AltoFrame)) continue;
    TicksClick = Ticks();
    SonidoClick();
    Cambiar(i);
    return true;
  }
  return false;
}

void DibujarOpcionesImagen() {
  if (!baldosas) return;
  for (int i = 0; i < 3; ++i) {
    // The sheet is 216 x 144 in 72 x 72 frames: three columns, one per tile, and two rows, with
    // row 0 for off and row 1 for on.
    baldosas->FrameX = i;
    baldosas->FrameY = Encendida(i) ? 1 : 0;
    baldosas->X = kX;
    baldosas->Y = kY[i];
    baldosas->Dibujar();
  }
}
