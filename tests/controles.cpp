// Remapped controls: the swap, the reserved keys, the settings section, and the game obeying them.
#include "nivel/controles.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "actors/heroe.h"
#include "engine/teclado.h"
#include "escenario.h"
#include "nivel/configuracion.h"
#include "nivel/preferencias.h"
#include "nivel/visita.h"
#include "tests/temporal.h"

namespace {
// Builds a bare key event with only the type and key code and hands it to Teclado, as SDL's event
// loop would.
void Tecla(Uint32 tipo, SDL_Keycode k) {
  SDL_Event e{};
  e.type = tipo;
  e.key.keysym.sym = k;
  Teclado->Procesar(e);
}

// Zero marks an empty key slot, so only set keys are kept, in slot order.
std::vector<std::int32_t> Teclas(const TControles& c, TAccion a) {
  std::vector<std::int32_t> v;
  for (const std::int32_t t : c.Acciones[a].Teclas)
    if (t) v.push_back(t);
  return v;
}

std::vector<int> Botones(const TControles& c, TAccion a) {
  std::vector<int> v;
  // A negative number marks an empty button slot.
  for (const int b : c.Acciones[a].Botones)
    if (b >= 0) v.push_back(b);
  return v;
}

// GIVEN settings written in a folder of the test's own.
class ControlesGuardados : public ::testing::Test {
 protected:
  // Sends settings reads and writes to the temporary folder. TearDown undoes that and restores the
  // global controls and preferences.
  void SetUp() override { DesviarAjustes(carpeta_.Ruta()); }
  void TearDown() override {
    DesviarAjustes("");
    Controles = ControlesPorDefecto();
    Preferencias = TPreferencias();
  }
  TCarpetaTemporal carpeta_;
};
}  // namespace

TEST(Controles, TheDefaultsAreTheClassicKeysAndButtons) {
  const TControles c = ControlesPorDefecto();
  EXPECT_EQ(Teclas(c, AccionIzquierda), std::vector<std::int32_t>{SDLK_LEFT});
  EXPECT_EQ(Teclas(c, AccionDerecha), std::vector<std::int32_t>{SDLK_RIGHT});
  EXPECT_EQ(Teclas(c, AccionAgacharse), std::vector<std::int32_t>{SDLK_DOWN});
  EXPECT_EQ(Teclas(c, AccionSaltar), (std::vector<std::int32_t>{SDLK_SPACE, SDLK_LCTRL, SDLK_z}));
  EXPECT_EQ(Teclas(c, AccionPausa), (std::vector<std::int32_t>{SDLK_RETURN, SDLK_p}));
  EXPECT_EQ(Botones(c, AccionSaltar), (std::vector<int>{0, 1}));
  EXPECT_EQ(Botones(c, AccionPausa), std::vector<int>{2});
  EXPECT_TRUE(Botones(c, AccionAgacharse).empty());
}

TEST(Controles, ANewKeyReplacesTheActionsKeysAndSwapsWithTheActionThatHadIt) {
  struct TCaso {
    const char* Nombre;
    TAccion Accion;
    SDL_Keycode Tecla;
    std::vector<std::int32_t> Propias, Otras;
    TAccion Otra;
  };
  // From the cases: the action takes the new key alone. If another action held it, that action's
  // slot gets the first old key of the action being changed. An action taking one of its own keys
  // just drops the others.
  const TCaso casos[] = {
      {"free key", AccionSaltar, SDLK_w, {SDLK_w}, {SDLK_RETURN, SDLK_p}, AccionPausa},
      {"jump's second key to pause",
       AccionPausa,
       SDLK_z,
       {SDLK_z},
       {SDLK_SPACE, SDLK_LCTRL, SDLK_RETURN},
       AccionSaltar},
      {"right's key to left",
       AccionIzquierda,
       SDLK_RIGHT,
       {SDLK_RIGHT},
       {SDLK_LEFT},
       AccionDerecha},
      {"own second key",
       AccionSaltar,
       SDLK_LCTRL,
       {SDLK_LCTRL},
       {SDLK_RETURN, SDLK_p},
       AccionPausa},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Nombre);
    TControles t = ControlesPorDefecto();
    ASSERT_TRUE(CambiarTecla(t, c.Accion, c.Tecla));
    EXPECT_EQ(Teclas(t, c.Accion), c.Propias);
    EXPECT_EQ(Teclas(t, c.Otra), c.Otras);
  }
  // Buttons follow the same rule: pause on jump's A; jump takes pause's Start.
  TControles t = ControlesPorDefecto();
  ASSERT_TRUE(CambiarBoton(t, AccionPausa, 0));
  EXPECT_EQ(Botones(t, AccionPausa), std::vector<int>{0});
  // Jump's slot for button 0 now holds pause's old button 2.
  EXPECT_EQ(Botones(t, AccionSaltar), (std::vector<int>{2, 1}));
  // Out-of-range button numbers are refused.
  EXPECT_FALSE(CambiarBoton(t, AccionPausa, 10));
  EXPECT_FALSE(CambiarBoton(t, AccionPausa, -1));
}

