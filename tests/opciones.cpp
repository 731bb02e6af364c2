/*
 * Drives the options screen and the menus through TJuegoMenus, a simulated game fed key and mouse
 * input frame by frame, checking the volume, language and full-screen settings, the wait between
 * accepted clicks, the controls page, and when settings reach the settings file. Opciones_ reaches
 * the options screen from the title with Tab and, in TearDown, sets language, full screen and
 * volume back to I, off and 5 so later tests start alike. Globals such as Volumen, Idioma,
 * PantallaCompleta, Preferencias and Controles are shared with the game and reset by the tests
 * that change them.
 */
#include "app/opciones.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "app/pantallas.h"
#include "app/simulacion.h"
#include "catalogo/destinos.h"
#include "engine/grabadora.h"
#include "engine/plataforma.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "engine/teclado.h"
#include "engine/video.h"
#include "nivel/configuracion.h"
#include "nivel/controles.h"
#include "nivel/preferencias.h"
#include "screens/botones.h"
#include "screens/mapa.h"
#include "screens/pagina_controles.h"
#include "screens/presentacion.h"
#include "tests/datos_menus.h"

namespace {
// GIVEN the idle options screen, reached from the title with Tab, and no settings file yet.
class Opciones_ : public ::testing::Test {
 protected:
  void SetUp() override {
    juego_.IrAlTitulo();
    // Tab is held one frame and let go, then the curtain is waited out before the screen is
    // checked.
    juego_.Pulsar({"tab"});
    juego_.Frames(1);
    juego_.Pulsar({});
    juego_.Esperar();
    ASSERT_EQ(PantallaActual, kPantallaOpciones);
  }
  void TearDown() override {
    Idioma = std::string(1, 'I');  // a plain literal trips a false -Wrestrict
    PantallaCompleta = false;
    Volumen = 5;
  }
  // A click is held one frame, then let go over the point 600,20.
  void Clic(int x, int y) {
    juego_.Pulsar({"click"}, std::make_pair(x, y));
    juego_.Frames(1);
    juego_.Pulsar({}, std::make_pair(600, 20));
    juego_.Frames(5);  // past the wait between clicks
  }
  TJuegoMenus juego_;
};
}  // namespace

// Each step keeps the button down and only moves the pointer along the bar at height 170.
TEST_F(Opciones_, DraggingAlongTheVolumeBarChangesTheVolumeWithoutRelease) {
  const std::uint32_t clic = TicksClick;
  // Pairs of pointer x and the volume expected there, including moves back down to 0.
  const std::pair<int, int> pasos[] = {{300, 3}, {330, 4}, {420, 8}, {211, 0}, {260, 2}};
  for (const auto& [x, volumen] : pasos) {
    juego_.Pulsar({"click"}, std::make_pair(x, 170));
    juego_.Frames(1);
    EXPECT_EQ(Volumen, volumen) << x;
  }
  // Clicks on buttons set TicksClick; dragging on the bar must not, or each move would start a new
  // wait.
  EXPECT_EQ(TicksClick, clic) << "the bar does not restart the wait";
  juego_.Pulsar({}, std::make_pair(600, 20));
  juego_.Frames(1);
  // The mark sits at 203 plus 25 per volume step: volume 2 gives 253.
  EXPECT_EQ(RadioButton->X, 2 * 25 + 203);
  EXPECT_EQ(RadioButton->Y, 155);
}

