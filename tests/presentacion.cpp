/*
 * Tests the title screen, the keys that leave it and the growing buttons on the title, options and
 * map screens, by feeding held keys and a pointer position to a TJuegoMenus frame by frame and
 * checking globals such as ClaveTecleada, TodasLasFases, Destino, Cerrando and Salir afterwards.
 * The fixture reaches the idle title before each test. Dibujado checks whether a sprite was drawn
 * by matching its texture ids against the draws recorded for the last frame. Some tests set shared
 * globals such as Cerrando, Destino or Salir themselves and put them back at the end, so that each
 * case starts from an idle title.
 */
#include "screens/presentacion.h"

#include <gtest/gtest.h>

#include "actors/heroe.h"
#include "app/opciones.h"
#include "app/pantallas.h"
#include "engine/grabadora.h"
#include "engine/plataforma.h"
#include "engine/sprite.h"
#include "engine/video.h"
#include "play/sesion.h"
#include "screens/botones.h"
#include "tests/datos_menus.h"

namespace {
// GIVEN the idle title screen.
class Titulo : public ::testing::Test {
 protected:
  // Asserting here stops the test body from running unless the title is showing and its curtain
  // has finished opening.
  void SetUp() override {
    juego_.IrAlTitulo();
    ASSERT_EQ(PantallaActual, kPantallaTitulo);
    ASSERT_FALSE(Abriendo);
  }
  TJuegoMenus juego_;
};

// Whether a sprite was drawn in the last frame shown, with any of its textures.
bool Dibujado(const TSprite* s) {
  if (!s) return false;
  for (const TDibujoGrabado& d : Grabadora()->UltimoFrame())
    for (int i = 1; i <= s->NumTexturas; ++i)
      if (s->Texturas[i] && d.Textura == s->Texturas[i]->IdTextura) return true;
  return false;
}
}  // namespace

// Each case holds the listed digits one frame per entry. The first code sets only TodasLasFases,
// and the second sets both flags. A found code leaves ClaveTecleada empty, while six other digits
// leave just the last six, so "12345678" gives "345678".
TEST_F(Titulo, CodesAreFoundInTheLastSixDigitsTypedEachCountingOncePerPress) {
  struct Caso {
    const char* nombre;
    std::vector<std::vector<std::string>> frames;  // digits held on each frame
    const char* clave;                             // ClaveTecleada afterwards
    bool todas, infinitas;
  };
  // Each digit is followed by an empty frame, so every digit counts as a fresh press even when two
  // in a row are the same.
  auto teclear = [](const std::string& digitos) {
    std::vector<std::vector<std::string>> f;
    for (char c : digitos) f.push_back({std::string(1, c)}), f.push_back({});
    return f;
  };
  const Caso casos[] = {
      {"first code", teclear("604829"), "", true, false},
      {"second code", teclear("715063"), "", true, true},
      {"code after other digits", teclear("31604829"), "", true, false},
      {"longer run keeps the last six", teclear("12345678"), "345678", false, false},
      {"a held digit counts once",
       {{"6"}, {"6"}, {"6"}, {"6"}, {}, {"6"}, {"6"}},
       "66",
       false,
       false},
      {"higher over held adds, release adds the held one again, lower adds nothing",
       {{"3"}, {"3", "7"}, {"3"}, {"1", "3"}, {"3"}},
       "373",
       false,
       false},
      {"code ending on a digit held over many frames",
       {{"6"}, {}, {"0"}, {}, {"4"}, {}, {"8"}, {}, {"2"}, {"9"}, {"9"}, {"9"}, {"9"}},
       "",
       true,
       false},
  };
  // The fixture is shared by all cases, so the flags and the typed digits are reset before each
  // one.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    TodasLasFases = VidasInfinitas = false;
    ClaveTecleada.clear();
    for (const auto& digitos : c.frames) {
      juego_.Pulsar(digitos);
      juego_.Frames(1);
    }
    // A final frame with nothing held ends every case the same way, whether its last digit was
    // released or still held.
    juego_.Pulsar({});
    juego_.Frames(1);
    EXPECT_EQ(ClaveTecleada, c.clave);
    EXPECT_EQ(TodasLasFases, c.todas);
    EXPECT_EQ(VidasInfinitas, c.infinitas);
  }
  EXPECT_EQ(PantallaActual, kPantallaTitulo) << "digits never leave the screen";
}

