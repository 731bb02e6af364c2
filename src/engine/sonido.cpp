#include "engine/sonido.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>

#include "engine/plataforma.h"
#include "engine/sprite.h"
#include "engine/video.h"

TControlSonido* Sonido = nullptr;
int VolumenMusica = 50;
int VolumenEfectos = 90;

namespace {
constexpr int kFrecuencia = 22050;  // Hz
constexpr int kCanales = 2;
constexpr int kBufferDefecto = 0;  // samples; 0 lets SDL pick its default

TRegistroSonido registro;

bool RanuraValida(int ranura) {
  return ranura >= 1 && ranura <= kRanurasSonido;
}

void Anotar(const std::string& evento) {
  registro.Eventos.push_back(evento);
}

// The game path of a music file, without the game folder, as tests name it.
std::string NombreMusica(const std::string& ruta) {
  if (!RutaEjecutable.empty() && ruta.rfind(RutaEjecutable, 0) == 0)
    return ruta.substr(RutaEjecutable.size());
  return ruta;
}
}  // namespace

const TRegistroSonido& RegistroSonido() {
  return registro;
}

void BorrarRegistroSonido() {
  registro = TRegistroSonido{};
}

TSonido::~TSonido() {
  if (Efecto) Mix_FreeChunk(Efecto);  // halts any channel still playing it
}

namespace {
// The mixer waits for a fading music to end before it frees it or plays another; a paused or
// stalled stream would never end the fade, so the wait is bounded to about a second here. On the
// virtual clock the game's time does not follow the mixer's: a headless run stops the fade at once.
void TerminarFundido() {
  if (RelojVirtual() && Mix_FadingMusic() == MIX_FADING_OUT) {
    Mix_HaltMusic();
    return;
  }
  for (int i = 0; i < 110 && Mix_FadingMusic() == MIX_FADING_OUT && !Mix_PausedMusic(); ++i)
    SDL_Delay(10);
  if (Mix_FadingMusic() == MIX_FADING_OUT) Mix_HaltMusic();
}
}  // namespace

TMusica::~TMusica() {
  if (!Musica) return;
  TerminarFundido();
  Mix_FreeMusic(Musica);
}

TControlSonido::TControlSonido() {
  Activo = true;
  const bool abierto = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                       Mix_OpenAudio(kFrecuencia, AUDIO_S16LSB, kCanales, kBufferDefecto) == 0;
  if (!abierto) {
    MostrarMensaje("Sound card not found.\n\nContinuing without sound.");
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    Activo = false;
    return;
  }
  VolumenMusica = 50;
  VolumenEfectos = 90;
}

