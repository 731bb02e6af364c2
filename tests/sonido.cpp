/*
 * Tests the sound controller on SDL_mixer: how the volume setting maps to mixer levels, which
 * effect slots play, loading music from a path, running with no audio device, closing the curtain
 * with or without a fade, and the real loudness of the mixed output. Each test builds its own
 * TControlSonido and checks its slots, the global sound event record and the messages that would
 * have been shown. The fixture points RutaEjecutable at a fresh temporary folder and restores
 * Volumen and the exit flags afterwards, since all of them are globals that the tests change.
 */
#include "engine/sonido.h"
#include "catalogo/destinos.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/pantallas.h"
#include "engine/plataforma.h"
#include "engine/video.h"
#include "muestras.h"
#include "nivel/configuracion.h"
#include "temporal.h"

namespace fs = std::filesystem;

namespace {

void AsignarWav(TControlSonido& s, int ranura, const std::vector<std::uint8_t>& wav,
                const std::string& nombre = "tono.wav") {
  // SDL_RWFromConstMem reads the vector's bytes in place without copying them, so the vector must
  // still exist while the effect is decoded.
  s.AsignarEfecto(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), ranura, nombre);
}

// A game folder of its own for each test, removed afterwards.
class Sonidos : public ::testing::Test {
 protected:
  void SetUp() override {
    // Error messages are recorded instead of opening a window, so the tests can read them back
    // with MensajesMostrados.
    MensajesSinVentana(true);
    BorrarMensajesMostrados();
    BorrarRegistroSonido();
    RutaEjecutable = carpeta_.Ruta();
    Salir = false;
    volumen_ = Volumen;
  }
  void TearDown() override {
    Volumen = volumen_;
    Salir = SalirConError = false;
  }
  TCarpetaTemporal carpeta_;
  int volumen_ = 0;
};

}  // namespace

TEST_F(Sonidos, VolumeSettingGivesTheMixerPairs) {
  TControlSonido s;
  ASSERT_TRUE(s.Activo);
  const int pares[9][2] = {{0, 30},   {14, 44},  {28, 58},  {42, 72},  {56, 86},
                           {71, 101}, {85, 115}, {99, 128}, {113, 128}};
  // Music starts at 0 and climbs about 14 per step, and effects run 30 above it until the mixer's
  // cap of 128, so Volumen 8 gives 113 and 128. Channels 0 and 7 are both queried to check that
  // the effects level reaches beyond the first channel.
  for (int v = 0; v <= 8; ++v) {
    Volumen = v;
    s.AplicarVolumen(Volumen);
    EXPECT_EQ(VolumenMusica, pares[v][0]) << "Volumen " << v;
    EXPECT_EQ(VolumenEfectos, pares[v][1]) << "Volumen " << v;
    EXPECT_EQ(Mix_VolumeMusic(-1), pares[v][0]) << "Volumen " << v;
    EXPECT_EQ(Mix_Volume(0, -1), pares[v][1]) << "Volumen " << v;
    EXPECT_EQ(Mix_Volume(7, -1), pares[v][1]) << "Volumen " << v;
  }
  // Settings the options screen never gives: the mixer's range caps them, with no overflow.
  const int fuera[][3] = {{12, 128, 128}, {16777216, 128, 128}, {INT32_MAX, 128, 128},
                          {-1, 0, 30},    {-16777216, 0, 30},   {INT32_MIN, 0, 30}};
  // The cap applies to the mixer levels, not to the setting: 12 gives music 128 rather than 113,
  // and any negative value gives 0 and 30.
  for (const auto& f : fuera) {
    Volumen = f[0];
    s.AplicarVolumen(Volumen);
    EXPECT_EQ(VolumenMusica, f[1]) << "Volumen " << f[0];
    EXPECT_EQ(VolumenEfectos, f[2]) << "Volumen " << f[0];
  }
}

TEST_F(Sonidos, EffectPlaysOnlyFromAnOccupiedSlotInRange) {
  TControlSonido s;
  const auto wav = WavTono(300);
  AsignarWav(s, 3, wav, "salto.wav");
  AsignarWav(s, 50, wav, "pausa.wav");
  EXPECT_EQ(RegistroSonido().Efectos[3], "salto.wav");
  // Slot 4 is in range but empty; the other slots lie outside 1 to 50.
  for (int ranura : {-1, 0, 4, 51, 1000}) {
    s.TocarEfecto(ranura);
    s.TocarMusica(ranura);
    EXPECT_EQ(Mix_Playing(-1), 0) << ranura;
  }
  EXPECT_EQ(RegistroSonido().Eventos.size(), 2u) << "only the two loads";
  s.TocarEfecto(3);
  s.TocarEfecto(50);
  EXPECT_EQ(Mix_Playing(-1), 2) << "each on its own free channel";
  EXPECT_EQ(RegistroSonido().Eventos.back(), "tocar-efecto 50");
  EXPECT_TRUE(MensajesMostrados().empty());
}