TEST(Controles, EscapeF11LeftAltAndF4CannotBeTaken) {
  for (const SDL_Keycode k : {SDL_Keycode{SDLK_ESCAPE}, SDL_Keycode{SDLK_F11},
                              SDL_Keycode{SDLK_LALT}, SDL_Keycode{SDLK_F4}, SDL_Keycode{0}}) {
    TControles t = ControlesPorDefecto();
    EXPECT_FALSE(CambiarTecla(t, AccionSaltar, k)) << k;
    EXPECT_TRUE(t == ControlesPorDefecto()) << k;
  }
  TControles t = ControlesPorDefecto();
  EXPECT_TRUE(CambiarTecla(t, AccionSaltar, SDLK_RALT));  // only the left one makes Alt+F4
}

TEST(Controles, TheSectionReadsBackAndBrokenEntriesKeepTheDefaults) {
  TControles c = ControlesPorDefecto();
  CambiarTecla(c, AccionSaltar, SDLK_w);
  CambiarTecla(c, AccionAgacharse, SDLK_s);
  CambiarBoton(c, AccionPausa, 7);
  // The [CONTROLES] section is appended after what the file already holds.
  const std::string escrito = EscribirControles("[OPCIONES]\r\nVOLUMEN=3\r\n", c);
  EXPECT_NE(escrito.find("[OPCIONES]\r\nVOLUMEN=3\r\n[CONTROLES]\r\n"), std::string::npos)
      << escrito;
  EXPECT_TRUE(LeerControles(escrito) == c);

  const TControles defecto = ControlesPorDefecto();
  struct TCaso {
    const char* Nombre;
    std::string Texto;
    std::vector<std::int32_t> Salto, Pausa;
  };
  // Keys are SDL key codes: 27 is Escape, 119 'w', 112 'p' and 13 Return. A reserved code is
  // dropped from a list. If none is left, the action gets Space alone. A key listed twice stays
  // with the first action.
  const TCaso casos[] = {
      {"a file from before the section", "[OPCIONES]\nIDIOMA=E\nVOLUMEN=5\n",
       Teclas(defecto, AccionSaltar), Teclas(defecto, AccionPausa)},
      {"words instead of numbers", "[CONTROLES]\nSALTAR=space\nPAUSA=1,x\n",
       Teclas(defecto, AccionSaltar), Teclas(defecto, AccionPausa)},
      {"reserved key dropped",
       "[CONTROLES]\nSALTAR=27,119\n",
       {SDLK_w},
       Teclas(defecto, AccionPausa)},
      {"only reserved: the default again",
       "[CONTROLES]\nSALTAR=27\n",
       {SDLK_SPACE},
       Teclas(defecto, AccionPausa)},
      {"a key taken twice stays with the first action",
       "[CONTROLES]\nSALTAR=112\nPAUSA=112,13\n",
       {SDLK_p},
       {SDLK_RETURN}},
  };
  for (const TCaso& k : casos) {
    SCOPED_TRACE(k.Nombre);
    const TControles leido = LeerControles(k.Texto);
    EXPECT_EQ(Teclas(leido, AccionSaltar), k.Salto);
    EXPECT_EQ(Teclas(leido, AccionPausa), k.Pausa);
    // No entry sets buttons here, so jump's buttons stay at the defaults.
    EXPECT_EQ(Botones(leido, AccionSaltar), Botones(defecto, AccionSaltar));
  }
}

