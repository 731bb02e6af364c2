// The two-part ending: part one's ten seconds that no key shortens, part two's wait for a key, the
// banners of each language, and the way back to the title.
#include "screens/final.h"
#include "catalogo/destinos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "actors/heroe.h"
#include "app/guion.h"
#include "app/pantallas.h"
#include "app/simulacion.h"
#include "datos_escenas.h"
#include "engine/grabadora.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "escenario.h"
#include "nivel/configuracion.h"
#include "nivel/rejilla.h"
#include "play/sesion.h"
#include "screens/amigos.h"

namespace {
// Each test runs in a fresh simulation with the scene data. TearDown releases any held inputs and
// resets the language, so the next test starts without them.
class Final : public ::testing::Test {
 protected:
  void SetUp() override { Iniciar(); }
  void TearDown() override {
    Pulsar({});
    FinalizarSimulacion();
    Idioma = "I";
  }
  void Iniciar() {
    IniciarSimulacion(datos_.Ruta());
    BorrarRegistroSonido();
  }
  // As the boss's fall asks (11) or as part one's end does (14); runs until the curtain is open.
  static void Entrar(int destino) {
    PedirTransicion(destino);
    // 11 enters part one; any other destination waits for part two.
    const int pantalla = destino == 11 ? kPantallaFinal1 : kPantallaFinal2;
    ASSERT_TRUE(FramesHasta([pantalla] { return PantallaQuieta(pantalla); }));
  }
  // Stops on the first frame whose scene clock is past `ms`, not on it.
  static void FramesHastaReloj(std::uint32_t ms) {
    while (RelojEscena() <= ms) FrameSimulado();
  }
  TDatosEscenas datos_{true};
};

// Only events logged from index `desde` onward count, so sounds from before the scene are ignored.
bool Oido(std::size_t desde, const std::string& evento) {
  const auto& e = RegistroSonido().Eventos;
  return std::find(e.begin() + static_cast<std::ptrdiff_t>(desde), e.end(), evento) != e.end();
}

std::array<std::uint8_t, 3> Pixel(const TImagenRGBA& imagen, int x, int y) {
  // The image is RGBA and row-major, four bytes per pixel; the alpha byte is not returned.
  const std::size_t i = (static_cast<std::size_t>(y) * imagen.Ancho + x) * 4;
  return {imagen.Pixeles[i], imagen.Pixeles[i + 1], imagen.Pixeles[i + 2]};
}

// The banner at rest is band `banda` across its whole width and height, and nothing beyond.
void CartelMuestra(int banda) {
  ASSERT_EQ(YCartel, 64.0);
  const TImagenRGBA imagen = Grabadora()->Pintar();
  // Samples inside the band must match its color.
  for (const int x : {46, 145, 425, 594})  // the three textures of a band
    for (const int y : {65, 104, 142}) EXPECT_EQ(Pixel(imagen, x, y), kColorBanda[banda]) << x;
  // Points just past its right, bottom and top edges must not match it.
  for (const auto& [x, y] : {std::pair{600, 104}, std::pair{300, 146}, std::pair{300, 60}})
    EXPECT_NE(Pixel(imagen, x, y), kColorBanda[banda]) << x << ", " << y;
}
}  // namespace

