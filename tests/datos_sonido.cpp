// The built sound data as the game reads it: every effect member of every sound archive through
// the archive reader and the mixer, every music file through the mixer's music loader.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/simulacion.h"
#include "engine/archivos.h"
#include "engine/plataforma.h"
#include "engine/video.h"

namespace {
struct TArchivoSonidos {
  const char* ruta;
  std::vector<std::string> miembros;
};

// Which effect lives in which archive, as the screens load them.
const TArchivoSonidos kArchivos[] = {
    {"msc\\sonidos.dat",
     {"salto.wav", "suelo_hierba.wav", "cogerllave.wav", "abrircerradura.wav", "ayuda.wav",
      "cogerfresa.wav", "estrellas.wav", "vidaextra.wav", "muerto.wav", "suelo_solido.wav",
      "suelo_arena.wav", "nenes2.wav", "boing.wav", "pausa.wav"}},
    {"msc\\sonidospresen.dat", {"click.wav", "vidaextra.wav"}},
    {"msc\\sonidosmapa.dat", {"click.wav"}},
    {"msc\\sonidosintro.dat", {"grumbolt_riendo.wav", "capturar.wav"}},
    {"msc\\sonidoslucha.dat", {"golpe.wav", "muere_grumbolt.wav", "capturar.wav", "pausa.wav"}},
};

struct TPiezaEsperada {
  const char* ruta;
  double minimo, maximo;  // seconds
};

// Looping pieces last 45 to 120 s. The intro's first part must outlast the 13.5 s at which the
// second takes over, and the second the rest of the 23 s scene; game over and the door tune
// need only cover their scenes.
const TPiezaEsperada kMusica[] = {
    {"msc\\presentacion.dat", 45, 120},  {"msc\\mapa.dat", 45, 120},
    {"msc\\tobolinoa.dat", 45, 120},     {"msc\\marino.dat", 45, 120},
    {"msc\\fresinata.dat", 45, 120},     {"msc\\perenne.dat", 45, 120},
    {"msc\\cavernicola.dat", 45, 120},   {"msc\\grumbolt.dat", 45, 120},
    {"msc\\luchagrumbolt.dat", 45, 120}, {"msc\\final.dat", 45, 120},
    {"msc\\gameover.dat", 6, 12},        {"msc\\puerta.dat", 3.5, 8},
    {"msc\\intro.dat", 13.6, 20},        {"msc\\intro2.dat", 9.5, 15},
};

class DatosSonido : public ::testing::Test {
 protected:
  void SetUp() override {
    RutaEjecutable = CarpetaJuegoPruebas();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 1024), 0) << Mix_GetError();
  }
  void TearDown() override {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};
}  // namespace

TEST_F(DatosSonido, EveryEffectIsAShortCleanNormalisedWavThatTheMixerPlays) {
  for (const TArchivoSonidos& a : kArchivos) {
    std::unique_ptr<TArchivo> archivo = AbrirArchivo(a.ruta);
    ASSERT_TRUE(archivo) << a.ruta;
    for (const std::string& miembro : a.miembros) {
      SCOPED_TRACE(std::string(a.ruta) + " " + miembro);
      const std::vector<std::uint8_t> wav = ExtraerFichero(*archivo, miembro).Datos;
      ASSERT_GT(wav.size(), 44u);

      SDL_AudioSpec formato;
      Uint8* datos = nullptr;
      Uint32 bytes = 0;
      ASSERT_TRUE(SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1,
                                 &formato, &datos, &bytes))
          << SDL_GetError();
      std::vector<std::int16_t> muestras(bytes / 2);
      std::memcpy(muestras.data(), datos, muestras.size() * 2);
      SDL_FreeWAV(datos);
      EXPECT_EQ(formato.freq, 22050);
      EXPECT_EQ(formato.format, AUDIO_S16LSB);
      ASSERT_TRUE(formato.channels == 1 || formato.channels == 2);

      // Short; the villain's laugh and the friends' voices are the longest.
      const double segundos = double(muestras.size()) / formato.channels / 22050.0;
      EXPECT_GT(segundos, 0.01);
      EXPECT_LE(segundos, 2.0);
      // Peaks normalised, never clipped.
      int pico = 0;
      for (const std::int16_t m : muestras) pico = std::max(pico, std::abs(int(m)));
      EXPECT_GE(pico, 32767 / 2);
      EXPECT_LT(pico, 32000);
      // No click where the mixer starts or stops it.
      for (int c = 0; c < formato.channels; ++c) {
        EXPECT_LE(std::abs(int(muestras[c])), 64);
        EXPECT_LE(std::abs(int(muestras[muestras.size() - formato.channels + c])), 64);
      }

      Mix_Chunk* trozo =
          Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
      ASSERT_NE(trozo, nullptr) << Mix_GetError();
      EXPECT_GT(trozo->alen, 0u);
      Mix_FreeChunk(trozo);
    }
  }
}

TEST_F(DatosSonido, EveryMusicFileStreamsAsOggVorbisOfItsSceneLength) {
  for (const TPiezaEsperada& p : kMusica) {
    SCOPED_TRACE(p.ruta);
    Mix_Music* musica = Mix_LoadMUS(RutaSistema(RutaEjecutable + p.ruta).c_str());
    ASSERT_NE(musica, nullptr) << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(musica), MUS_OGG);
    const double segundos = Mix_MusicDuration(musica);
    EXPECT_GE(segundos, p.minimo);
    EXPECT_LE(segundos, p.maximo);
    Mix_FreeMusic(musica);
  }
}
