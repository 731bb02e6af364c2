// The player's records: for each level the best time from the curtain's opening to the door
// (paused frames not counted), the most strawberries taken in one visit out of the level's total,
// and whether it was won without a death; the whole game's best time, from level 1 to the boss's
// fall. Owns Plusmarcas (read at start-up, alive for the whole run, written after each win to
// "plusmarcas.dat" beside the settings, atomically) and VisitaCronometrada (the visit being
// timed, reset by each fresh visit).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

inline constexpr int kFasesPlusmarcas = 30;

struct TPlusmarcaFase {
  std::uint32_t Tiempo = 0;  // ms; 0: never won
  int Fresas = 0;            // most in one won visit
  int TotalFresas = 0;       // the level's strawberries, as counted at that win
  bool SinMuertes = false;   // won at least once without a death
  bool Ganada() const { return Tiempo > 0; }
};

struct TPlusmarcas {
  TPlusmarcaFase Fases[kFasesPlusmarcas + 1];  // 1..30
  std::uint32_t TiempoJuego = 0;               // ms; 0: the game never finished in one go
  // The game under way: its play time so far and the levels it has won (bit n - 1 for level n).
  // A visit to level 1 starts it again.
  std::uint32_t TiempoEnCurso = 0;  // ms
  std::uint32_t FasesEnCurso = 0;
};
extern TPlusmarcas Plusmarcas;

// The visit being timed: frames of play (pauses, curtains and the door not counted),
// strawberries taken and deaths, from the fresh visit on.
struct TVisitaCronometrada {
  int Fase = 0;
  std::uint32_t Frames = 0;
  int Fresas = 0;
  int Muertes = 0;
  bool Terminada = false;  // the door or the boss's fall stopped the clock
};
extern TVisitaCronometrada VisitaCronometrada;

inline constexpr std::uint32_t kMsPorFrame = 20;

void EmpezarVisitaCronometrada(int fase);
// One frame of play that counts; `fresasNuevas` taken in it.
void ContarFrameVisita(int fresasNuevas);
void ContarMuerteVisita();
// The visit ends in a win; `fresasRestantes` still lie in the level. Updates the level's record,
// and at level 30 the whole game's, then writes the file. Returns whether a record improved.
bool GanarVisita(int fresasRestantes);
std::uint32_t TiempoVisita();  // ms

// Merges a won visit into `marca`; returns whether anything got better.
bool MejorarPlusmarca(TPlusmarcaFase& marca, std::uint32_t tiempo, int fresas, int total,
                      bool sinMuertes);

// The file's text, and back; a text that is not a whole, intact records file gives nothing.
std::string TextoPlusmarcas(const TPlusmarcas& p);
std::optional<TPlusmarcas> LeerTextoPlusmarcas(const std::string& texto);

// A damaged or missing file gives empty records.
void LeerPlusmarcas();
bool GuardarPlusmarcas();
inline constexpr const char* kFicheroPlusmarcas = "plusmarcas.dat";

// "1:05.40": minutes, seconds and hundredths; hours join the minutes ("75:00.00").
std::string TextoTiempo(std::uint32_t ms);
