/*
 * Tests the settings file, tobolino.ini, read and written by LeerConfiguracion and
 * GuardarConfiguracion, and the progress file, config.dat, read and written by LeerProgreso and
 * GuardarProgreso. The Ajustes fixture points RutaEjecutable at a temporary game folder and
 * XDG_CONFIG_HOME and HOME at a private user folder. Afterwards it puts all of them back and
 * resets the shared globals Idioma, PantallaCompleta, Volumen, FasesSuperadas and FaseActual, and
 * the map nodes. Progress is stored as the level count XORed with the computer number from
 * NumeroEquipo, so ValorProgreso rebuilds the expected line. Further tests cover where files go
 * when the game folder is missing or installed, saves that fail, and saves cut short by SIGKILL.
 */
#include "nivel/configuracion.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <random>
#include <set>

#include "engine/plataforma.h"
#include "engine/video.h"
#include "nivel/nodosmapa.h"
#include "tests/temporal.h"

namespace {
// XORs in unsigned arithmetic and then reads the result as signed 32-bit, so the line can be
// negative. For example, -1 becomes all one-bits XOR the computer number.
std::string ValorProgreso(int fases, std::uint32_t equipo) {
  return std::to_string(static_cast<std::int32_t>(static_cast<std::uint32_t>(fases) ^ equipo));
}

// Returns nullopt for an unset variable, which PonerEntorno then restores by unsetting it rather
// than setting it empty.
std::optional<std::string> Entorno(const char* nombre) {
  const char* v = std::getenv(nombre);
  return v ? std::optional<std::string>(v) : std::nullopt;
}
void PonerEntorno(const char* nombre, const std::optional<std::string>& valor) {
  if (valor)
    setenv(nombre, valor->c_str(), 1);
  else
    unsetenv(nombre);
}

// GIVEN a game folder of its own and a private configuration home.
class Ajustes : public ::testing::Test {
 protected:
  // Saves the real game folder and both variables before pointing them at the temporary folders.
  void SetUp() override {
    ruta_ = RutaEjecutable;
    xdg_ = Entorno("XDG_CONFIG_HOME");
    home_ = Entorno("HOME");
    RutaEjecutable = juego_.Ruta();
    setenv("XDG_CONFIG_HOME", (usuario_.Ruta() + "xdg").c_str(), 1);
    setenv("HOME", (usuario_.Ruta() + "home").c_str(), 1);
  }
  void TearDown() override {
    RutaEjecutable = ruta_;
    PonerEntorno("XDG_CONFIG_HOME", xdg_);
    PonerEntorno("HOME", home_);
    // Back to the defaults the reading tests expect, so no test leaks values into the next.
    Idioma = "I", PantallaCompleta = false, Volumen = 5, FasesSuperadas = 0, FaseActual = 1;
    IniciarNodosMapa();
  }
  TCarpetaTemporal juego_, usuario_;
  std::string ruta_;
  std::optional<std::string> xdg_, home_;
};
}  // namespace

TEST_F(Ajustes, SettingsFileIsReadLikeAProfileFile) {
  struct Caso {
    const char* nombre;
    std::optional<std::string> fichero;
    const char* idioma;
    bool completa;
    int volumen;
  };
  // From the cases: only E, in either case, selects it and anything else gives I. Any non-zero
  // number turns full screen on, and text where a number belongs keeps the default. Keys before
  // any section or in another section are ignored. A BOM, CR LF, comment lines, trailing "; ..."
  // comments, spaces, quotes and any case of key or section are all accepted.
  const Caso casos[] = {
      {"no file", std::nullopt, "I", false, 5},
      {"empty", "", "I", false, 5},
      {"lower-case e", "[OPCIONES]\r\nIDIOMA=e\r\n", "E", false, 5},
      {"F", "[OPCIONES]\r\nIDIOMA=F\r\n", "I", false, 5},
      {"full screen 2", "[OPCIONES]\nPANTALLA_COMPLETA=2\n", "I", true, 5},
      {"volume 12", "[OPCIONES]\nVOLUMEN=12\n", "I", false, 12},
      {"not numbers", "[OPCIONES]\nPANTALLA_COMPLETA=si\nVOLUMEN=alto\n", "I", false, 5},
      {"keys outside the section", "IDIOMA=E\nVOLUMEN=3\n[OTRA]\nPANTALLA_COMPLETA=1\n", "I", false,
       5},
      {"BOM, CRLF, comments, spaces, any case",
       "\xEF\xBB\xBF; written by hand\r\n[Otra]\r\nvolumen=1\r\n\r\n[opciones]\r\n"
       "  Idioma = \"e\" \r\n;VOLUMEN=2\r\npantalla_completa = -1\r\nVolumen = 7 ; loud\r\n",
       "E", true, 7},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.fichero) juego_.Escribir("tobolino.ini", *c.fichero);
    // Each case starts from values no file gives, so defaults must be written back explicitly. The
    // "no file" case runs first, before any case has written the file.
    Idioma = "X", PantallaCompleta = !c.completa, Volumen = -99;
    LeerConfiguracion();
    EXPECT_EQ(Idioma, c.idioma);
    EXPECT_EQ(PantallaCompleta, c.completa);
    EXPECT_EQ(Volumen, c.volumen);
  }
}