TEST_F(ControlesGuardados, ARemapIsSavedAtOnceAndReadAfterARestart) {
  carpeta_.Escribir("tobolino.ini", "[OPCIONES]\r\nIDIOMA=E\r\nVOLUMEN=3\r\n");
  // Assigning saves at once, as the read below shows, and a reserved key is refused.
  ASSERT_TRUE(AsignarTecla(AccionSaltar, SDLK_w));
  ASSERT_TRUE(AsignarBoton(AccionSaltar, 3));
  EXPECT_FALSE(AsignarTecla(AccionPausa, SDLK_ESCAPE));
  const TControles cambiados = Controles;

  Controles = ControlesPorDefecto();
  // The other settings in the file survive the controls being written.
  LeerConfiguracion();  // what the next start does
  EXPECT_TRUE(Controles == cambiados);
  EXPECT_EQ(Idioma, "E");
  EXPECT_EQ(Volumen, 3);

  // Resetting also saves, so the read returns the defaults rather than the remap.
  RestablecerControles();
  Controles = cambiados;
  LeerConfiguracion();
  EXPECT_TRUE(Controles == ControlesPorDefecto());
  // Restores the globals LeerConfiguracion set, which TearDown does not reset.
  Idioma = "I", Volumen = 5;
}

TEST_F(ControlesGuardados, AnOldSettingsFileGivesTheClassicGameWithTheFocusPause) {
  carpeta_.Escribir("tobolino.ini",
                    "[OPCIONES]\r\nIDIOMA=I\r\nPANTALLA_COMPLETA=0\r\nVOLUMEN=2\r\n");
  // Non-default values, so the read must reset them.
  Controles.Acciones[AccionSaltar].Teclas[0] = SDLK_q;
  Preferencias.Velocidad = 60;
  LeerConfiguracion();
  // With no [CONTROLES] section or preference keys, the read gives the default controls, speed
  // 100, no infinite lives and a pause when focus is lost.
  EXPECT_TRUE(Controles == ControlesPorDefecto());
  EXPECT_EQ(Volumen, 2);
  EXPECT_EQ(Preferencias.VolumenSonidos, 2);  // the one volume stands for both
  EXPECT_EQ(Preferencias.Velocidad, 100);
  EXPECT_FALSE(Preferencias.VidasInfinitas);
  EXPECT_TRUE(Preferencias.PausaSinFoco);
  Volumen = 5;
}

TEST(Controles, ARemappedJumpJumpsAndTheOldKeyDoesNot) {
  // Controles is global and this test has no fixture, so it resets the controls itself at its end.
  TEscenario e({PantallaLlana()});
  ASSERT_TRUE(CambiarTecla(Controles, AccionSaltar, SDLK_w));
  Tecla(SDL_KEYDOWN, SDLK_SPACE);
  // Three frames with the old Space key held: she stays on the ground.
  e.Frames(3);
  EXPECT_EQ(Heroe->Estado, HeroeEnSuelo);
  EXPECT_FALSE(ConfirmarPulsado());  // the menus follow the jump's main key too
  Tecla(SDL_KEYUP, SDLK_SPACE);
  Tecla(SDL_KEYDOWN, SDLK_w);
  EXPECT_TRUE(ConfirmarPulsado());
  e.Frame();
  EXPECT_EQ(Heroe->Estado, HeroeSubiendo);
  Tecla(SDL_KEYUP, SDLK_w);
  EXPECT_FALSE(Teclado->Pulsada(SDLK_w));
  // A key with no flag of its own moves her too.
  ASSERT_TRUE(CambiarTecla(Controles, AccionDerecha, SDLK_d));
  // Sixty frames first, so her position has settled before the key is pressed.
  e.Frames(60);
  const double x = Heroe->X;
  Tecla(SDL_KEYDOWN, SDLK_d);
  e.Frames(10);
  EXPECT_GT(Heroe->X, x);
  Tecla(SDL_KEYUP, SDLK_d);
  // Resets the global so later tests get the classic keys.
  Controles = ControlesPorDefecto();
}

TEST(Controles, ARemappedPauseKeyPausesAndTheOldOneDoesNot) {
  TEscenario e({PantallaLlana()});
  ASSERT_TRUE(CambiarTecla(Controles, AccionPausa, SDLK_TAB));
  // Pulsar holds the keys it names. The old p key must no longer pause.
  Pulsar({"p"});
  e.Frames(2);
  EXPECT_FALSE(EnPausa);
  Pulsar({"tab"});
  e.Frame();
  EXPECT_TRUE(EnPausa);
  // Releases every key.
  Pulsar({});
  Controles = ControlesPorDefecto();
}
