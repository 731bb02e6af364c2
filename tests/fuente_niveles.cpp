/*
 * Tests the compiler that turns level source text into archive members. A source has a 'nivel'
 * line, then optional text and tile-list fields, then 'pantalla' blocks of 12 rows, each row being
 * 16 tile characters, a space and 16 object characters. The first test feeds the compiled members
 * back through the loader by swapping in a map-backed reader. The others check the size of the
 * first screen, the refusal messages with file and line, the level limits, the character tables,
 * and that every shipped source compiles with a distinct level number.
 */
#include "tools/forja/fuente_niveles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "play/enganches.h"
#include "play/fase.h"

namespace {
namespace fs = std::filesystem;

// Binary mode leaves line endings as they are in the file.
std::string LeerTexto(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The source tree's folder is given by the build as a macro.
const fs::path kFuentes = TOBOLINO_DIR_FUENTES;

std::map<std::string, std::vector<std::uint8_t>> compilados;
// at() throws on an unknown member rather than returning an empty file.
std::vector<std::uint8_t> LeerCompilado(const std::string& miembro) {
  return compilados.at(miembro);
}

TEST(FuenteNiveles, TheTestLevelReadsBackCellForCell) {
  TNivelCompilado nivel;
  std::string error;
  ASSERT_TRUE(
      CompilarNivel(LeerTexto(kFuentes / "tests/datos/nivel_prueba.txt"), "prueba", nivel, error))
      << error;
  EXPECT_EQ(nivel.Fase, 1);
  // The list member comes first, followed by one member per screen.
  ASSERT_EQ(nivel.Miembros.size(), 3u);
  const auto& lista = nivel.Miembros[0].second;
  EXPECT_EQ(nivel.Miembros[0].first, "f1.fas");
  EXPECT_EQ(std::string(lista.begin(), lista.end()), "f1_1.pan\r\nf1_2.pan\r\n");
  // 474, plus the two counts, one ground code, three solid codes (1, 2, 16), the deadly count and
  // one deadly code, makes 481.
  EXPECT_EQ(nivel.Miembros[1].second.size(), 474u + 2 + 1 + 3 + 1 + 1);
  EXPECT_EQ(nivel.Miembros[2].second.size(), 384u);

  compilados.clear();
  for (const auto& [nombre, bytes] : nivel.Miembros) compilados[nombre] = bytes;
  // The reader and hooks are restored right after the two loads, before any expectation can stop
  // the test.
  const TLectorNiveles lector = SustituirLectorNiveles(LeerCompilado);
  const TEnganchesFase enganches =
      SustituirEnganchesFase({[] {}, [] {}, [] {}, [](int) {}, [] {}, [] {}});
  NumPantallas = 0;
  NumRecogidos = 0;
  VaciarListasPiezas();
  // The "dat\" part is dropped by the loader, leaving the member name.
  CargarPantalla("dat\\f1_1.pan", true);
  CargarPantalla("dat\\f1_2.pan", false);
  SustituirLectorNiveles(lector);
  SustituirEnganchesFase(enganches);

  // Spaces in the texts are dropped by the loader.
  EXPECT_EQ(TextosFase[0], "Pruebadenivel");
  EXPECT_EQ(TextosFase[1], "dospantallas");
  EXPECT_EQ(TextosFase[2], "");
  EXPECT_TRUE(EsPiezaSuelo(10));  // A
  EXPECT_TRUE(EsPiezaSolida(1) && EsPiezaSolida(2) && EsPiezaSolida(16));
  EXPECT_TRUE(EsPiezaMortal(51));  // p
  // Screen, column, row, and the expected tile and object codes.
  const struct {
    int Pantalla, Columna, Fila, Pieza, Objeto;
  } celdas[] = {
      {1, 8, 8, 10, 0},   {1, 11, 11, 51, 0}, {1, 16, 12, 2, 0},  {1, 8, 7, 0, 4},
      {1, 16, 9, 0, 75},  {1, 2, 10, 0, 1},   {1, 5, 10, 0, 14},  {1, 10, 10, 0, 13},
      {1, 16, 10, 0, 18}, {2, 1, 1, 16, 0},   {2, 16, 10, 16, 3}, {2, 2, 10, 0, 2},
      {2, 6, 7, 0, 68},   {2, 12, 10, 0, 8},  {2, 13, 10, 0, 6},  {2, 15, 10, 0, 2},
  };
  for (const auto& c : celdas) {
    EXPECT_EQ(Rejilla[c.Pantalla].CapaPiezas[c.Columna][c.Fila], c.Pieza)
        << c.Pantalla << " " << c.Columna << " " << c.Fila;
    EXPECT_EQ(Rejilla[c.Pantalla].CapaObjetos[c.Columna][c.Fila], c.Objeto)
        << c.Pantalla << " " << c.Columna << " " << c.Fila;
  }
  NumPantallas = 0;
  VaciarListasPiezas();
}

// With no list field at all the first screen is just its 474 bytes. Otherwise both counts are
// written, and the deadly section is written only when 'mortales' appears. So "mortales 1" makes
// 474 + 2 + 1 + 1 = 478, and "solidas 12" gives two codes, one per character.
TEST(FuenteNiveles, ListsLeftOutShortenTheFirstScreen) {
  const std::string pantalla = "pantalla\n" + [] {
    std::string filas;
    for (int i = 0; i < 12; ++i) filas += "................ ................\n";
    return filas;
  }();
  const struct {
    const char* Campos;
    std::size_t Bytes;
  } casos[] = {
      {"", 474},
      {"mortales 1\n", 478},
      {"suelo 1\nsolidas\n", 477},
      {"mortales\n", 477},
      {"solidas 12\nmortales 3\n", 480},
  };
  for (const auto& c : casos) {
    TNivelCompilado nivel;
    std::string error;
    // Each case puts 'nivel 2' and its list fields in front of the same blank screen.
    ASSERT_TRUE(CompilarNivel(std::string("nivel 2\n") + c.Campos + pantalla, "f", nivel, error))
        << error;
    EXPECT_EQ(nivel.Miembros[1].second.size(), c.Bytes) << c.Campos;
  }
}

TEST(FuenteNiveles, FaultsAreRefusedWithFileAndLine) {
  // A correct row: 16 tiles, a space, 16 objects.
  const std::string fila = "................ ................\n";
  std::string doce;
  for (int i = 0; i < 12; ++i) doce += fila;
  const struct {
    std::string Texto;
    const char* Error;
  } casos[] = {
      {"pantalla\n" + doce, "f.txt:1: the 'nivel' line must come before the first screen"},
      {"nivel 1\n", "f.txt:2: the level has no 'pantalla'"},
      {"# nothing\n", "f.txt:1: no 'nivel' line"},
      {"nivel 34\n", "f.txt:1: the level number must be 1..33, not '34'"},
      {"nivel 3x\n", "f.txt:1: the level number must be 1..33, not '3x'"},
      {"nivel 1\nnivel 2\n", "f.txt:2: a second 'nivel' line"},
      {"nivel 1\nfondo 3\n", "f.txt:2: unknown word 'fondo'"},
      {"nivel 1\ntexto1 " + std::string(31, 'a') + "\n", "f.txt:2: a text holds at most 30"},
      {"nivel 1\ntexto2 ca\xc3\xb1\x61\n",
       "f.txt:2: a text holds plain ASCII characters only, not byte 0xC3"},
      {"nivel 1\nsuelo 12!\n", "f.txt:2: unknown tile character '!' in 'suelo'"},
      {"nivel 1\nsolidas " + std::string(51, '1') + "\n",
       "f.txt:2: 'solidas' holds at most 50 codes; this one has 51"},
      {"nivel 1\npantalla\n" + doce + "solidas 1\n", "f.txt:15: 'solidas' after the first screen"},
      {"nivel 1\npantalla\n" + doce + fila, "f.txt:15: screen 1 has more than 12 rows"},
      {"nivel 1\npantalla\n" + fila + fila + "pantalla\n",
       "f.txt:2: screen 1 has 2 rows; a screen has 12"},
      {"nivel 1\npantalla x\n", "f.txt:2: 'pantalla' stands alone on its line"},
      {"nivel 1\npantalla\n" + fila + "...............  ................\n",
       "f.txt:4: row 2 of screen 1 has 15 tile and 16 object characters"},
      {"nivel 1\npantalla\n................ ................. \n",
       "f.txt:3: row 1 of screen 1 has 16 tile and 17"},
      {"nivel 1\npantalla\n................\n",
       "f.txt:3: row 1 of screen 1: a row is 16 tile characters, a space and 16 object"},
      {"nivel 1\npantalla\n................ ................ x\n",
       "f.txt:3: row 1 of screen 1: a row is"},
      {"nivel 1\npantalla\n.......-........ ................\n",
       "f.txt:3: row 1 of screen 1: unknown tile character '-'"},
      {"nivel 1\npantalla\n.......\t........ ................\n",
       "f.txt:3: row 1 of screen 1: a row is"},
      {"nivel 6\npantalla\n" + fila + "......x......... ................\n",
       "f.txt:4: row 2 of screen 1: tile 'x' is code 59, past world 2's tile sheet (1..32)"},
      {"nivel 1\npantalla\n................ .......\"........\n",
       "f.txt:3: row 1 of screen 1: unknown object character '\"'"},
      {"nivel 1\npantalla\n................ .......t........\n",
       "f.txt:3: row 1 of screen 1: 't' is a Tortuga, which world 1 does not load"},
      {"nivel 25\npantalla\n................ .......Z........\n",
       "f.txt:3: row 1 of screen 1: 'Z' is a Grumbolt, which world 5 does not load"},
      {"nivel 1\npantalla\n" + fila + "................ ...............#\n",
       "f.txt:4: row 2 of screen 1: a door needs room to its right on its screen"},
      {"nivel 1\npantalla\n" + fila + "................ #...............\n",
       "f.txt:4: row 2 of screen 1: a door needs the column to its left"},
      {"nivel 1\npantalla\n................ .......#........\n",
       "f.txt:3: row 1 of screen 1: a door needs the row above it"},
  };
  for (const auto& c : casos) {
    TNivelCompilado nivel;
    std::string error;
    EXPECT_FALSE(CompilarNivel(c.Texto, "f.txt", nivel, error)) << c.Texto;
    // rfind at position 0 tests for a prefix, so each case gives only the start of the message.
    EXPECT_EQ(error.rfind(c.Error, 0), 0u) << error;
  }
}

TEST(FuenteNiveles, LevelLimitsAreRefused) {
  std::string fuente = "nivel 1\n";
  for (int s = 0; s < 51; ++s) {
    fuente += "pantalla\n";
    for (int i = 0; i < 12; ++i) fuente += "................ ................\n";
  }
  TNivelCompilado nivel;
  std::string error;
  EXPECT_FALSE(CompilarNivel(fuente, "f", nivel, error));
  EXPECT_EQ(error, "f:652: a level holds at most 50 screens");

  std::string criaturas = "nivel 1\n";
  for (int s = 0; s < 2; ++s) {
    criaturas += "pantalla\n";
    for (int i = 0; i < 12; ++i) criaturas += "................ rrrr............\n";
  }
  EXPECT_FALSE(CompilarNivel(criaturas, "f", nivel, error));
  EXPECT_EQ(error, "f:16: row 1 of screen 2: a level holds at most 50 creatures");

  std::string objetos = "nivel 1\npantalla\n";
  for (int i = 0; i < 12; ++i) objetos += "................ *$o&8***********\n";
  EXPECT_FALSE(CompilarNivel(objetos, "f", nivel, error));
  EXPECT_EQ(error,
            "f:9: row 7 of screen 1: a level holds at most 100 objects she can take (keys, "
            "strawberries, bubbles, hourglasses, coconuts)");
}

TEST(FuenteNiveles, EveryObjectCodeHasItsOwnCharacter) {
  std::set<char> usados;
  // Codes 0..77 must each map to a distinct non-zero character, and 78 to none.
  for (int codigo = 0; codigo <= 77; ++codigo) {
    const char c = CaracterObjeto(codigo);
    EXPECT_NE(c, 0) << codigo;
    EXPECT_TRUE(usados.insert(c).second) << "'" << c << "' twice";
  }
  EXPECT_EQ(CaracterObjeto(78), 0);
  std::set<char> piezas;
  // The same holds for tile codes 0..61.
  for (int codigo = 0; codigo <= 61; ++codigo)
    EXPECT_TRUE(CaracterPieza(codigo) && piezas.insert(CaracterPieza(codigo)).second) << codigo;
  EXPECT_EQ(CaracterPieza(1), '1');
  EXPECT_EQ(CaracterPieza(16), 'G');
  EXPECT_EQ(CaracterPieza(52), 'q');
  EXPECT_EQ(CaracterPieza(62), 0);
}

TEST(FuenteNiveles, TheShippedLevelsCompile) {
  std::set<int> fases;
  // Only .txt files in the shipped levels folder are compiled.
  for (const auto& entrada : fs::directory_iterator(kFuentes / "assets/niveles")) {
    if (entrada.path().extension() != ".txt") continue;
    TNivelCompilado nivel;
    std::string error;
    EXPECT_TRUE(CompilarNivel(LeerTexto(entrada.path()), entrada.path().string(), nivel, error))
        << error;
    // No two shipped sources may claim the same level number.
    EXPECT_TRUE(fases.insert(nivel.Fase).second) << entrada.path();
  }
  EXPECT_TRUE(fases.count(1));
}
}  // namespace