// Volume, language and full screen are clicked in turn, each past the wait left by the one before.
TEST_F(Opciones_, SettingsChangeAtOnceButReachTheFileOnlyThroughTheBackButton) {
  Clic(420, 170);  // volume 8
  Clic(400, 400);  // Spanish
  Clic(400, 300);  // full screen
  EXPECT_EQ(Volumen, 8);
  EXPECT_EQ(Idioma, "E");
  EXPECT_TRUE(PantallaCompleta);
  // The status line shows all three settings already in force.
  EXPECT_NE(LineaEstado().find("volumen=8 idioma=E completa=1"), std::string::npos)
      << LineaEstado();
  // No settings file exists until the back button.
  EXPECT_FALSE(juego_.Ajustes());
  Clic(590, 440);  // back
  EXPECT_TRUE(Cerrando);
  EXPECT_EQ(Destino, kDestinoTituloDesdeOpciones);
  // value_or("") makes a missing file fail the searches below instead of throwing.
  const std::string ini = juego_.Ajustes().value_or("");
  EXPECT_NE(ini.find("IDIOMA=E"), std::string::npos) << ini;
  EXPECT_NE(ini.find("PANTALLA_COMPLETA=1"), std::string::npos) << ini;
  EXPECT_NE(ini.find("VOLUMEN=8"), std::string::npos) << ini;
  juego_.Esperar();
  EXPECT_EQ(PantallaActual, kPantallaTitulo);
  EXPECT_EQ(Opciones, nullptr) << "the options' sprites are freed";
}

TEST_F(Opciones_, TheVideoModeSwitchRebuildsTheSpritesAndMovesTheMark) {
  // The live texture count before the switch, to show the rebuild frees exactly what it makes.
  const int texturas = Grabadora()->TexturasVivas();
  const TSprite* fondo = Opciones;
  juego_.Pulsar({"click"}, std::make_pair(400, 300));
  juego_.Frames(1);
  EXPECT_TRUE(PantallaCompleta);
  EXPECT_NE(Opciones, fondo) << "rebuilt";
  EXPECT_EQ(Grabadora()->TexturasVivas(), texturas) << "nothing leaked, nothing missing";
  const std::uint32_t clic = TicksClick;
  // The held click is not taken again, so TicksClick stays put.
  juego_.Frames(10);  // held: full screen already, nothing more happens
  EXPECT_EQ(TicksClick, clic);
  // The mark's colour; after each switch it should be drawn over the chosen box only.
  const TColor marca{240, 240, 240};
  juego_.Pulsar({}, std::make_pair(600, 20));
  juego_.Frames(1);
  EXPECT_EQ(juego_.Pixel(430, 270), marca);
  EXPECT_EQ(juego_.Pixel(200, 270), kColorOpciones);
  juego_.Pulsar({"click"}, std::make_pair(200, 300));
  juego_.Frames(1);
  EXPECT_FALSE(PantallaCompleta);
  EXPECT_EQ(Grabadora()->TexturasVivas(), texturas);
  juego_.Pulsar({}, std::make_pair(600, 20));
  juego_.Frames(1);
  EXPECT_EQ(juego_.Pixel(430, 270), kColorOpciones);
  EXPECT_EQ(juego_.Pixel(200, 270), marca);
}

TEST_F(Opciones_, LanguageBoxesSwitchTheTitlePictureAtOnce) {
  juego_.Pulsar({}, std::make_pair(600, 20));
  juego_.Frames(1);
  // Before any click the title picture shows in English.
  EXPECT_EQ(juego_.Pixel(300, 50), kColorTituloIngles);
  juego_.Pulsar({"click"}, std::make_pair(400, 400));
  juego_.Frames(1);
  EXPECT_EQ(Idioma, "E");
  // The English picture disappears in the same frame as the click.
  EXPECT_EQ(juego_.Pixel(300, 50), kColorOpciones) << "hidden in the same frame";
  // This click comes too soon after the last one and is held across the wait.
  juego_.Pulsar({"click"}, std::make_pair(200, 400));
  juego_.Frames(3);
  EXPECT_EQ(Idioma, "E") << "within 100 ms of the last click";
  // Still held, it is accepted once the wait is over.
  juego_.Frames(3);
  EXPECT_EQ(Idioma, "I");
  EXPECT_EQ(juego_.Pixel(300, 50), kColorTituloIngles);
}

