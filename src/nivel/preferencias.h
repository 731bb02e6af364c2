// Comfort settings beyond the classic three, in the settings file's "PREFERENCIAS" section: the
// pause when the window loses the focus, the effects volume (the classic VOLUMEN is the music's,
// and stands for both in a file without this one), and the assists. Owns Preferencias, alive for
// the whole run; a file without the section gives the classic game, but for the focus pause, which
// is on.
#pragma once

#include <string>

struct TPreferencias {
  bool PausaSinFoco = true;  // a level pauses when the window loses the focus
  int VolumenSonidos = 5;    // effects, 0..8 like Volumen (the music's)
  int Velocidad = 100;       // game speed in percent: 100, 80 or 60
  bool VidasInfinitas = false;
};

extern TPreferencias Preferencias;

inline constexpr int kVelocidades[] = {100, 80, 60};

// The section in a settings text; `volumen` (the classic VOLUMEN) stands for the effects volume
// when the file has none of its own. Bad values keep the defaults.
TPreferencias LeerPreferencias(const std::string& texto, int volumen);
std::string EscribirPreferencias(const std::string& texto, const TPreferencias& p);
// Writes the section at once, keeping the rest of the file.
void GuardarPreferencias();
