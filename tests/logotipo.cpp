/*
 * Tests of the opening logo screen, run on a simulated game that is advanced one frame at a time.
 * Each case builds a temporary game folder with a test logo, the title's pictures copied from the
 * build's data and short tones for the music and effects, then starts the simulation there. The
 * checks read global game state (the current screen, the curtain flags, the ticks when the logo
 * was entered), the recorder's painted frame and the sound log. They cover the first frame, the
 * timed hand-over to the title, unsigned tick wrap-around, the inputs that skip the logo, a run
 * with no audio device and the real build data.
 */
#include "app/logotipo.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "catalogo/destinos.h"
#include "engine/archivos.h"

#include <algorithm>
#include <cstring>

#include "app/guion.h"
#include "app/pantallas.h"
#include "app/simulacion.h"
#include "engine/grabadora.h"
#include "engine/plataforma.h"
#include "engine/raton.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "engine/video.h"
#include "imagen_memoria.h"
#include "muestras.h"
#include "temporal.h"

namespace {

bool Contiene(const std::vector<std::string>& eventos, const std::string& evento) {
  return std::find(eventos.begin(), eventos.end(), evento) != eventos.end();
}

// Pixels are stored as RGBA rows of Ancho pixels, so (x, y) starts at byte (y * Ancho + x) * 4; on
// a 640-wide picture, (320, 240) is byte 615680. y is widened to size_t before the multiply.
const std::uint8_t* Pixel(const TImagenRGBA& imagen, int x, int y) {
  return &imagen.Pixeles[(static_cast<std::size_t>(y) * imagen.Ancho + x) * 4];
}

// The 16x16 magenta corner is where the first test expects black, since magenta in a background is
// drawn as black; every other pixel is the blue that the centre must show.
TPixelPrueba LogoPrueba(int x, int y) {
  if (x < 16 && y < 16) return {255, 0, 255, 255};
  return {30, 120, 200, 255};
}

// The logo (one blue with a magenta corner), the title music and the title sounds.
void PrepararJuego(const TCarpetaTemporal& carpeta, bool conSonido) {
  // The title's own pictures come from the build's data, since the logo hands over to it.
  TMiembros miembros = {{"morvitane.png", CodificarPNG(640, 480, LogoPrueba)}};
  // RutaEjecutable is pointed at the build's game folder only while the real archive is read, then
  // restored before anything is written to the temporary folder.
  const std::string ruta = RutaEjecutable;
  RutaEjecutable = CarpetaJuegoPruebas();
  {
    // The braces end `real` before the path is restored.
    auto real = AbrirArchivo("gfcs\\presentacion.gfcs");
    for (const char* m : {"presentacion.png", "cursor.png", "btnplay.png", "botones_on.png"})
      miembros[m] = ExtraerFichero(*real, m).Datos;
  }
  RutaEjecutable = ruta;
  EscribirArchivo(carpeta.Ruta(), "gfcs/presentacion.gfcs", miembros);
  // With no sound, no music or effect archive is written, so the silent test passes only if the
  // game never opens them.
  if (!conSonido) return;
  EscribirFichero(carpeta.Ruta(), "msc/presentacion.dat", WavTono(3000));
  EscribirArchivo(carpeta.Ruta(), "msc/sonidospresen.dat",
                  {{"click.wav", WavTono(50)}, {"vidaextra.wav", WavTono(80)}});
}

// Frames until the logo asks for the curtain (at most n); the ms since the logo was entered at
// that update.
std::uint32_t EsperarCierre(int n) {
  // Stops at the first frame on which Cerrando is set, or after n frames, and measures the elapsed
  // time right after that frame.
  for (int i = 0; i < n && !Cerrando; ++i) FrameSimulado();
  return Ticks() - TicksLogo;
}

// Each test gets a fresh folder with sound, empty message and sound logs and a running simulation;
// TearDown ends the simulation before carpeta_ is destroyed.
class Logo : public ::testing::Test {
 protected:
  void SetUp() override {
    PrepararJuego(carpeta_, true);
    BorrarMensajesMostrados();
    BorrarRegistroSonido();
    IniciarSimulacion(carpeta_.Ruta());
  }
  void TearDown() override { FinalizarSimulacion(); }
  TCarpetaTemporal carpeta_;
};

}  // namespace