// "60" is typed, then Tab goes to the options while 0 stays held. Coming back to the title clears
// the digits, and the still-held 0 is not counted again. Only a new digit, 4, is added.
TEST_F(Titulo, EnteringClearsTheTypedDigitsButADigitHeldMeanwhileIsNotAddedAgain) {
  juego_.Pulsar({"6"});
  juego_.Frames(1);
  juego_.Pulsar({"0"});
  juego_.Frames(1);
  ASSERT_EQ(ClaveTecleada, "60");
  // Tab and 0 are held together on this frame.
  juego_.Pulsar({"tab", "0"});
  juego_.Frames(1);
  juego_.Pulsar({"0"});
  juego_.Esperar();
  ASSERT_EQ(PantallaActual, kPantallaOpciones);
  // Transition 3 brings the options screen back to the title.
  juego_.Ir(3);
  ASSERT_EQ(PantallaActual, kPantallaTitulo);
  juego_.Frames(3);
  EXPECT_EQ(ClaveTecleada, "");
  juego_.Pulsar({"4"});
  juego_.Frames(1);
  EXPECT_EQ(ClaveTecleada, "4");
}

// Destination 4 is the map, 2 the options and 0 leaving the game. The pairs show that Tab wins
// over Escape, while a joystick button wins over Tab.
TEST_F(Titulo, KeysLeadToTheMapTheOptionsOrOut) {
  struct Caso {
    std::vector<std::string> teclas;
    int destino;
  };
  for (const Caso& c : std::vector<Caso>{{{"return"}, 4},
                                         {{"space"}, 4},
                                         {{"joy0"}, 4},
                                         {{"joy1", "tab"}, 4},
                                         {{"tab"}, 2},
                                         {{"tab", "escape"}, 2},
                                         {{"escape"}, 0}}) {
    SCOPED_TRACE(c.destino);
    // Each case starts with no curtain moving and an impossible destination, so the assertions
    // show the frame's own choice.
    Cerrando = Abriendo = false;
    Destino = -1;
    juego_.Pulsar(c.teclas);
    juego_.Frames(1);
    EXPECT_TRUE(Cerrando);
    EXPECT_EQ(Destino, c.destino);
  }
  // The curtain flag and the held keys are cleared so that the fixture's game is left idle.
  Cerrando = false;
  juego_.Pulsar({});
}

TEST_F(Titulo, ANewGameStartsWithThreeLivesAndNoKeyOrStrawberry) {
  Heroe->Vidas = 1;
  Heroe->Llaves = 1;
  Heroe->Fresas = 12;
  juego_.Ir(4);
  EXPECT_EQ(PantallaActual, kPantallaMapa);
  EXPECT_EQ(Heroe->Vidas, 3);
  EXPECT_EQ(Heroe->Llaves, 0);
  EXPECT_EQ(Heroe->Fresas, 0);
}

// Escape is pressed for one frame and then released. Frames are counted from that press until
// Salir is set, which takes 33 frames in all with the release frame included.
TEST_F(Titulo, EscapeLeavesTheGameAfterTheCurtainCloses) {
  juego_.Pulsar({"escape"});
  juego_.Frames(1);
  juego_.Pulsar({});
  int frames = 1;
  while (!Salir && frames < 100) juego_.Frames(1), ++frames;
  EXPECT_TRUE(Salir);
  EXPECT_EQ(frames, 33);
  EXPECT_EQ(Presentacion, nullptr) << "the title's sprites are freed";
  EXPECT_EQ(SpritePlay, nullptr);
  EXPECT_FALSE(Abriendo) << "no curtain opens";
  Salir = false;
}