TEST_F(Final, KeysHeldThroughoutDoNothingForPartOnesTenSecondsNorPartTwosFirstFive) {
  Pulsar({"space", "return", "escape", "joy0", "joy1"});
  Entrar(11);
  EXPECT_EQ(RegistroSonido().Musicas[2], "msc\\final.dat");
  const std::size_t eventos = RegistroSonido().Eventos.size();
  const int camara = Camara;
  std::uint32_t cartel = 0, desplazamiento = 0;
  // The 11000 ms cap keeps the loop finite if part one never closes.
  while (!Cerrando && RelojEscena() < 11000) {
    FrameSimulado();
    const std::uint32_t t = RelojEscena();
    // The banner's rest-off position is -200, so the first frame it differs marks the drop.
    if (!cartel && YCartel != -200.0) cartel = t;
    if (!desplazamiento && Camara != camara) desplazamiento = t;
    for (int i = 1; i <= kNumAmigos; ++i) {
      EXPECT_EQ(Amigos[i].X, 80 + 60 * (i - 1));
      // A friend stays at Y 280 until its own delay has passed.
      if (t <= static_cast<std::uint32_t>(Amigos[i].Retardo)) {
        EXPECT_EQ(Amigos[i].Y, 280) << "friend " << i << " waits";
      }
    }
    EXPECT_EQ(Heroe->Sprite->X, 550);
    EXPECT_GE(Camara, -(NumPantallas - 1) * 640 - 2) << "the scroll stops on the last screen";
  }
  ASSERT_TRUE(Cerrando);
  EXPECT_EQ(PantallaActual, kPantallaFinal1);
  EXPECT_EQ(Destino, kDestinoFinal2);
  EXPECT_GT(RelojEscena(), 10000u);
  EXPECT_LE(RelojEscena(), 10020u);
  EXPECT_GT(cartel, 1500u);
  EXPECT_LE(cartel, 1520u) << "the banner drops from 1.5 s";
  EXPECT_EQ(YCartel, 64.0);
  EXPECT_GT(desplazamiento, 5000u);
  EXPECT_LE(desplazamiento, 5020u) << "the scenery scrolls from 5 s";
  EXPECT_LT(Camara, camara);

  // From here the checks are on part two; the keys are still held.
  ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaFinal2); }));
  EXPECT_FALSE(Oido(eventos, "fundir-musica 500") || Oido(eventos, "liberar-musicas"))
      << "part one's music plays on into part two";
  EXPECT_EQ(RegistroSonido().Musicas[2], "msc\\final.dat");

  ASSERT_TRUE(FramesHasta([] { return Cerrando; }, 400));
  EXPECT_GT(RelojEscena(), 5000u);
  // The held keys were ignored for five seconds, then act at once.
  EXPECT_LE(RelojEscena(), 5020u) << "a key still held at 5 s leaves at once";
  EXPECT_EQ(Destino, kDestinoTituloDesdeFinal);
  EXPECT_TRUE(Oido(eventos, "fundir-musica 500"));
  EXPECT_EQ(Heroe->Sprite->FrameY, 1) << "she turned toward her friends";
  EXPECT_EQ(Heroe->Sprite->FrameX, 0);

  // Releasing the keys lets the title screen settle without them.
  Pulsar({});
  ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaTitulo); }));
  EXPECT_EQ(RegistroSonido().Musicas[1], "msc\\presentacion.dat");
}

TEST_F(Final, PartTwoWaitsForSpaceReturnEscapeOrJoystickButtonsZeroAndOne) {
  Entrar(14);
  FramesHastaReloj(20000);
  // Twenty seconds without input never close part two.
  EXPECT_FALSE(Cerrando) << "no time limit";
  EXPECT_EQ(Camara, -(NumPantallas - 1) * 640 - 2) << "the scroll stopped on the last screen";
  ComprobarTeclasDeSalida({"space", "return", "escape", "joy0", "joy1"}, 13);
}

TEST_F(Final, TheLanguageChoosesTheBanners) {
  struct Caso {
    const char* idioma;
    int parteUno, parteDos;
  };
  // "X" shows the same bands as "I".
  const Caso casos[] = {{"E", 2, 3}, {"I", 0, 1}, {"X", 0, 1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.idioma);
    Idioma = c.idioma;
    Entrar(11);
    // The banner starts dropping at 1500 ms, and 32 frames of 20 ms later (2140 ms) it must be at
    // rest.
    FramesHastaReloj(1500 + 32 * 20);
    CartelMuestra(c.parteUno);
    ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaFinal2); }, 500));
    // 5000 + 640 = 5640 ms into part two's scene.
    FramesHastaReloj(5000 + 32 * 20);
    CartelMuestra(c.parteDos);
    // Restarting the simulation makes each language enter the ending from scratch.
    FinalizarSimulacion();
    Iniciar();
  }
}