TEST_F(Logo, ShownFromTheFirstFrameWithoutACurtainWhileTheTitleMusicPlays) {
  EXPECT_EQ(PantallaActual, kPantallaLogo);
  EXPECT_FALSE(Abriendo);
  FrameSimulado();
  // The curtain stays a full 640-pixel screen width off to the left.
  EXPECT_EQ(PosTelon, -640.0);
  const TImagenRGBA imagen = Grabadora()->Pintar();
  const std::uint8_t* centro = Pixel(imagen, 320, 240);
  EXPECT_EQ(centro[0], 30);
  EXPECT_EQ(centro[1], 120);
  EXPECT_EQ(centro[2], 200);
  const std::uint8_t* esquina = Pixel(imagen, 5, 5);
  EXPECT_EQ(esquina[0] + esquina[1] + esquina[2], 0) << "magenta of a background is black";
  EXPECT_EQ(Grabadora()->TexturasVivas(), 12);

  EXPECT_EQ(RegistroSonido().Musicas[1], "msc\\presentacion.dat");
  EXPECT_TRUE(Contiene(RegistroSonido().Eventos, "tocar-musica 1"));
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_TRUE(MensajesMostrados().empty());
}

TEST_F(Logo, LeavesOnTheFirstUpdateAfterTwoSecondsForTheTitle) {
  const int antes = Grabadora()->FramesPresentados();
  const std::uint32_t transcurrido = EsperarCierre(200);
  ASSERT_TRUE(Cerrando);
  EXPECT_GT(transcurrido, kDuracionLogo);
  // At 50 frames/s each frame adds 20 ms, so the first update past 2000 ms comes at most 20 ms
  // later; that is why 101 frames are expected.
  EXPECT_LE(transcurrido, kDuracionLogo + 20) << "the first frame after 2000 ms";
  EXPECT_EQ(Grabadora()->FramesPresentados() - antes, 101) << "about 2.02 s at 50 frames/s";
  EXPECT_EQ(Destino, kDestinoTitulo);

  // Closing runs the curtain first, so the screen only switches to the title some frames later; 40
  // frames are allowed for that.
  for (int i = 0; i < 40 && PantallaActual == kPantallaLogo; ++i) FrameSimulado();
  EXPECT_EQ(PantallaActual, kPantallaTitulo);
  EXPECT_TRUE(Abriendo);
  EXPECT_EQ(Logotipo, nullptr);
  EXPECT_EQ(Raton->X, 320);
  EXPECT_EQ(Raton->Y, 240);
  // No sound fade: the music plays on and the title's effects join it.
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(RegistroSonido().Musicas[1], "msc\\presentacion.dat");
  EXPECT_EQ(RegistroSonido().Efectos[12], "click.wav");
  EXPECT_EQ(RegistroSonido().Efectos[8], "vidaextra.wav");
  EXPECT_FALSE(Contiene(RegistroSonido().Eventos, "fundir-musica 500"));
  EXPECT_TRUE(MensajesMostrados().empty());
}

// The elapsed time is Ticks() - TicksLogo in unsigned arithmetic. 0xFFFFFC18 is 1000 ticks before
// the counter wraps, so adding 2001 ticks wraps to 1001, yet the difference is still 2001, and the
// result matches the case that starts at 1000. Only strictly more than 2000 ms leaves.
TEST_F(Logo, TimeOutCountsUnsignedTicks) {
  struct {
    std::uint32_t inicio, espera;
    bool sale;
  } const casos[] = {{1000, 2000, false},
                     {1000, 2001, true},
                     {0xFFFFFC18u, 2000, false},
                     {0xFFFFFC18u, 2001, true}};
  for (const auto& c : casos) {
    UsarRelojVirtual(c.inicio);
    TicksLogo = Ticks();
    Cerrando = false;
    AvanzarReloj(c.espera);
    ActualizarLogo();
    EXPECT_EQ(Cerrando, c.sale) << c.inicio << " + " << c.espera;
  }
  Cerrando = false;
}

