// Where the game looks for its data: a portable folder beside the executable, or the installed
// layout PREFIX/bin/tobolino with PREFIX/share/tobolino/.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/plataforma.h"
#include "tests/temporal.h"

namespace {

TEST(CarpetaDatos, DataBesideTheExecutableWinsThenTheInstalledFolder) {
  struct Caso {
    const char* nombre;
    bool junto, instalada;  // gfcs/ beside bin/, gfcs/ in share/tobolino/
    const char* carpeta;    // expected, under the prefix
  };
  const Caso casos[] = {
      {"portable folder", true, false, "bin/"},
      {"installed", false, true, "share/tobolino/"},
      {"both: the portable folder wins", true, true, "bin/"},
      // Neither: the messages about the missing archives name the executable's folder.
      {"no data anywhere", false, false, "bin/"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    TCarpetaTemporal prefijo;
    const std::string p = prefijo.Ruta();
    std::filesystem::create_directories(p + "bin");
    std::filesystem::create_directories(p + "share/tobolino");
    if (c.junto) std::filesystem::create_directories(p + "bin/gfcs");
    if (c.instalada) std::filesystem::create_directories(p + "share/tobolino/gfcs");
    EXPECT_EQ(CarpetaDatosDe(p + "bin/"), p + c.carpeta);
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