// Each screen's growing buttons, on the title, the options screen and the world map.
TEST(Botones, GrowUnderThePointerAndShrinkAwayFromIt) {
  struct Paso {
    double zoom;
    int x, y;
    bool dibujado;
  };
  struct Caso {
    int pantalla;  // reached from the title with this transition (0: the title itself)
    const char* boton;
    std::pair<int, int> dentro;
    TSprite** sprite;
    double* zoom;
    std::vector<Paso> crecer, encoger;  // one frame each
    // It is added only to EscalaX while shrinking, so the play button is 0.1 wider than it is tall
    // on the way down.
    double ensanche;                    // extra EscalaX while shrinking
  };
  const Caso casos[] = {
      {0,
       "exit",
       {40, 440},
       &SpriteBotones,
       &ZoomIzquierdo,
       {{0.71, 4, 432, true},
        {0.81, 4, 425, true},
        {0.91, 4, 418, true},
        {1.0, 4, 411, true},
        {1.0, 4, 404, true}},
       {{0.9, 4, 411, true},
        {0.8, 4, 419, true},
        {0.7, 4, 426, true},
        {0.61, 4, 432, true},
        {0.61, 4, 432, false}},
       0.0},
      {0,
       "options",
       {600, 440},
       &SpriteBotones,
       &ZoomDerecho,
       {{0.71, 580, 432, true},
        {0.81, 572, 425, true},
        {0.91, 563, 418, true},
        {1.0, 554, 411, true},
        {1.0, 546, 404, true}},
       {{0.9, 555, 411, true},
        {0.8, 564, 419, true},
        {0.7, 572, 426, true},
        {0.61, 580, 432, true},
        {0.61, 580, 432, false}},
       0.0},
      // 0.61 + 3 x 0.08 is 0.8499999... in doubles: 110 times it rounds to 93.
      {0,
       "play",
       {320, 440},
       &SpritePlay,
       &ZoomJugar,
       {{0.69, 237, 429, true},
        {0.77, 228, 424, true},
        {0.85, 219, 418, true},
        {0.93, 211, 412, true},
        {1.0, 202, 406, true},
        {1.0, 194, 401, true}},
       {{0.92, 194, 407, true},
        {0.84, 203, 413, true},
        {0.76, 213, 419, true},
        {0.68, 222, 424, true},
        {0.63, 228, 428, false},
        {0.63, 228, 428, false}},
       0.1},
      {4,
       "map back",
       {40, 440},
       &SpriteBotones,
       &ZoomIzquierdo,
       {{0.71, 3, 431, true},
        {0.81, 3, 424, true},
        {0.91, 3, 417, true},
        {1.0, 3, 410, true},
        {1.0, 3, 403, true}},
       {{0.9, 3, 410, true},
        {0.8, 3, 418, true},
        {0.7, 3, 425, true},
        {0.61, 3, 431, true},
        {0.61, 3, 431, false}},
       0.0},
      // Growing, it hugs the corner 4 pixels further right than shrinking.
      {2,
       "options back",
       {590, 440},
       &BotonVolver,
       &ZoomDerecho,
       {{0.71, 581, 429, true},
        {0.81, 573, 422, true},
        {0.91, 564, 415, true},
        {1.0, 555, 408, true},
        {1.0, 547, 401, true}},
       {{0.9, 552, 408, true},
        {0.8, 561, 416, true},
        {0.7, 569, 423, true},
        {0.61, 577, 429, true},
        {0.61, 577, 429, false}},
       0.0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.boton);
    TJuegoMenus juego_;
    juego_.IrAlTitulo();
    if (c.pantalla) juego_.Ir(c.pantalla);
    juego_.Pulsar({}, std::make_pair(320, 240));
    // Twelve frames let every button shrink away, since the slowest list here takes six frames to
    // shrink.
    juego_.Frames(12);  // everything shrunk
    ASSERT_FALSE(Dibujado(*c.sprite));
    juego_.Pulsar({}, c.dentro);
    // After each list the pointer goes back to the centre: after growing, this starts the shrink,
    // and after shrinking it changes nothing.
    for (const auto* pasos : {&c.crecer, &c.encoger}) {
      for (const Paso& p : *pasos) {
        juego_.Frames(1);
        EXPECT_NEAR(*c.zoom, p.zoom, 1e-9);
        EXPECT_EQ(Dibujado(*c.sprite), p.dibujado);
        // Once a button has vanished, its position and scale are no longer checked.
        if (!p.dibujado) continue;
        EXPECT_EQ((*c.sprite)->X, p.x);
        EXPECT_EQ((*c.sprite)->Y, p.y);
        EXPECT_NEAR((*c.sprite)->EscalaY, p.zoom, 1e-9);
        const double ancho = pasos == &c.encoger ? p.zoom + c.ensanche : p.zoom;
        EXPECT_NEAR((*c.sprite)->EscalaX, ancho, 1e-9);
      }
      juego_.Pulsar({}, std::make_pair(320, 240));
    }
  }
}
