// The sound manager over SDL2_mixer: 50 effect slots and 50 music slots, volumes, fades. Alive
// from start-up to shutdown; with no audio device it is inactive and every call does nothing.
#pragma once

#include <SDL_rwops.h>

#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

constexpr int kRanurasSonido = 50;

class TSonido {
 public:
  ~TSonido();
  Mix_Chunk* Efecto = nullptr;
};

class TMusica {
 public:
  ~TMusica();
  Mix_Music* Musica = nullptr;
  std::string Fichero;
};

class TControlSonido {
 public:
  TControlSonido();  // opens the audio device
  ~TControlSonido();
  TControlSonido(const TControlSonido&) = delete;
  TControlSonido& operator=(const TControlSonido&) = delete;

  void CargarMusica(int ranura, const std::string& ruta);
  void AsignarEfecto(SDL_RWops* lector, int ranura, const std::string& nombre);
  void TocarMusica(int ranura);
  void TocarEfecto(int ranura);
  void LiberarMusicas();
  void LiberarEfectos();
  void LiberarTodo();
  void AplicarVolumen();

  // The direct mixer calls the screens make.
  void FundirMusica(int ms);              // fade the music out
  void FundirEfectos(int ms);             // fade every effect channel out
  void EntrarMusica(int ranura, int ms);  // fade a slot in, looping forever
  void PausarMusica();
  void ReanudarMusica();

  bool Activo = false;
  TSonido* Efectos[kRanurasSonido + 1] = {};  // 1..50
  TMusica* Musicas[kRanurasSonido + 1] = {};  // 1..50
};

extern TControlSonido* Sonido;
extern int VolumenMusica;
extern int VolumenEfectos;
