// Where the game looks for its data: a portable folder beside the executable, or the installed
// layout PREFIX/games/tobolino with PREFIX/share/tobolino/.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/plataforma.h"
#include "tests/temporal.h"

namespace {

TEST(CarpetaDatos, DataBesideTheExecutableWinsThenTheInstalledFolder) {
  struct Caso {
    const char* nombre;
    bool junto, instalada;  // gfcs/ beside games/, gfcs/ in share/tobolino/
    const char* carpeta;    // expected, under the prefix
  };
  const Caso casos[] = {
      {"portable folder", true, false, "games/"},
      {"installed", false, true, "share/tobolino/"},
      {"both: the portable folder wins", true, true, "games/"},
      // Neither: the messages about the missing archives name the executable's folder.
      {"no data anywhere", false, false, "games/"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    TCarpetaTemporal prefijo;
    const std::string p = prefijo.Ruta();
    std::filesystem::create_directories(p + "games");
    std::filesystem::create_directories(p + "share/tobolino");
    if (c.junto) std::filesystem::create_directories(p + "games/gfcs");
    if (c.instalada) std::filesystem::create_directories(p + "share/tobolino/gfcs");
    EXPECT_EQ(CarpetaDatosDe(p + "games/"), p + c.carpeta);
  }
}

TEST(CarpetaDatos, OnlyTheShareFolderCountsAsInstalled) {
  EXPECT_TRUE(CarpetaInstalada("/usr/share/tobolino/"));
  EXPECT_TRUE(CarpetaInstalada("/home/ana/.local/share/tobolino/"));
  EXPECT_FALSE(CarpetaInstalada("/home/ana/juegos/tobolino/"));
  EXPECT_FALSE(CarpetaInstalada("/usr/share/tobolino-viejo/"));
  EXPECT_FALSE(CarpetaInstalada("share/tobolino/"));
}

}  // namespace