TEST_F(Logo, SpaceReturnAndJoystickButtonsZeroAndOneSkipIt) {
  struct {
    const char* entrada;
    bool sale;
  } const casos[] = {
      {"space", true},   {"return", true},  {"joy0", true},    {"joy1", true}, {"click", false},
      {"rclick", false}, {"escape", false}, {"tab", false},    {"a", false},   {"ctrl", false},
      {"alt", false},    {"shift", false},  {"up", false},     {"f1", false},  {"0", false},
      {"joy2", false},   {"joy9", false},   {"joy-up", false}, {"p", false},   {"x", false},
  };
  // Each case restarts the logo timer, so only the input can close it, and afterwards clears
  // Cerrando, the curtain and the input so that the next case starts from an idle logo.
  for (const auto& c : casos) {
    TicksLogo = Ticks();
    TEntradaFrame e;
    e.Teclas = {c.entrada};
    AplicarEntrada(e);
    FrameSimulado();
    EXPECT_EQ(Cerrando, c.sale) << c.entrada;
    EXPECT_EQ(PantallaActual, kPantallaLogo);
    Cerrando = false;
    PosTelon = -640.0;
    AplicarEntrada({});
  }
}

// Without an audio device the game runs on in silence, and no sound archive is opened: this
// game folder has none, and a missing archive would end the program.
TEST(LogoSinSonido, NoSoundCardIsReportedOnceAndTheGameGoesOnSilently) {
  // SDL_AUDIODRIVER names no audio driver, so the simulation starts with no audio device.
  TEntorno sinDispositivo("SDL_AUDIODRIVER", "ninguno");
  TCarpetaTemporal carpeta;
  PrepararJuego(carpeta, false);
  BorrarMensajesMostrados();
  BorrarRegistroSonido();
  IniciarSimulacion(carpeta.Ruta());
  EXPECT_FALSE(Sonido->Activo);
  // 150 frames is 3 s at 50 frames/s, which is past the 2 s logo and the curtain to the title.
  EXPECT_EQ(FramesSimulados(150), 150);
  EXPECT_EQ(PantallaActual, kPantallaTitulo) << "the logo timed out and transition 1 ran";
  ASSERT_EQ(MensajesMostrados().size(), 1u);
  EXPECT_EQ(MensajesMostrados()[0], "Sound card not found.\n\nContinuing without sound.");
  EXPECT_TRUE(RegistroSonido().Eventos.empty());
  FinalizarSimulacion();
}

// The built game folder: the real logo picture and the real title music.
TEST(LogoDatosReales, GameOpensOnTheLogoWithMusic) {
  BorrarMensajesMostrados();
  IniciarSimulacion(CarpetaJuegoPruebas());
  FrameSimulado();
  EXPECT_EQ(PantallaActual, kPantallaLogo);
  ASSERT_NE(Logotipo, nullptr);
  EXPECT_EQ(Logotipo->Ancho, 640);
  EXPECT_EQ(Logotipo->Alto, 480);
  // A real picture, not one flat colour.
  const TImagenRGBA imagen = Grabadora()->Pintar();
  int distintos = 0;
  // The samples form a 12 by 16 grid, every 40 pixels from (20, 20): 192 points. More than 10 of
  // them must differ in RGB from the centre.
  for (int y = 20; y < 480; y += 40)
    for (int x = 20; x < 640; x += 40)
      if (std::memcmp(Pixel(imagen, x, y), Pixel(imagen, 320, 240), 3) != 0) ++distintos;
  EXPECT_GT(distintos, 10);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_TRUE(MensajesMostrados().empty());
  FinalizarSimulacion();
}
