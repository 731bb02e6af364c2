// The window's focus, the pads that come and go, and the assists.
#include "app/foco.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "actors/heroe.h"
#include "app/simulacion.h"
#include "engine/joystick.h"
#include "engine/plataforma.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "engine/teclado.h"
#include "escenario.h"
#include "nivel/mundos.h"
#include "nivel/preferencias.h"
#include "nivel/telon.h"
#include "nivel/visita.h"
#include "tests/pad_virtual.h"

namespace {
// Builds a window event with only its type and sub-event set, and hands it straight to the
// keyboard handler.
void Foco(Uint8 cambio) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = cambio;
  Teclado->Procesar(e);
}

// Counts across the whole sound log, so the tests clear it before they act.
int Veces(const char* evento) {
  const auto& ev = RegistroSonido().Eventos;
  return static_cast<int>(std::count(ev.begin(), ev.end(), evento));
}
}  // namespace

TEST(Foco, LosingItPausesTheLevelAndTheSoundUntilThePlayerUnpauses) {
  TEscenario e({PantallaLlana()});
  TSprite panel("Pausa", false, 303, 292, 0, 0);
  SpritePausa = &panel;  // the panel slides out before play goes on
  ASSERT_TRUE(Sonido && Sonido->Activo);
  BorrarRegistroSonido();
  // A held move is what the pause has to freeze.
  Pulsar({"right"});
  Foco(SDL_WINDOWEVENT_FOCUS_LOST);
  e.Frame();
  EXPECT_TRUE(EnPausa);
  EXPECT_TRUE(Sonido->TodoPausado);
  EXPECT_EQ(Veces("pausar-todo"), 1);
  Pulsar({});
  // The focus back changes nothing: she waits for the player.
  Foco(SDL_WINDOWEVENT_FOCUS_GAINED);
  // 40 frames with the focus back still leave everything paused.
  e.Frames(40);
  EXPECT_TRUE(EnPausa);
  EXPECT_TRUE(Sonido->TodoPausado);
  // The sound resumes on the unpause frame, but EnPausa stays true until the panel has slid out,
  // which the 80 frames below allow for.
  Pulsar({"p"});
  e.Frame();
  Pulsar({});
  EXPECT_FALSE(Sonido->TodoPausado);
  EXPECT_EQ(Veces("reanudar-todo"), 1);
  e.Frames(80);
  EXPECT_FALSE(EnPausa);
  // The panel is a local, so the global must not keep pointing at it.
  SpritePausa = nullptr;
}

TEST(Foco, WithTheOptionOffTheLevelRunsOn) {
  TEscenario e({PantallaLlana()});
  Preferencias.PausaSinFoco = false;
  BorrarRegistroSonido();
  Pulsar({"right"});
  Foco(SDL_WINDOWEVENT_FOCUS_LOST);
  const double x = Heroe->X;
  e.Frames(10);
  EXPECT_FALSE(EnPausa);
  // She kept walking with the focus away.
  EXPECT_GT(Heroe->X, x);
  EXPECT_EQ(Veces("pausar-todo"), 0);
  // Preferences are global; defaults are restored for the later tests.
  Preferencias = TPreferencias();
}

TEST(Foco, OutsideALevelTheSoundHoldsWhileTheFocusIsAway) {
  TEscenario e({PantallaLlana()});
  PantallaActual = kPantallaMapa;  // what the frame loop does on the map, without its pictures
  Foco(SDL_WINDOWEVENT_FOCUS_LOST);
  // Called directly, as the frame loop would on the map.
  AtenderFocoYMandos();
  EXPECT_TRUE(Sonido->TodoPausado);
  EXPECT_FALSE(VentanaConFoco());
  Foco(SDL_WINDOWEVENT_FOCUS_GAINED);
  AtenderFocoYMandos();
  EXPECT_FALSE(Sonido->TodoPausado);
  EXPECT_TRUE(VentanaConFoco());
  PantallaActual = kPantallaJuego;
}

TEST(Mandos, APadPluggedInLaterPlaysAndPullingItOutPausesTheLevel) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  // A mapping file in the settings folder is read at start; a broken line does not stop it.
  const std::string mapeos = CarpetaAjustesSimulacion() + "gamecontrollerdb.txt";
  // The first line is not a valid mapping, and the second must still be registered.
  std::ofstream(mapeos) << "not a mapping\n"
                        << "03000000aaaa0000bbbb000000000000,Tobolino Test Pad,a:b0,b:b1,"
                           "platform:Linux,\n";
  TEscenario e({PantallaLlana()});
  // The file is only needed while TEscenario starts.
  std::filesystem::remove(mapeos);
  char* mapeo = SDL_GameControllerMappingForGUID(
      SDL_JoystickGetGUIDFromString("03000000aaaa0000bbbb000000000000"));
  EXPECT_NE(mapeo, nullptr);
  // SDL allocates the returned mapping string; SDL_free releases it.
  SDL_free(mapeo);
  EXPECT_EQ(Joystick->NumJoysticks, 0);
  PadVirtual pad;
  ASSERT_TRUE(pad.Listo()) << SDL_GetError();
  e.Frame();
  // The virtual pad is found on the next frame, not at creation.
  ASSERT_EQ(Joystick->NumJoysticks, 1);
  // The stick walks her right; the south button jumps.
  const double x = Heroe->X;
  // 30000 is near the top of the signed 16-bit axis range.
  pad.Eje(SDL_CONTROLLER_AXIS_LEFTX, 30000);
  e.Frames(10);
  EXPECT_GT(Heroe->X, x);
  pad.Eje(SDL_CONTROLLER_AXIS_LEFTX, 0);
  pad.Boton(SDL_CONTROLLER_BUTTON_A, true);
  e.Frame();
  EXPECT_EQ(Heroe->Estado, HeroeSubiendo);
  pad.Boton(SDL_CONTROLLER_BUTTON_A, false);
  e.Frames(60);
  EXPECT_FALSE(EnPausa);
  // Pulling the pad out during play pauses the level.
  pad.Quitar();
  e.Frame();
  EXPECT_EQ(Joystick->NumJoysticks, 0);
  EXPECT_TRUE(EnPausa);
}

TEST(Ayudas, TheSpeedAssistSlowsPlayOnly) {
  TEscenario e({PantallaLlana()});
  Preferencias.Velocidad = 60;
  e.Frame();
  // The assist slows play to 60.
  EXPECT_EQ(Ritmo(), 60);
  PantallaActual = kPantallaMapa;
  AtenderFocoYMandos();
  // On the map the pace stays at 100.
  EXPECT_EQ(Ritmo(), 100) << "menus keep their pace";
  PantallaActual = kPantallaJuego;
  Preferencias = TPreferencias();
  AtenderFocoYMandos();
  EXPECT_EQ(Ritmo(), 100);
}

TEST(Ayudas, InfiniteLivesKeepTheCountOnADeath) {
  std::vector<std::string> pinchos = PantallaLlana();
  // Row 10 is the upper ground row, so she now stands on deadly tiles.
  pinchos[10] = std::string(16, '^');
  TEscenario e({pinchos});
  Preferencias.VidasInfinitas = true;
  e.Frames(2);
  EXPECT_EQ(Heroe->Estado, HeroeMuriendo);
  EXPECT_EQ(Heroe->Vidas, 3);
  Preferencias = TPreferencias();
}