TEST_F(Sonidos, UndecodableWavIsReportedAndItsSlotPlaysNothing) {
  TControlSonido s;
  const std::vector<std::uint8_t> basura = {'R', 'I', 'F', 'F', 1, 2, 3, 4, 'x', 'y'};
  AsignarWav(s, 12, basura, "click.wav");
  ASSERT_EQ(MensajesMostrados().size(), 1u);
  EXPECT_EQ(MensajesMostrados()[0], "Error al cargar el sonido comprimido.");
  // The slot object is still created, and only its decoded chunk is null. Unlike missing music,
  // this failure does not set Salir.
  ASSERT_NE(s.Efectos[12], nullptr);
  EXPECT_EQ(s.Efectos[12]->Efecto, nullptr);
  s.TocarEfecto(12);
  EXPECT_EQ(Mix_Playing(-1), 0);
  // A good effect replaces it in the same slot.
  AsignarWav(s, 12, WavTono(100), "click.wav");
  EXPECT_NE(s.Efectos[12]->Efecto, nullptr);
  EXPECT_FALSE(Salir);
}

TEST_F(Sonidos, MusicIsRecognisedByContentAndAMissingFileEndsTheGame) {
  TControlSonido s;
  EscribirFichero(carpeta_.Ruta(), "msc/presentacion.dat", WavTono(500));
  // Paths are given with backslashes, but the controller finds the file written above under
  // forward slashes. The file holds WAV data despite its .dat name.
  s.CargarMusica(1, RutaEjecutable + "msc\\presentacion.dat");
  ASSERT_NE(s.Musicas[1], nullptr);
  EXPECT_NE(s.Musicas[1]->Musica, nullptr);
  EXPECT_EQ(s.Musicas[1]->Fichero, RutaEjecutable + "msc\\presentacion.dat");
  EXPECT_EQ(RegistroSonido().Musicas[1], "msc\\presentacion.dat");
  s.TocarMusica(1);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_FALSE(Salir);
  EXPECT_TRUE(MensajesMostrados().empty());

  s.CargarMusica(2, RutaEjecutable + "msc\\mapa.dat");
  ASSERT_EQ(MensajesMostrados().size(), 1u);
  EXPECT_EQ(MensajesMostrados()[0],
            "Error al cargar la musica: " + RutaEjecutable + "msc/mapa.dat");
  EXPECT_TRUE(Salir);
  EXPECT_TRUE(SalirConError) << "a failure, not a quit: the exit status says so";
  s.TocarMusica(2);  // nothing to play, and no crash
  EXPECT_EQ(Mix_PlayingMusic(), 1) << "the first piece keeps playing";
}

TEST_F(Sonidos, NoAudioDeviceSaysSoOnceAndEveryCallDoesNothing) {
  // TEntorno sets the environment variable for its scope. An unknown driver name makes audio
  // start-up fail.
  TEntorno nada("SDL_AUDIODRIVER", "ninguno");
  TControlSonido s;
  EXPECT_FALSE(s.Activo);
  ASSERT_EQ(MensajesMostrados().size(), 1u);
  EXPECT_EQ(MensajesMostrados()[0], "Sound card not found.\n\nContinuing without sound.");
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the audio is closed";

  Volumen = 0;
  VolumenMusica = 50;
  // With no device, AplicarVolumen leaves the globals untouched; otherwise Volumen 0 would have
  // set VolumenMusica to 0.
  s.AplicarVolumen(Volumen);
  EXPECT_EQ(VolumenMusica, 50);
  s.CargarMusica(1, RutaEjecutable + "msc\\presentacion.dat");  // absent, but never opened
  AsignarWav(s, 1, WavTono(50));
  s.TocarMusica(1);
  s.TocarEfecto(1);
  s.EntrarMusica(1, 1000);
  s.FundirMusica(500);
  s.FundirEfectos(500);
  s.PausarMusica();
  s.ReanudarMusica();
  s.LiberarTodo();
  EXPECT_EQ(s.Musicas[1], nullptr);
  EXPECT_EQ(s.Efectos[1], nullptr);
  EXPECT_FALSE(Salir);
  EXPECT_EQ(MensajesMostrados().size(), 1u);
  // None of the calls reach the event record, and the missing music file is never reported.
  EXPECT_TRUE(RegistroSonido().Eventos.empty());
}

