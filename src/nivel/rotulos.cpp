/*
 * Draws short texts in the records' sprite font and the records panel. Each character maps through
 * Signo to a sheet frame and an advance, so AnchoRotulo measures exactly what DibujarRotulo lays
 * out; the panel drawing reads Plusmarcas and stacks a level panel over a whole-game panel.
 * CargarRotulos must run before letters can show; without the sprites the drawing calls still
 * return widths but draw nothing.
 */
#include "nivel/rotulos.h"

#include "catalogo/hojas.h"
#include "engine/archivos.h"
#include "engine/sprite.h"
#include "nivel/plusmarcas.h"

TSprite* LetrasPlusmarca = nullptr;
TSprite* PanelPlusmarca = nullptr;

namespace {
constexpr THoja kLetras = Hoja("plusmarcas.png");
constexpr THoja kPanel = Hoja("panel_plusmarcas.png");
constexpr int kMargen = 10;  // pixels from the panel's edge to the letters
constexpr int kFila2 = 31;   // pixels from the panel's top to the second row

// Frame of the sheet and the advance in pixels; frame -1 draws nothing.
struct TSigno {
  int Frame, Avance;
};

// Digits take frames 0-9 at 13 pixels, punctuation 7 or 11, icons 26; anything else is a 10-pixel
// gap with no frame.
TSigno Signo(char c) {
  if (c >= '0' && c <= '9') return {c - '0', 13};
  switch (c) {
    case ':':
      return {10, 7};
    case '.':
      return {11, 7};
    case '/':
      return {12, 11};
    case '-':
      return {13, 11};
    case kSignoReloj:
      return {14, 26};
    case kSignoFresa:
      return {15, 26};
    case kSignoVisto:
      return {16, 26};
    case kSignoCorona:
      return {17, 26};
    default:
      return {-1, 10};
  }
}

void DibujarFondo(TSprite* panel, int x, int y) {
  if (!panel) return;
  panel->X = x;
  panel->Y = y;
  panel->Dibujar();
}
}  // namespace

void CargarRotulos(TArchivo& archivo) {
  // Freeing first means a second load replaces the sprites already held.
  LiberarRotulos();
  LetrasPlusmarca = new TSprite("Plusmarcas", true, kLetras.Ancho, kLetras.Alto, kLetras.AnchoFrame,
                                kLetras.AltoFrame);
  PanelPlusmarca = new TSprite("PanelPlusmarcas", false, kPanel.Ancho, kPanel.Alto, 0, 0);
  CargarImagen(archivo, std::string(kLetras.Miembro), LetrasPlusmarca, true, kLetras.AnchoFrame,
               kLetras.AltoFrame);
  // Each texture is made from the picture just loaded, before LiberarImagen releases that picture.
  LetrasPlusmarca->AgregarTextura(0, 0, 512, 32, 0, 0, kLetras.Ancho, kLetras.Alto);
  LetrasPlusmarca->LiberarImagen();
  CargarImagen(archivo, std::string(kPanel.Miembro), PanelPlusmarca, false, 0, 0);
  PanelPlusmarca->AgregarTextura(0, 0, 256, 64, 0, 0, kPanel.Ancho, kPanel.Alto);
  PanelPlusmarca->LiberarImagen();
}

void LiberarRotulos() {
  Liberar(LetrasPlusmarca);
  Liberar(PanelPlusmarca);
}

int AnchoRotulo(const std::string& texto) {
  int ancho = 0;
  // Example: "R12" measures 26 + 13 + 13 = 52 pixels.
  for (const char c : texto) ancho += Signo(c).Avance;
  return ancho;
}

int DibujarRotulo(int x, int y, const std::string& texto) {
  TSprite* letras = LetrasPlusmarca;
  int ancho = 0;
  for (const char c : texto) {
    const TSigno s = Signo(c);
    if (letras && s.Frame >= 0) {
      letras->FrameX = s.Frame;
      // Narrow signs sit in the middle of their wide cell.
      letras->X = x + ancho + (s.Avance - kLetras.AnchoFrame) / 2;
      letras->Y = y;
      letras->Dibujar();
    }
    ancho += s.Avance;
  }
  return ancho;
}

int AnchoPanelPlusmarca() {
  return kPanel.Ancho;
}

int AltoPanelPlusmarca() {
  return kPanel.Alto;
}

void DibujarPanelPlusmarca(int x, int y, int fase, bool juego) {
  TSprite* panel = PanelPlusmarca;
  if (fase >= 1 && fase <= kFasesPlusmarcas && Plusmarcas.Fases[fase].Ganada()) {
    const TPlusmarcaFase& m = Plusmarcas.Fases[fase];
    DibujarFondo(panel, x, y);
    // The first row, 6 pixels down, holds the clock and the best time; the second, at kFila2, the
    // strawberries taken over the level's total, such as "F7/10".
    DibujarRotulo(x + kMargen, y + 6, kSignoReloj + TextoTiempo(m.Tiempo));
    DibujarRotulo(x + kMargen, y + kFila2,
                  kSignoFresa + std::to_string(m.Fresas) + "/" + std::to_string(m.TotalFresas));
    // The mark is right-aligned: its 26-pixel advance ends kMargen from the panel's right edge.
    if (m.SinMuertes) DibujarRotulo(x + kPanel.Ancho - kMargen - 26, y + kFila2, {kSignoVisto});
    y += kPanel.Alto + 4;
  }
  // The game panel goes 4 pixels below the level panel when that one was drawn, else at the given
  // y.
  if (juego && Plusmarcas.TiempoJuego > 0) {
    DibujarFondo(panel, x, y);
    DibujarRotulo(x + kMargen, y + 19, kSignoCorona + TextoTiempo(Plusmarcas.TiempoJuego));
  }
}