TEST_F(Ajustes, SavingSettingsChangesOnlyItsThreeKeys) {
  Idioma = "E", PantallaCompleta = true, Volumen = 8;
  // With no file, the section is written fresh with CR LF endings.
  GuardarConfiguracion();
  EXPECT_EQ(juego_.Leer("tobolino.ini"),
            "[OPCIONES]\r\nIDIOMA=E\r\nPANTALLA_COMPLETA=1\r\nVOLUMEN=8\r\n");

  juego_.Escribir("tobolino.ini",
                  "\xEF\xBB\xBF; mine\r\n[Opciones]\r\nidioma = I\r\nOTRA=x\r\n\r\n"
                  "[VENTANA]\r\nVOLUMEN=3\r\n");
  // An existing file keeps its BOM, its comment, its section spelling and its other keys. A key
  // already present keeps its own spelling but loses the spaces. Missing keys go at the end of the
  // section, before its blank line, and VOLUMEN in another section is untouched.
  GuardarConfiguracion();
  EXPECT_EQ(juego_.Leer("tobolino.ini"),
            "\xEF\xBB\xBF; mine\r\n[Opciones]\r\nidioma=E\r\nOTRA=x\r\nPANTALLA_COMPLETA=1\r\n"
            "VOLUMEN=8\r\n\r\n[VENTANA]\r\nVOLUMEN=3\r\n");

  juego_.Escribir("tobolino.ini", "[OTRA]\nA=1");
  Idioma = "I", PantallaCompleta = false, Volumen = 0;
  // A file with LF endings and no final line end gets one added, and the new section uses LF too.
  GuardarConfiguracion();
  EXPECT_EQ(juego_.Leer("tobolino.ini"),
            "[OTRA]\nA=1\n[OPCIONES]\nIDIOMA=I\nPANTALLA_COMPLETA=0\nVOLUMEN=0\n");
  Volumen = 5;
  // Zero reads back as zero, not as a missing value.
  LeerConfiguracion();
  EXPECT_EQ(Volumen, 0);
}

