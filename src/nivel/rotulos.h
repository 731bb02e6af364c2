// The records written in small letters: a level's best time, strawberries and no-death mark on
// their panel, the whole game's time, and the visit's running time. Owns the two sprites, the
// letters and the panel: the world map loads them from its archive, the play screen from its own
// (with its shared sprites), and each frees them when it unloads.
#pragma once

#include <cstdint>
#include <string>

class TSprite;
class TArchivo;

extern TSprite* LetrasPlusmarca;
extern TSprite* PanelPlusmarca;
// Frees any held before loading.
void CargarRotulos(TArchivo& archivo);
void LiberarRotulos();

// Signs beyond "0-9 : . / -": the icons of the letters' sheet.
inline constexpr char kSignoReloj = 'R', kSignoFresa = 'F', kSignoVisto = 'V', kSignoCorona = 'C';

// Draws `texto` from (x, y), left to right; unknown signs leave a space. Returns the width.
int DibujarRotulo(int x, int y, const std::string& texto);
int AnchoRotulo(const std::string& texto);

// The panel of level `fase` with its record, its top-left at (x, y); nothing when the level has
// no record. With `juego`, a second panel below it holds the whole game's time, when there is one.
void DibujarPanelPlusmarca(int x, int y, int fase, bool juego);
// The panel's size.
int AnchoPanelPlusmarca();
int AltoPanelPlusmarca();