TEST_F(Sonidos, CurtainWithFadeEmptiesEverySlotAndWithoutKeepsThem) {
  EscribirFichero(carpeta_.Ruta(), "msc/presentacion.dat", WavTono(2000));
  const auto wav = WavTono(100);
  for (const bool fundido : {false, true}) {
    TControlSonido s;
    // CerrarTelon reaches the controller through the global Sonido, which is cleared again before
    // s leaves scope at the end of each pass.
    Sonido = &s;
    BorrarRegistroSonido();
    s.CargarMusica(1, RutaEjecutable + "msc\\presentacion.dat");
    s.TocarMusica(1);
    AsignarWav(s, 12, wav, "click.wav");
    AsignarWav(s, 8, wav, "vidaextra.wav");
    Destino = kDestinoOpciones;
    CerrarTelon(fundido);
    Cerrando = false;
    Sonido = nullptr;
    const auto& ev = RegistroSonido().Eventos;
    if (fundido) {
      const std::vector<std::string> esperados = {"fundir-musica 500", "fundir-efectos 500",
                                                  "liberar-musicas", "liberar-efectos"};
      // Only the last four events are compared, because the loads before them also appear in the
      // record.
      EXPECT_EQ(std::vector<std::string>(ev.end() - 4, ev.end()), esperados);
      EXPECT_EQ(s.Musicas[1], nullptr);
      EXPECT_EQ(s.Efectos[12], nullptr);
      EXPECT_EQ(Mix_PlayingMusic(), 0);
    } else {
      EXPECT_EQ(ev.back(), "efecto 8 vidaextra.wav") << "no sound call";
      EXPECT_NE(s.Musicas[1], nullptr);
      EXPECT_NE(s.Efectos[12], nullptr);
      EXPECT_EQ(Mix_PlayingMusic(), 1);
    }
  }
}

// The mixed output of SDL's disk driver: what a speaker would have played.
namespace {
struct TEscena {
  int Volumen;
  bool Musica, Efecto;
};

// RMS of the loudest 1024-frame window of what the mixer wrote while the scene played.
double Sonoridad(const fs::path& carpeta, const TEscena& e) {
  // SDL's disk driver writes what it mixes into the file named by SDL_DISKAUDIOFILE.
  const fs::path salida = carpeta / "salida.raw";
  {
    TEntorno fichero("SDL_DISKAUDIOFILE", salida.string());
    TEntorno disco("SDL_AUDIODRIVER", "disk");
    TControlSonido s;
    // -1 tells the caller that the disk driver could not open.
    if (!s.Activo) return -1;
    Volumen = e.Volumen;
    s.AplicarVolumen(Volumen);
    const auto wav = WavTono(1000);
    if (e.Musica) {
      s.CargarMusica(1, RutaEjecutable + "msc\\tema.dat");
      s.TocarMusica(1);
    }
    if (e.Efecto) {
      AsignarWav(s, 1, wav);
      s.TocarEfecto(1);
    }
    SDL_Delay(300);  // real time: the disk driver writes at the device's pace
  }
  std::ifstream f(salida, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // The bytes are read as signed 16-bit samples, and a trailing odd byte is dropped. memcpy avoids
  // reading the char buffer through an int16 pointer.
  const std::size_t n = bytes.size() / 2;
  std::vector<std::int16_t> m(n);
  std::memcpy(m.data(), bytes.data(), n * 2);
  double mejor = 0;
  constexpr std::size_t kVentana = 2048;  // samples, both channels
  // Windows do not overlap, and a partial window at the end is skipped. Each window gives the
  // square root of its mean squared sample.
  for (std::size_t i = 0; i + kVentana <= n; i += kVentana) {
    double suma = 0;
    for (std::size_t j = i; j < i + kVentana; ++j) suma += double(m[j]) * m[j];
    mejor = std::max(mejor, std::sqrt(suma / kVentana));
  }
  return mejor;
}
}  // namespace

TEST_F(Sonidos, MixedOutputFollowsTheVolumeSetting) {
  EscribirFichero(carpeta_.Ruta(), "msc/tema.dat", WavTono(1000));
  const double musica0 = Sonoridad(carpeta_.Ruta(), {0, true, false});
  const double efecto0 = Sonoridad(carpeta_.Ruta(), {0, false, true});
  const double musica4 = Sonoridad(carpeta_.Ruta(), {4, true, false});
  const double musica8 = Sonoridad(carpeta_.Ruta(), {8, true, false});
  const double efecto4 = Sonoridad(carpeta_.Ruta(), {4, false, true});
  const double efecto8 = Sonoridad(carpeta_.Ruta(), {8, false, true});
  // A negative result from the first run means the driver never opened, which would make the
  // comparisons below meaningless.
  ASSERT_GE(musica0, 0) << "the disk audio driver did not open";
  // The tone (half of full scale) has an RMS of about 11585 at mixer volume 128; the mixer
  // scales linearly.
  EXPECT_LT(musica0, 1.0) << "music is silent at Volumen 0";
  // At Volumen 0 the effects level is 30, so the expected RMS is 11585 × 30 / 128, about 2715.
  // From the volume table, the music ratio 113/56 is about 2.02 and the effects ratio 128/86 is
  // about 1.49.
  EXPECT_NEAR(efecto0, 11585.0 * 30 / 128, 150.0) << "effects stay audible at Volumen 0";
  EXPECT_NEAR(musica8 / musica4, 113.0 / 56, 0.05);
  EXPECT_NEAR(efecto8 / efecto4, 128.0 / 86, 0.05);
  EXPECT_TRUE(MensajesMostrados().empty());
}