TEST_F(Ajustes, SavingKeepsEveryKeyReadableWhateverTheFileLinesEndIn) {
  const struct {
    const char* nombre;
    std::string fichero;
  } casos[] = {
      {"lone CR lines", "[OPCIONES]\rIDIOMA=I\rOTRA=x\r"},
      {"a comment and lone CR lines", "; mine\r[OPCIONES]\rVOLUMEN=2\r"},
      {"last byte a CR after CRLF lines", "[OPCIONES]\r\nOTRA=x\r"},
      {"last byte a CR after LF lines", "[OPCIONES]\nOTRA=x\r"},
      {"mixed", "[OPCIONES]\nIDIOMA=I\r\nOTRA=x\rPANTALLA_COMPLETA=0\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Lone CR endings must still count as line ends, or the section would be written twice or a
    // key lost.
    juego_.Escribir("tobolino.ini", c.fichero);
    Idioma = "E", PantallaCompleta = true, Volumen = 7;
    GuardarConfiguracion();
    const std::string guardado = juego_.Leer("tobolino.ini");
    // find and rfind agree only when [OPCIONES] appears once.
    EXPECT_EQ(guardado.find("[OPCIONES]"), guardado.rfind("[OPCIONES]")) << "one section";
    Idioma = "I", PantallaCompleta = false, Volumen = 5;
    LeerConfiguracion();
    EXPECT_EQ(Idioma, "E");
    EXPECT_TRUE(PantallaCompleta);
    EXPECT_EQ(Volumen, 7);
  }
}

TEST_F(Ajustes, ProgressFileGivesTheLevelsDoneAndMarksThemOnTheMap) {
  const std::uint32_t equipo = NumeroEquipo();
  const std::uint32_t otro = Fnv1a("a different computer");
  // Reading the other computer's line here decodes to 4 ^ otro ^ equipo. Requiring more than 30
  // makes that case fail on an out-of-range count rather than pass by chance.
  ASSERT_GT(static_cast<std::uint32_t>(4 ^ otro ^ equipo), 30u);
  struct Caso {
    const char* nombre;
    std::optional<std::string> fichero;
    int fases, actual;
  };
  // From the cases: 30 levels leave the current level at 30, not 31. More than 30, a negative
  // count, another computer's number, any extra character or a number beyond 32 bits all give no
  // progress.
  const Caso casos[] = {
      {"no file", std::nullopt, 0, 1},
      {"empty file", "", 0, 1},
      {"4 levels", ValorProgreso(4, equipo) + "\r\n", 4, 5},
      {"every level", ValorProgreso(30, equipo) + "\r\n", 30, 30},
      {"LF, no line end", ValorProgreso(12, equipo), 12, 13},
      {"31 is too many", ValorProgreso(31, equipo) + "\r\n", 0, 1},
      {"negative", ValorProgreso(-1, equipo) + "\r\n", 0, 1},
      {"another computer", ValorProgreso(4, otro) + "\r\n", 0, 1},
      {"garbage", "tobolino\r\n", 0, 1},
      {"trailing garbage", ValorProgreso(4, equipo) + "x\r\n", 0, 1},
      {"beyond 32 bits", "99999999999\r\n", 0, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Removes the previous case's file, so "no file" really has none.
    std::remove((juego_.Ruta() + "config.dat").c_str());
    if (c.fichero) juego_.Escribir("config.dat", *c.fichero);
    IniciarNodosMapa();
    // Values no case yields, so a rejected file must reset them.
    FasesSuperadas = 17, FaseActual = 18;
    LeerProgreso();
    EXPECT_EQ(FasesSuperadas, c.fases);
    EXPECT_EQ(FaseActual, c.actual);
    // Nodes are numbered from 1 to kNumNodos, and exactly the first fases of them must be marked
    // done.
    for (int fase = 1; fase <= kNumNodos; ++fase)
      EXPECT_EQ(NodosMapa[fase].Superado, fase <= c.fases) << "level " << fase;
  }
}

TEST_F(Ajustes, SavedProgressIsOneLineReadBackOnThisComputer) {
  FasesSuperadas = 7;
  GuardarProgreso();
  // One line: the signed value followed by CR LF.
  EXPECT_EQ(juego_.Leer("config.dat"), ValorProgreso(7, NumeroEquipo()) + "\r\n");
  FasesSuperadas = 0;
  LeerProgreso();
  EXPECT_EQ(FasesSuperadas, 7);
  // The current level is the one after the last level done.
  EXPECT_EQ(FaseActual, 8);
}

TEST_F(Ajustes, ComputerNumberHashesTheFirstMachineIdFound) {
  // The empty string hashes to the starting value, since no byte is mixed in.
  EXPECT_EQ(Fnv1a(""), 0x811c9dc5u);
  EXPECT_EQ(Fnv1a("a"), 0xe40c292cu);
  EXPECT_EQ(Fnv1a("foobar"), 0xbf9cf968u);

  // A file holding only a space and a line end counts as no id. "foobar\n" hashes like "foobar",
  // so the line end is dropped.
  juego_.Escribir("vacio", " \n");
  juego_.Escribir("id", "foobar\n");
  const std::string no = juego_.Ruta() + "no", vacio = juego_.Ruta() + "vacio",
                    id = juego_.Ruta() + "id";
  // The first path holding an id wins, whatever missing or blank paths come before it. If none
  // holds one, the number is 0.
  EXPECT_EQ(NumeroEquipoDe({id, no}), 0xbf9cf968u);
  EXPECT_EQ(NumeroEquipoDe({no, id}), 0xbf9cf968u);
  EXPECT_EQ(NumeroEquipoDe({vacio, id}), 0xbf9cf968u);
  EXPECT_EQ(NumeroEquipoDe({no, vacio}), 0u);
}

TEST_F(Ajustes, FilesGoToTheUserFolderWhenTheGameFolderIsReadOnlyOrInstalled) {
  struct Caso {
    const char* nombre;
    std::string juego;
    std::optional<std::string> xdg;
    std::string carpeta;
  };
  const std::string j = juego_.Ruta(), u = usuario_.Ruta();
  // A game folder under share/tobolino makes the "installed" case below.
  std::filesystem::create_directories(j + "share/tobolino");
  // A writable game folder keeps the files. A missing one sends them to XDG_CONFIG_HOME/tobolino,
  // or to HOME/.config/tobolino when the variable is unset or relative.
  const Caso casos[] = {
      {"writable game folder", j, u + "xdg", j},
      {"XDG_CONFIG_HOME", j + "no-such-folder/", u + "xdg", u + "xdg/tobolino/"},
      {"no XDG_CONFIG_HOME", j + "no-such-folder/", std::nullopt, u + "home/.config/tobolino/"},
      {"relative XDG_CONFIG_HOME", j + "no-such-folder/", "xdg", u + "home/.config/tobolino/"},
      // Installed under a prefix this user owns: still not the place for a player's files.
      {"installed game folder", j + "share/tobolino/", u + "xdg", u + "xdg/tobolino/"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    RutaEjecutable = c.juego;
    PonerEntorno("XDG_CONFIG_HOME", c.xdg);
    EXPECT_EQ(CarpetaAjustes(), c.carpeta);
    Volumen = 6, FasesSuperadas = 3;
    GuardarConfiguracion();
    GuardarProgreso();
    EXPECT_TRUE(std::filesystem::exists(c.carpeta + "tobolino.ini"));
    EXPECT_TRUE(std::filesystem::exists(c.carpeta + "config.dat"));
    Volumen = 5;
    LeerConfiguracion();
    LeerProgreso();
    // Reading back from the same folder shows that saving and loading choose the same place.
    EXPECT_EQ(Volumen, 6);
    EXPECT_EQ(FasesSuperadas, 3);
    // Removes both files so the next case starts without them.
    std::filesystem::remove(c.carpeta + "tobolino.ini");
    std::filesystem::remove(c.carpeta + "config.dat");
  }
}

// An installed game whose settings cannot be kept: the player is told once, with the folder that
// was tried, the values stay in play, and nothing lands in the game's data folder.
TEST_F(Ajustes, AFailedSaveIsToldOnceAndPlayGoesOn) {
  struct Caso {
    const char* nombre;
    std::optional<std::string> xdg, home;
    std::string donde;  // named in the message
    bool soloSinRoot;   // root writes to a read-only folder all the same
  };
  const std::string j = juego_.Ruta(), u = usuario_.Ruta();
  std::filesystem::create_directories(j + "share/tobolino");
  std::filesystem::create_directories(u + "xdg");
  // Builds each failure: a file where the settings folder would go, XDG_CONFIG_HOME naming a file,
  // and a settings folder without write permission.
  usuario_.Escribir("xdg/tobolino", "a file where the folder should be");
  usuario_.Escribir("plano", "XDG_CONFIG_HOME is a file");
  std::filesystem::create_directories(u + "solo/tobolino");
  std::filesystem::permissions(
      u + "solo/tobolino", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const Caso casos[] = {
      {"settings folder is a file", u + "xdg", u + "home", u + "xdg/tobolino/", false},
      {"XDG_CONFIG_HOME is a file", u + "plano", u + "home", u + "plano/tobolino/", false},
      {"read-only settings folder", u + "solo", u + "home", u + "solo/tobolino/", true},
      {"no HOME and no XDG_CONFIG_HOME", std::nullopt, std::nullopt, "neither HOME", false},
  };
  MensajesSinVentana(true);
  for (const Caso& c : casos) {
    // Root ignores the missing write permission, so that case would save.
    if (c.soloSinRoot && geteuid() == 0) continue;
    SCOPED_TRACE(c.nombre);
    RutaEjecutable = j + "share/tobolino/";
    PonerEntorno("XDG_CONFIG_HOME", c.xdg);
    PonerEntorno("HOME", c.home);
    BorrarMensajesMostrados();
    // Two rounds of all three saves must still raise only one message.
    for (int vez = 0; vez < 2; ++vez) {
      Volumen = 6, FasesSuperadas = 3, PantallaCompleta = true;
      GuardarConfiguracion();
      GuardarPantallaCompleta();
      GuardarProgreso();
      EXPECT_EQ(Volumen, 6);
      EXPECT_EQ(FasesSuperadas, 3);
    }
    ASSERT_EQ(MensajesMostrados().size(), 1u);
    EXPECT_NE(MensajesMostrados()[0].find("cannot be saved"), std::string::npos);
    EXPECT_NE(MensajesMostrados()[0].find(c.donde), std::string::npos) << MensajesMostrados()[0];
    // Only folders may exist under the game folder, so no failed save fell back on it.
    for (const auto& f : std::filesystem::recursive_directory_iterator(j))
      EXPECT_TRUE(f.is_directory()) << "written under the prefix: " << f.path();
    // The next start reads the defaults, from nowhere else.
    LeerConfiguracion();
    LeerProgreso();
    EXPECT_EQ(Volumen, 5);
    EXPECT_EQ(FasesSuperadas, 0);
  }
  // Gives the owner write access to the folder again.
  std::filesystem::permissions(u + "solo/tobolino", std::filesystem::perms::owner_all);
}

// A child process saves both files over and over and is killed at random moments; each file
// must then hold one whole set of values it wrote, never a broken one.
TEST_F(Ajustes, SavingSurvivesAKillAtAnyMoment) {
  // Every value comes from i, so a file read later can be checked for coming from a single save.
  // Volume is i, language and full screen follow i mod 2 and i mod 3, and the levels run from 0 to
  // 30.
  const auto valores = [](long i) {
    Volumen = static_cast<int>(i);
    Idioma = i % 2 ? "E" : "I";
    PantallaCompleta = i % 3 == 0;
    FasesSuperadas = static_cast<int>(i % 31);
  };
  std::set<std::string> lineasValidas;
  // The 31 lines GuardarProgreso can write for 0 to 30 levels.
  for (int f = 0; f <= 30; ++f) lineasValidas.insert(ValorProgreso(f, NumeroEquipo()) + "\r\n");

  // A first save, so both files exist before any child starts.
  valores(0);
  GuardarConfiguracion();
  GuardarProgreso();
  std::mt19937 azar(1234);
  for (int ronda = 1; ronda <= 40; ++ronda) {
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
      close(tubo[0]);
      // Each round's values start at round × 1000000, so a value read afterwards shows whether
      // this child saved at least once.
      for (long i = ronda * 1000000L;; ++i) {
        valores(i);
        GuardarConfiguracion();
        GuardarProgreso();
        // Tells the parent once, after the first full save, then closes its end so nothing more is
        // written.
        if (tubo[1] >= 0 && write(tubo[1], "1", 1) == 1) close(tubo[1]), tubo[1] = -1;
      }
    }
    // Once the child is under way (a fork can be slow), kill it at a random moment.
    close(tubo[1]);
    char listo = 0;
    // read returns 1 only when the child has reported. It returns 0 if the child's end was closed
    // first.
    const bool enMarcha = read(tubo[0], &listo, 1) == 1;
    close(tubo[0]);
    // Waits up to 5 ms, so the kills land at different points of a save.
    usleep(azar() % 5000);
    kill(hijo, SIGKILL);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    // The child must have started and died from the signal, not by exiting.
    ASSERT_TRUE(enMarcha && WIFSIGNALED(estado));

    Volumen = -1;
    LeerConfiguracion();
    SCOPED_TRACE(::testing::Message() << "round " << ronda << ", volume " << Volumen);
    ASSERT_GE(Volumen, ronda * 1000000);  // at least its first save
    // Language and full screen must match the volume read, showing that all three came from one
    // save.
    EXPECT_EQ(Idioma, Volumen % 2 ? "E" : "I");
    EXPECT_EQ(PantallaCompleta, Volumen % 3 == 0);
    // config.dat must hold one whole valid line.
    EXPECT_EQ(lineasValidas.count(juego_.Leer("config.dat")), 1u) << juego_.Leer("config.dat");
  }
}
