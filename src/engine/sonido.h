// The sound manager over SDL2_mixer: 50 effect slots and 50 music slots, volumes, fades. Alive
// from start-up to shutdown; with no audio device it is inactive and every call does nothing.
// Owns the slots, VolumenMusica and VolumenEfectos, and a record of what it did (for tests).
#pragma once

#include <string>
#include <vector>

struct SDL_RWops;
struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

constexpr int kRanurasSonido = 50;

class TSonido {
 public:
  TSonido() = default;
  ~TSonido();
  TSonido(const TSonido&) = delete;
  TSonido& operator=(const TSonido&) = delete;
  Mix_Chunk* Efecto = nullptr;  // none when the WAV could not be decoded
};

class TMusica {
 public:
  TMusica() = default;
  ~TMusica();  // waits for a fade-out of this piece to end (mixer behaviour)
  TMusica(const TMusica&) = delete;
  TMusica& operator=(const TMusica&) = delete;
  Mix_Music* Musica = nullptr;  // none when the file could not be loaded
  std::string Fichero;          // full path as the game names it (backslashes)
};

class TControlSonido {
 public:
  TControlSonido();  // opens the audio device; without one, says so and stays inactive
  ~TControlSonido();
  TControlSonido(const TControlSonido&) = delete;
  TControlSonido& operator=(const TControlSonido&) = delete;

  // ruta: RutaEjecutable + "msc\\name.dat"; the mixer recognises the format by content.
  // A file that cannot be loaded: message with the path, then Salir.
  void CargarMusica(int ranura, const std::string& ruta);
  // Decodes the WAV in `lector` (always closed); nombre: the archive member, for the record.
  void AsignarEfecto(SDL_RWops* lector, int ranura, const std::string& nombre);
  void TocarMusica(int ranura);  // loops forever
  void TocarEfecto(int ranura);  // once, on the first free channel
  void LiberarMusicas();
  void LiberarEfectos();
  void LiberarTodo();  // music slots first, then effect slots
  // The settings' volume 0..8 to mixer volumes: music volumen*128/9, effects 30 more, at most 128.
  void AplicarVolumen(int volumen);
  // The same with the effects on a setting of their own: efectos*128/9 + 30, at most 128.
  void AplicarVolumenes(int musica, int efectos);

  // The direct mixer calls the screens make.
  void FundirMusica(int ms);              // fade the music out
  void FundirEfectos(int ms);             // fade every effect channel out
  void EntrarMusica(int ranura, int ms);  // fade a slot in, looping forever
  void PausarMusica();
  void ReanudarMusica();
  // Music and every effect channel held (the window lost the focus) and let go again.
  void PausarTodo();
  void ReanudarTodo();

  bool Activo = false;
  bool TodoPausado = false;
  TSonido* Efectos[kRanurasSonido + 1] = {};  // 1..50
  TMusica* Musicas[kRanurasSonido + 1] = {};  // 1..50
};

extern TControlSonido* Sonido;
extern int VolumenMusica;   // 0..128
extern int VolumenEfectos;  // 0..128

// What the manager did while active, so that tests can hear without speakers. Slot names are
// those of the occupied slots (member name of an effect, game path of a music, "" when empty);
// Eventos lists each operation that took effect, in order: "efecto 12 click.wav",
// "musica 1 msc\\presentacion.dat", "tocar-efecto 12", "tocar-musica 1", "entrar-musica 1 1000",
// "fundir-musica 500", "fundir-efectos 500", "pausar-musica", "reanudar-musica", "pausar-todo",
// "reanudar-todo", "liberar-musicas", "liberar-efectos".
struct TRegistroSonido {
  std::string Efectos[kRanurasSonido + 1];
  std::string Musicas[kRanurasSonido + 1];
  std::vector<std::string> Eventos;
};
const TRegistroSonido& RegistroSonido();
void BorrarRegistroSonido();
