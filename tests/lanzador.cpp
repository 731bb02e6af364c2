/*
 * Tests the launcher window TFEnvoltorio and its help text. The help tests check that LineasAyuda
 * starts with the manual, that TextoAyuda joins those lines, and that the requirements section is
 * there in both languages. Each window test builds a launcher, swaps Esperar for a no-op so the
 * press animation never blocks, and calls FormShow before any pointer event. After that,
 * ComponenteEn does the hit testing and PulsarRaton reports whether a press starts a drag.
 * SoltarRaton completes a click when it lands on the pressed component, and MoverRaton reports
 * whether any caption changed colour.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "launcher/envoltorio.h"
#include "launcher/lanzador_ayuda.h"

namespace {

// The manual exactly as the launcher must show it, up to its requirements.
const char* const kManual[] = {
    "TOBOLINO ADVENTURES MANUAL",
    "",
    "Tobolino Adventures is a platforms game whose mission is to guide Tobolino ",
    "through 30 levels and to rescue her small friends.",
    "",
    "The enemies can not be eliminated, we should avoid touching.",
    "",
    "At each level we must find a key and open the door where a small tobolino is ",
    "caught.",
    "",
    "ITEMS",
    "",
    "Along the road we find the following items which will facilitate our mission.",
    "",
    "Strawberries: If we collect 50 strawberries, we get an extra life.",
    "",
    "Bubbles: It is a protection that will give immunity for a few seconds if you touch ",
    "an enemy.",
    "",
    "Hourglass: This object will paralyze the enemies for a few seconds.",
    "",
    "Spring: If we jumps on it we can reach higher.",
    "",
    "KEYBOARD AND JOYSTICK",
    "",
    "During the game we can use these keys:",
    "",
    "Keys: LEFT or RIGHT -> MOVE",
    "Key: DOWN -> CROUCH",
    "Keys: SPACE, Z, LEFT CONTROL or joystick buttons 1 o 2 -> JUMP",
    "Key: P, Return or joystick button 3 -> PAUSE. The pause will inform us of the ",
    "number of lives, strawberries, and if we got the key:",
    "Key: ESCAPE -> Back to map, back to the screen presentation or exit the game.",
    "",
    "LEVELS",
    "",
    "The game contains 6 worlds where each world contains 5 levels. The worlds are ",
    "as follows:",
    "",
    "Tobolinoa Island",
    "Marino Sea",
    "Fresinata Land",
    "Perenne Forest",
    "Cavernicola Caves",
    "Grumbolt Castle",
    "",
    "In the last level of the Grumbolt Castle must remove it by throwing a coconut.",
    "",
    "RECOMMENDED REQUIREMENTS",
};

TEST(LauncherHelp, HoldsTheManualLineByLine) {
  // Strictly greater because the requirements lines follow the manual; this also keeps the
  // indexing below inside LineasAyuda.
  ASSERT_GT(LineasAyuda.size(), std::size(kManual));
  for (std::size_t i = 0; i < std::size(kManual); ++i)
    EXPECT_EQ(LineasAyuda[i], kManual[i]) << "line " << i + 1;

  std::string esperado;
  // Each line gets a newline and the last one is dropped, so {"A", "B"} gives "A\nB"; the
  // assertion above guarantees there is a character to pop.
  for (const std::string_view linea : LineasAyuda) esperado += std::string(linea) + '\n';
  esperado.pop_back();
  EXPECT_EQ(TextoAyuda(), esperado);
}

// The requirements are a Linux game's, in English and in Spanish.
TEST(LauncherHelp, StatesTheLinuxRequirementsInBothLanguages) {
  const std::string texto = TextoAyuda();
  // The first test proves this heading is present, because it is the manual's last line, so find
  // never returns npos here.
  const std::string requisitos = texto.substr(texto.find("RECOMMENDED REQUIREMENTS"));
  // The Spanish heading splits the section: the English part runs up to it and the Spanish part
  // runs from it to the end.
  const std::size_t espanol = requisitos.find("REQUISITOS RECOMENDADOS");
  ASSERT_NE(espanol, std::string::npos);
  const std::pair<std::string, std::vector<const char*>> idiomas[] = {
      {requisitos.substr(0, espanol),
       {"Linux", "X11", "Wayland", "OpenGL 2.1", "llvmpipe", "Memory:", "Disk:"}},
      {requisitos.substr(espanol),
       {"Linux", "X11", "Wayland", "OpenGL 2.1", "llvmpipe", "Memoria:", "Disco:"}},
  };
  for (const auto& [parte, dichos] : idiomas) {
    // The trace is labelled with the part's first line, which is its heading.
    SCOPED_TRACE(parte.substr(0, parte.find('\n')));
    for (const char* dicho : dichos) EXPECT_NE(parte.find(dicho), std::string::npos) << dicho;
    // None of these words may appear in either language.
    for (const char* viejo : {"Windows", "Pentium", "VRAM"})
      EXPECT_EQ(parte.find(viejo), std::string::npos) << viejo;
  }
}

// A launcher as shown, whose press animation does not wait.
class Lanzador : public ::testing::Test {
 protected:
  // FormShow runs before every test because showing the window is what selects the Game page and
  // reveals the grey tab background.
  void SetUp() override {
    lanzador_.Esperar = [](std::uint32_t) {};
    lanzador_.FormShow();
  }
  TFEnvoltorio lanzador_;
};

// Before FormShow the grey background is hidden and nothing asks to play; after it, page 0 is
// selected and the grey background sits under the Game tab at 3,123.
TEST_F(Lanzador, CreationFramesTheWindowSharesTheTabPictureAndShowSelectsGame) {
  TFEnvoltorio nuevo;
  EXPECT_FALSE(nuevo.Jugar());
  EXPECT_FALSE(nuevo["FondoGris"].Visible);
  const TComponente& marco = nuevo["Marco"];
  EXPECT_EQ(std::make_pair(marco.Ancho, marco.Alto), std::make_pair(606, 497));
  // The five other tab backgrounds must reuse FondoGame's picture.
  for (const char* fondo : {"FondoHelp", "Fondo3", "Fondo4", "Fondo5", "Fondo6"})
    EXPECT_EQ(nuevo[fondo].Imagen, nuevo["FondoGame"].Imagen) << fondo;
  EXPECT_FALSE(nuevo["BExit"].Imagen.empty());
  EXPECT_NE(nuevo["BExit"].Imagen, nuevo["BPlay"].Imagen);

  nuevo.FormShow();
  EXPECT_EQ(nuevo.Pagina(), 0);
  EXPECT_TRUE(nuevo["FondoGris"].Visible);
  EXPECT_EQ(std::make_pair(nuevo["FondoGris"].X, nuevo["FondoGris"].Y), std::make_pair(3, 123));
}

TEST_F(Lanzador, TopmostComponentUnderThePointer) {
  struct Caso {
    int pagina, x, y;
    const char* componente;
  };
  // The frame, painted after the logo and the footer's shape, covers them.
  const Caso casos[] = {
      {0, 300, 15, "BarraTitulo"}, {0, 20, 15, "ETitulo"},        {0, 575, 12, "ECerrar"},
      {0, 300, 80, "Marco"},       {0, 1, 300, "Marco"},          {0, 20, 480, "ETextoPie"},
      {0, 500, 480, "Marco"},      {0, 300, 465, "SeparadorPie"}, {0, 300, 190, "SeparadorGris"},
      {0, 10, 130, "FondoGris"},   {0, 40, 150, "EGame"},         {0, 110, 130, "FondoHelp"},
      {0, 140, 150, "EHelp"},      {0, 250, 150, "Fondo3"},       {0, 550, 150, "Fondo6"},
      {0, 300, 201, "Juego"},      {0, 3, 199, "shp1"},           {0, 500, 300, "Paginas"},
      {0, 444, 239, "BPlay"},      {0, 507, 261, "EPlay"},        {0, 444, 383, "BExit"},
      {0, 506, 405, "EExit"},      {0, 500, 461, "shp2"},         {1, 300, 300, "Ayuda"},
      {1, 10, 300, "Paginas"},     {1, 507, 261, "Ayuda"},        {1, 10, 130, "FondoGame"},
      {1, 110, 130, "FondoGris"},
  };
  // Each case reselects its page through the caption handler, so the result does not depend on the
  // order of the cases.
  for (const Caso& c : casos) {
    if (c.pagina == 1)
      lanzador_.EHelpClick();
    else
      lanzador_.EGameClick();
    // The launcher hit tests only the topmost component, so overlapped shapes such as shp1 are
    // found only where nothing is painted over them.
    const TComponente* bajo = lanzador_.ComponenteEn(c.x, c.y);
    ASSERT_NE(bajo, nullptr) << c.x << "," << c.y;
    EXPECT_EQ(bajo->Nombre, c.componente) << "page " << c.pagina << " at " << c.x << "," << c.y;
  }
}

TEST_F(Lanzador, PressesMoveTheWindowOnlyFromTheTitleBarItsTextAndTheFooter) {
  struct Caso {
    int x, y;
    bool arrastra;
  };
  const Caso casos[] = {{300, 15, true},   {20, 15, true},    {20, 480, true},
                        {300, 80, false},  {500, 480, false}, {1, 300, false},
                        {250, 150, false}, {100, 300, false}, {575, 12, false}};
  // The same answer is expected for the left and right buttons: a drag starts only at 300,15
  // (BarraTitulo), 20,15 (ETitulo) and 20,480 (ETextoPie). The close cross at 575,12 does not
  // start one.
  for (const Caso& c : casos)
    for (const bool izquierdo : {true, false})
      EXPECT_EQ(lanzador_.PulsarRaton(c.x, c.y, izquierdo), c.arrastra)
          << c.x << "," << c.y << (izquierdo ? " left" : " right");
}

TEST_F(Lanzador, ClicksSelectTabsAndCloseButBlankTabsAndButtonEdgesDoNothing) {
  struct Caso {
    const char* que;
    int paginaInicial, x, y;
    int pagina;
    bool cerrada, jugar;
  };
  const Caso casos[] = {
      {"Help caption", 0, 150, 153, 1, false, false},
      {"Help tab", 0, 190, 130, 1, false, false},
      {"Game caption", 1, 53, 153, 0, false, false},
      {"Game tab", 1, 90, 175, 0, false, false},
      {"blank tab 3", 1, 250, 150, 1, false, false},
      {"blank tab 6", 1, 590, 175, 1, false, false},
      {"blank tab 4 on Game", 0, 350, 150, 0, false, false},
      {"logo", 1, 300, 80, 1, false, false},
      {"Play picture edge", 0, 444, 239, 0, false, false},
      {"Play", 0, 507, 261, 0, true, true},
      {"Exit", 0, 506, 405, 0, true, false},
      {"Exit picture edge", 0, 444, 383, 0, true, false},
      {"cross", 0, 578, 12, 0, true, false},
  };
  // Each case gets a fresh launcher because several of them close it.
  for (const Caso& c : casos) {
    TFEnvoltorio l;
    l.Esperar = [](std::uint32_t) {};
    l.FormShow();
    if (c.paginaInicial == 1) l.EHelpClick();
    // The grey position is recorded before the click: it stays put when the page is unchanged, and
    // otherwise moves to 3 for Game or 103 for Help, at y 123. For example, the Help caption
    // clicked on page 0 gives page 1 and a grey background at 103,123.
    const std::pair<int, int> gris{l["FondoGris"].X, l["FondoGris"].Y};
    // None of these points is a drag area, so each press must return false.
    ASSERT_FALSE(l.PulsarRaton(c.x, c.y, true)) << c.que;
    l.SoltarRaton(c.x, c.y, true);
    EXPECT_EQ(l.Pagina(), c.pagina) << c.que;
    EXPECT_EQ(l.Cerrada(), c.cerrada) << c.que;
    EXPECT_EQ(l.Jugar(), c.jugar) << c.que;
    const std::pair<int, int> grisEsperado =
        c.pagina == c.paginaInicial ? gris : std::make_pair(c.pagina == 0 ? 3 : 103, 123);
    EXPECT_EQ(std::make_pair(l["FondoGris"].X, l["FondoGris"].Y), grisEsperado) << c.que;
  }
}

// None of these closes the window: a left press on Play released over Exit, a right press and
// release on Play, and a left release with no press before it.
TEST_F(Lanzador, AClickNeedsALeftPressAndReleaseOnTheSameComponent) {
  lanzador_.PulsarRaton(507, 261, true);
  lanzador_.SoltarRaton(506, 405, true);  // released over Exit
  lanzador_.PulsarRaton(507, 261, false);
  lanzador_.SoltarRaton(507, 261, false);
  lanzador_.SoltarRaton(507, 261, true);  // a release without its press
  EXPECT_FALSE(lanzador_.Cerrada());
}

// The steps run in order on one launcher, so state carries over. A darkened caption stays black
// until the pointer reaches a background, so going from EGame to EHelp leaves both black, while
// the logo turns them all white again.
TEST_F(Lanzador, CaptionsDarkenUnderThePointerAndWhitenOverTheBackground) {
  struct Paso {
    int x, y;
    bool cambia;
    std::vector<const char*> negras;
  };
  const Paso pasos[] = {
      {40, 150, true, {"EGame"}},
      {41, 150, false, {"EGame"}},   // resting on it
      {300, 190, false, {"EGame"}},  // the grey stripe has no handler
      {10, 130, false, {"EGame"}},   // nor the selected tab's background
      {140, 150, true, {"EGame", "EHelp"}},
      {300, 80, true, {}},          // the logo is background
      {444, 239, true, {"EPlay"}},  // the Play picture darkens its caption
      {444, 383, true, {"EPlay", "EExit"}},
      {500, 461, false, {"EPlay", "EExit"}},  // shp2 has no handler
      {300, 300, true, {}},                   // the screenshot
      {578, 12, true, {"ECerrar"}},
      {300, 15, true, {}},  // the title bar
      {578, 12, true, {"ECerrar"}},
      {500, 300, true, {}},  // the page container
  };
  for (const Paso& p : pasos) {
    EXPECT_EQ(lanzador_.MoverRaton(p.x, p.y), p.cambia) << p.x << "," << p.y;
    for (const char* e : {"ECerrar", "EGame", "EHelp", "EPlay", "EExit"}) {
      // Names are compared as strings, because a const char* compared directly would compare
      // pointers.
      const bool negra = std::find_if(p.negras.begin(), p.negras.end(), [&](const char* n) {
                           return std::string(n) == e;
                         }) != p.negras.end();
      EXPECT_EQ(lanzador_[e].ColorTexto, negra ? kNegro : kBlanco)
          << e << " after moving to " << p.x << "," << p.y;
    }
  }
}

// Esperar adds each wait to a fake clock, and Repintar records the label's offset and the time.
// Each repaint also checks that the button and label move together and that the window is not yet
// closed. Play repaints once, sunk 2 px at 0 ms. Exit repaints twice: sunk at 0 ms, then back at
// offset 0 after 60 ms. Both wait 120 ms in all and end at their original positions, closed.
TEST_F(Lanzador, PressAnimationSinksTheButtonTwoPixelsThenCloses) {
  struct Caso {
    const char* etiqueta;
    const char* boton;
    int x, y;
    bool jugar;
    std::vector<std::pair<int, std::uint32_t>> repintados;  // label's offset and ms waited
  };
  const Caso casos[] = {
      {"EPlay", "BPlay", 507, 261, true, {{2, 0}}},
      {"EExit", "BExit", 506, 405, false, {{2, 0}, {0, 60}}},
  };
  for (const Caso& c : casos) {
    TFEnvoltorio l;
    std::uint32_t reloj = 0;
    std::vector<std::pair<int, std::uint32_t>> repintados;
    // The resting positions are taken from the freshly built launcher, before FormShow and the
    // press.
    const int yEtiqueta = l[c.etiqueta].Y, yBoton = l[c.boton].Y;
    l.Esperar = [&](std::uint32_t ms) { reloj += ms; };
    l.Repintar = [&] {
      EXPECT_EQ(l[c.boton].Y - yBoton, l[c.etiqueta].Y - yEtiqueta) << c.boton;
      EXPECT_FALSE(l.Cerrada());
      repintados.emplace_back(l[c.etiqueta].Y - yEtiqueta, reloj);
    };
    l.FormShow();
    l.PulsarRaton(c.x, c.y, true);
    l.SoltarRaton(c.x, c.y, true);
    EXPECT_EQ(repintados, c.repintados) << c.etiqueta;
    EXPECT_EQ(reloj, 120u) << c.etiqueta;
    EXPECT_EQ(l[c.etiqueta].Y, yEtiqueta);
    EXPECT_EQ(l[c.boton].Y, yBoton);
    EXPECT_TRUE(l.Cerrada());
    // Only Play asks for the game to start; Exit closes the window without it.
    EXPECT_EQ(l.Jugar(), c.jugar);
  }
}

}  // namespace