TEST_F(Opciones_, EscapeLeavesAsTheBackButtonDoes) {
  Clic(420, 170);  // volume 8
  juego_.Pulsar({"escape"});
  juego_.Frames(1);
  juego_.Pulsar({});
  EXPECT_TRUE(Cerrando);
  // 3 is the destination the back button gives in the click-wait table below.
  EXPECT_EQ(Destino, 3);
  EXPECT_NE(juego_.Ajustes().value_or("").find("VOLUMEN=8"), std::string::npos);
  juego_.Esperar();
  EXPECT_EQ(PantallaActual, kPantallaTitulo);
}

// F11 and Alt+Enter switch full screen on any screen and write only that setting at once; Alt+Enter
// is not a Return for the screen (the title would open the map).
TEST(Menus, F11AndAltEnterSwitchFullScreenAndKeepItAtOnce) {
  // Each case presses one of the three combinations on the title; full screen flips on each, so it
  // ends on.
  struct TCaso {
    const char* Nombre;
    SDL_Keycode Tecla;
    Uint16 Modificadores;
  };
  const TCaso casos[] = {{"F11", SDLK_F11, KMOD_NONE},
                         {"left Alt+Return", SDLK_RETURN, KMOD_LALT},
                         {"right Alt+keypad Enter", SDLK_KP_ENTER, KMOD_RALT}};
  TJuegoMenus juego;
  juego.IrAlTitulo();
  bool completa = false;
  for (const TCaso& c : casos) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = c.Tecla;
    e.key.keysym.mod = c.Modificadores;
    // Keys go straight to the keyboard handler so the modifier can be given.
    Teclado->Procesar(e);
    juego.Frames(1);
    completa = !completa;
    EXPECT_EQ(PantallaCompleta, completa) << c.Nombre;
    const std::string ini = juego.Ajustes().value_or("");
    EXPECT_NE(ini.find(completa ? "PANTALLA_COMPLETA=1" : "PANTALLA_COMPLETA=0"), std::string::npos)
        << c.Nombre << ": " << ini;
    // VOLUMEN missing from the file shows these keys write the full-screen setting alone.
    EXPECT_EQ(ini.find("VOLUMEN"), std::string::npos)
        << c.Nombre << ": only full screen is written";
    EXPECT_FALSE(Cerrando) << c.Nombre << " left the title";
  }
  // The third case leaves full screen on.
  PantallaCompleta = false;
}

TEST(Menus, TabToTheOptionsAndBackKeepsTheTitleMusicPlaying) {
  TJuegoMenus juego;
  juego.IrAlTitulo();
  ASSERT_EQ(RegistroSonido().Musicas[1], "msc\\presentacion.dat");
  const TMusica* musica = Sonido->Musicas[1];
  // Clearing the log makes any music event during the round trip show up below.
  BorrarRegistroSonido();
  juego.Pulsar({"tab"});
  juego.Frames(1);
  juego.Pulsar({});
  juego.Esperar();
  ASSERT_EQ(PantallaActual, kPantallaOpciones);
  juego.Pulsar({"click"}, std::make_pair(590, 440));  // back
  juego.Frames(1);
  juego.Pulsar({}, std::make_pair(600, 20));
  juego.Esperar();
  ASSERT_EQ(PantallaActual, kPantallaTitulo);
  for (const std::string& e : RegistroSonido().Eventos)
    EXPECT_EQ(e.find("musica"), std::string::npos) << e;
  // The same music object, so nothing was reloaded.
  EXPECT_EQ(Sonido->Musicas[1], musica);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
}