TControlSonido::~TControlSonido() {
  LiberarTodo();
  if (!Activo) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void TControlSonido::CargarMusica(int ranura, const std::string& ruta) {
  if (!Activo || !RanuraValida(ranura)) return;
  Liberar(Musicas[ranura]);
  TMusica* musica = new TMusica();
  musica->Fichero = ruta;
  musica->Musica = Mix_LoadMUS(RutaSistema(ruta).c_str());
  Musicas[ranura] = musica;
  registro.Musicas[ranura] = NombreMusica(ruta);
  Anotar("musica " + std::to_string(ranura) + " " + NombreMusica(ruta));
  if (!musica->Musica) {
    MostrarMensaje("Error al cargar la musica: " + RutaSistema(ruta));
    Salir = SalirConError = true;
  }
  Mix_VolumeMusic(VolumenMusica);
}

void TControlSonido::AsignarEfecto(SDL_RWops* lector, int ranura, const std::string& nombre) {
  if (!Activo || !RanuraValida(ranura)) {
    if (lector) SDL_RWclose(lector);
    return;
  }
  Liberar(Efectos[ranura]);
  TSonido* sonido = new TSonido();
  sonido->Efecto = lector ? Mix_LoadWAV_RW(lector, 1) : nullptr;  // closes the stream
  Efectos[ranura] = sonido;
  registro.Efectos[ranura] = nombre;
  Anotar("efecto " + std::to_string(ranura) + " " + nombre);
  if (!sonido->Efecto) MostrarMensaje("Error al cargar el sonido comprimido.");
}

void TControlSonido::TocarMusica(int ranura) {
  if (!Activo || !RanuraValida(ranura) || !Musicas[ranura]) return;
  Anotar("tocar-musica " + std::to_string(ranura));
  if (!Musicas[ranura]->Musica) return;
  TerminarFundido();
  Mix_PlayMusic(Musicas[ranura]->Musica, -1);
}

void TControlSonido::TocarEfecto(int ranura) {
  if (!Activo || !RanuraValida(ranura) || !Efectos[ranura]) return;
  Anotar("tocar-efecto " + std::to_string(ranura));
  // With every channel busy the mixer refuses, and nothing is heard.
  if (Efectos[ranura]->Efecto) Mix_PlayChannel(-1, Efectos[ranura]->Efecto, 0);
}

void TControlSonido::LiberarMusicas() {
  if (!Activo) return;
  for (int i = 1; i <= kRanurasSonido; ++i) {
    Liberar(Musicas[i]);
    registro.Musicas[i].clear();
  }
  Anotar("liberar-musicas");
}

void TControlSonido::LiberarEfectos() {
  if (!Activo) return;
  for (int i = 1; i <= kRanurasSonido; ++i) {
    Liberar(Efectos[i]);
    registro.Efectos[i].clear();
  }
  Anotar("liberar-efectos");
}

void TControlSonido::LiberarTodo() {
  LiberarMusicas();
  LiberarEfectos();
}

namespace {
// Wide enough for any setting: a huge VOLUMEN caps at the mixer's top like any other above 8.
int Mezclador(int volumen) {
  return static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{volumen} * MIX_MAX_VOLUME / 9, 0, MIX_MAX_VOLUME));
}
}  // namespace

void TControlSonido::AplicarVolumen(int volumen) {
  AplicarVolumenes(volumen, volumen);
}

void TControlSonido::AplicarVolumenes(int musica, int efectos) {
  if (!Activo) return;
  VolumenMusica = Mezclador(musica);
  Mix_VolumeMusic(VolumenMusica);
  VolumenEfectos = std::min(Mezclador(efectos) + 30, MIX_MAX_VOLUME);
  Mix_Volume(-1, VolumenEfectos);
}

void TControlSonido::PausarTodo() {
  if (!Activo || TodoPausado) return;
  TodoPausado = true;
  Anotar("pausar-todo");
  Mix_PauseMusic();
  Mix_Pause(-1);
}

void TControlSonido::ReanudarTodo() {
  if (!Activo || !TodoPausado) return;
  TodoPausado = false;
  Anotar("reanudar-todo");
  Mix_ResumeMusic();
  Mix_Resume(-1);
}

void TControlSonido::FundirMusica(int ms) {
  if (!Activo) return;
  Anotar("fundir-musica " + std::to_string(ms));
  Mix_FadeOutMusic(ms);
}

void TControlSonido::FundirEfectos(int ms) {
  if (!Activo) return;
  Anotar("fundir-efectos " + std::to_string(ms));
  Mix_FadeOutChannel(-1, ms);
}

void TControlSonido::EntrarMusica(int ranura, int ms) {
  if (!Activo || !RanuraValida(ranura) || !Musicas[ranura]) return;
  Anotar("entrar-musica " + std::to_string(ranura) + " " + std::to_string(ms));
  if (!Musicas[ranura]->Musica) return;
  TerminarFundido();
  Mix_FadeInMusic(Musicas[ranura]->Musica, -1, ms);
}

void TControlSonido::PausarMusica() {
  if (!Activo) return;
  Anotar("pausar-musica");
  Mix_PauseMusic();
}

void TControlSonido::ReanudarMusica() {
  if (!Activo) return;
  Anotar("reanudar-musica");
  Mix_ResumeMusic();
}