// Clicks on the menus' buttons within their wait after the last accepted click are ignored.
TEST(Menus, ClicksWithinTheWaitAfterTheLastOneAreIgnored) {
  // Each case starts on a screen, clicks a button and expects its destination after the screen's
  // wait.
  struct Caso {
    int pantalla;  // reached from the title with this transition (0: the title itself)
    std::pair<int, int> boton;
    int destino;
    std::uint32_t espera;  // ms
  };
  const Caso casos[] = {
      {0, {40, 440}, 0, 100},  {0, {600, 440}, 2, 100}, {0, {320, 440}, 4, 100},
      {2, {590, 440}, 3, 100}, {4, {320, 440}, 6, 800}, {4, {40, 440}, 5, 800},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.destino);
    TJuegoMenus juego;
    juego.IrAlTitulo();
    if (c.pantalla) juego.Ir(c.pantalla);
    // TicksClick is set to now, so the click falls inside the wait and is held until the wait runs
    // out.
    const std::uint32_t t0 = Ticks();
    TicksClick = t0;
    juego.Pulsar({"click"}, c.boton);
    int frames = 0;
    while (!Cerrando && frames < 100) juego.Frames(1), ++frames;
    ASSERT_TRUE(Cerrando);
    EXPECT_EQ(Destino, c.destino);
    // The click is accepted only after the wait, and within 20 ms of it.
    EXPECT_GT(TicksClick - t0, c.espera);
    EXPECT_LE(TicksClick - t0, c.espera + 20);
    juego.Pulsar({});
    // Cerrando is a global; clearing it keeps the next case's loop from ending at once.
    Cerrando = false;  // no need to go on
  }
}

TEST_F(Opciones_, TheEffectsBarHasAVolumeOfItsOwnSavedWithTheBackButton) {
  // Step 2 of the effects bar leaves the music volume at 5.
  Clic(260, 127);  // effects bar, step 2
  EXPECT_EQ(Preferencias.VolumenSonidos, 2);
  EXPECT_EQ(Volumen, 5);
  // The mixer volumes are only set when sound is running.
  if (Sonido && Sonido->Activo) {
    EXPECT_EQ(VolumenMusica, 71);
    EXPECT_EQ(VolumenEfectos, 58);  // 2 x 128 / 9 + 30
  }
  Clic(590, 440);  // back
  const std::string ini = juego_.Ajustes().value_or("");
  EXPECT_NE(ini.find("VOLUMEN=5"), std::string::npos) << ini;
  EXPECT_NE(ini.find("VOLUMEN_EFECTOS=2"), std::string::npos) << ini;
  // Preferencias is shared, so the default effects volume is put back.
  Preferencias = TPreferencias();
}

TEST_F(Opciones_, TheControlsPageTakesTheNewKeyAtOnceAndEscapeClosesOnlyThePage) {
  Clic(590, 335);  // the pad button in the margin
  ASSERT_TRUE(PaginaControlesAbierta());
  // Row 3 of 40-pixel rows starting at 142, 17 pixels down: y = 279.
  Clic(295, 142 + 3 * 40 + 17);  // jump's key cell
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;  // refused silently: Escape gives up the wait
  Teclado->Procesar(e);
  juego_.Frames(1);
  e.type = SDL_KEYUP;
  Teclado->Procesar(e);
  juego_.Frames(1);
  EXPECT_TRUE(PaginaControlesAbierta());
  // The refused Escape changed no control.
  EXPECT_TRUE(Controles == ControlesPorDefecto());
  Clic(295, 142 + 3 * 40 + 17);
  e.key.keysym.sym = SDLK_w;
  e.type = SDL_KEYDOWN;
  Teclado->Procesar(e);
  juego_.Frames(1);
  e.type = SDL_KEYUP;
  Teclado->Procesar(e);
  EXPECT_EQ(Controles.Acciones[AccionSaltar].Teclas[0], SDLK_w);
  // SDLK_w is 119, so the new key is written at once, before leaving the page.
  EXPECT_NE(juego_.Ajustes().value_or("").find("SALTAR=119"), std::string::npos);
  juego_.Pulsar({"escape"});
  juego_.Frames(2);
  // Two frames with Escape still held leave the page open.
  EXPECT_TRUE(PaginaControlesAbierta()) << "it closes when Escape is let go";
  juego_.Pulsar({});
  juego_.Frames(2);
  EXPECT_FALSE(PaginaControlesAbierta());
  EXPECT_EQ(PantallaActual, kPantallaOpciones);
  EXPECT_FALSE(Cerrando);
  // Controles is shared, so the defaults go back.
  Controles = ControlesPorDefecto();
}
