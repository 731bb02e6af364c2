/*
 * Checks how CargarFase reads a level: the level reader is swapped for the in-memory `miembros`
 * map and the load hooks for recorders, and screen files are built byte by byte. The tests then
 * compare the grid, the texts, the tile lists and the order of reads and hook calls against what
 * the bytes say. SetUp installs the fakes and TearDown restores the previous reader and hooks and
 * empties the counts, so every load in this fixture runs between the two. A screen file is 384
 * layer bytes; the first screen adds three 30-byte texts and optional tile lists. The last test
 * loads level 1 through the archive's own reader.
 */
#include "play/fase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/pantallas.h"
#include "app/simulacion.h"
#include "engine/plataforma.h"
#include "engine/video.h"
#include "nivel/lectura.h"
#include "play/enganches.h"

namespace {
using ::testing::ElementsAre;
using ::testing::ExitedWithCode;
using TBytesFichero = std::vector<std::uint8_t>;

// Level numbers past 33 belong to no world, so these loads read level files and nothing else.
constexpr int kFase = 40;

// The fake level archive, keyed by member name; Nivel refills it for each test.
std::map<std::string, TBytesFichero> miembros;
std::vector<std::string> pedidos;   // members read, in order
std::vector<std::string> llamadas;  // hooks called, in order
std::vector<int> objetoAlCrear;     // object (3, 2) of each screen as its actors are created

// The request is recorded before the lookup, so an absent member still shows in `pedidos` and
// reads as an empty file.
TBytesFichero Leer(const std::string& miembro) {
  pedidos.push_back(miembro);
  const auto it = miembros.find(miembro);
  return it == miembros.end() ? TBytesFichero() : it->second;
}

// One recorder per hook slot, in the slot order TEnganchesFase uses. The creation hook also copies
// object (3, 2) of the screen being created, which shows whether taken objects were emptied before
// the actors were made. The placement hook records NumPantallas at the moment it runs.
const TEnganchesFase kGrabar = {
    [] { llamadas.push_back("visita"); },
    [] { llamadas.push_back("heroina"); },
    [] { llamadas.push_back("liberar"); },
    [](int s) {
      llamadas.push_back("crear " + std::to_string(s));
      objetoAlCrear.push_back(Rejilla[s].CapaObjetos[3][2]);
    },
    [] { llamadas.push_back("colocar " + std::to_string(NumPantallas)); },
    [] { llamadas.push_back("camara"); },
};

// Both layers of a screen: every tile `pieza`, every object `objeto`.
TBytesFichero Capas(std::uint8_t pieza, std::uint8_t objeto = 0) {
  // 192 tile bytes (16 x 12) followed by 192 object bytes; for example, Capas(1, 2) is 192 ones
  // and then 192 twos.
  TBytesFichero b(384, objeto);
  std::fill_n(b.begin(), 192, pieza);
  return b;
}

// Text fields padded with spaces to 30 bytes each.
TBytesFichero Textos(TBytesFichero b, const std::string& t1 = "", const std::string& t2 = "",
                     const std::string& t3 = "") {
  // Each text must be at most 30 characters. 384 + 3 x 30 = 474, which is the smallest first
  // screen the loader accepts.
  for (const std::string& t : {t1, t2, t3}) {
    b.insert(b.end(), t.begin(), t.end());
    b.insert(b.end(), 30 - t.size(), ' ');
  }
  return b;
}

// Appends raw bytes after the texts, where the loader expects the ground count, the solid count,
// the ground codes, the solid codes, the deadly count and then the deadly codes.
TBytesFichero Mas(TBytesFichero b, std::initializer_list<int> bytes) {
  for (const int x : bytes) b.push_back(static_cast<std::uint8_t>(x));
  return b;
}

// Every line gets `fin`, including the last one.
std::string Lista(const std::vector<std::string>& lineas, const std::string& fin = "\r\n") {
  std::string t;
  for (const std::string& l : lineas) t += l + fin;
  return t;
}

// The list goes under NombreLista(kFase) ("f40.fas"), and the screens become "p1", "p2", ... in
// order.
void Nivel(const std::string& lista, std::vector<TBytesFichero> pantallas) {
  miembros.clear();
  miembros[NombreLista(kFase)] = TBytesFichero(lista.begin(), lista.end());
  for (std::size_t i = 0; i < pantallas.size(); ++i)
    miembros["p" + std::to_string(i + 1)] = std::move(pantallas[i]);
}

class LecturaFase : public ::testing::Test {
 protected:
  void SetUp() override {
    // The previous reader is kept so TearDown can put it back.
    lector_ = SustituirLectorNiveles(Leer);
    enganches_ = SustituirEnganchesFase(kGrabar);
    RutaEjecutable = "/juego/";
    MensajesSinVentana(true);
    pedidos.clear();
    llamadas.clear();
    objetoAlCrear.clear();
    // No taken objects from an earlier test may empty any cells here.
    NumRecogidos = 0;
  }
  void TearDown() override {
    SustituirLectorNiveles(lector_);
    SustituirEnganchesFase(enganches_);
    // Later suites must find an empty grid and empty tile lists.
    NumRecogidos = NumPantallas = 0;
    VaciarListasPiezas();
  }
  TLectorNiveles lector_{};
  TEnganchesFase enganches_{};
};

// Only the first screen needs texts; p2 is bare layers. Placement runs once, after screen 1, while
// NumPantallas is still 1.
TEST_F(LecturaFase, LoadsScreensInListOrderWithTheirCallsInBetween) {
  Nivel(Lista({"p1", "p2"}), {Textos(Capas(1, 2)), Capas(3, 4)});
  CargarFase(kFase, true, false);
  EXPECT_EQ(FaseCargada, kFase);
  EXPECT_EQ(NumPantallas, 2);
  EXPECT_THAT(pedidos, ElementsAre("f40.fas", "p1", "p2"));
  EXPECT_THAT(llamadas, ElementsAre("visita", "heroina", "liberar", "crear 1", "colocar 1",
                                    "crear 2", "camara"));
  // Layers are indexed [column][row], from 1, so [16][12] is the last cell.
  EXPECT_EQ(Rejilla[1].CapaPiezas[16][12], 1);
  EXPECT_EQ(Rejilla[1].CapaObjetos[1][1], 2);
  EXPECT_EQ(Rejilla[2].CapaPiezas[1][1], 3);
  EXPECT_EQ(Rejilla[2].CapaObjetos[16][12], 4);

  llamadas.clear();
  // With a false second argument the visit hook is skipped and everything else repeats.
  CargarFase(kFase, false, false);
  EXPECT_THAT(llamadas,
              ElementsAre("heroina", "liberar", "crear 1", "colocar 1", "crear 2", "camara"))
      << "a replay keeps the visit";
}

TEST_F(LecturaFase, LayersAreReadRowByRowLeftToRight) {
  TBytesFichero p = Textos(Capas(0));
  // Byte i goes to column i % 16 + 1, row i / 16 + 1. Byte 16 lands in [1][2] and byte 191 in
  // [16][12]. The object byte there is 255 - 191 = 64.
  for (int i = 0; i < 192; ++i) p[i] = static_cast<std::uint8_t>(i), p[192 + i] = 255 - i;
  Nivel(Lista({"p1"}), {p});
  CargarFase(kFase, true, false);
  EXPECT_EQ(Rejilla[1].CapaPiezas[1][1], 0);
  EXPECT_EQ(Rejilla[1].CapaPiezas[2][1], 1);
  EXPECT_EQ(Rejilla[1].CapaPiezas[1][2], 16);
  EXPECT_EQ(Rejilla[1].CapaPiezas[16][12], 191);
  EXPECT_EQ(Rejilla[1].CapaObjetos[1][1], 255);
  EXPECT_EQ(Rejilla[1].CapaObjetos[16][12], 64);
}

TEST_F(LecturaFase, FirstScreenCarriesTextsAndTheOptionalLists) {
  struct TCaso {
    const char* Nombre;
    TBytesFichero Primera;
    std::vector<int> Suelo, Solidas, Mortales;
  };
  // Spaces are dropped wherever they sit: "ab  c" becomes "abc" and " x y " becomes "xy".
  const TBytesFichero base = Textos(Capas(0), "ab  c", " x y ", "");
  const TCaso casos[] = {
      {"ends after the texts", base, {}, {}, {}},
      {"no deadly list", Mas(base, {1, 2, 7, 8, 9}), {7}, {8, 9}, {}},
      {"ground count 0", Mas(base, {0, 3, 4, 5, 6, 2, 10, 11}), {}, {4, 5, 6}, {10, 11}},
      {"bytes after the lists", Mas(base, {1, 0, 7, 1, 3, 99, 98}), {7}, {}, {3}},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Nombre);
    // A previous level's lists must not survive.
    PiezasSuelo[1] = PiezasSolidas[1] = PiezasMortales[1] = 77;
    NumPiezasSuelo = NumPiezasSolidas = NumPiezasMortales = 1;
    // The trailing bytes on p2 must leave the lists alone; only the first screen carries them.
    Nivel(Lista({"p1", "p2"}), {c.Primera, Mas(Capas(0), {1, 2, 50, 50, 50})});
    CargarFase(kFase, true, false);
    EXPECT_EQ(TextosFase[0], "abc");
    EXPECT_EQ(TextosFase[1], "xy");
    EXPECT_EQ(TextosFase[2], "");
    // Reads entries 1..n, because entry 0 is unused.
    const auto lista = [](const std::int32_t* l, int n) {
      return std::vector<int>(l + 1, l + 1 + n);
    };
    EXPECT_EQ(lista(PiezasSuelo, NumPiezasSuelo), c.Suelo);
    EXPECT_EQ(lista(PiezasSolidas, NumPiezasSolidas), c.Solidas);
    EXPECT_EQ(lista(PiezasMortales, NumPiezasMortales), c.Mortales);
    EXPECT_EQ(PiezasSuelo[NumPiezasSuelo + 1], 0) << "entries past the count are 0";
    EXPECT_EQ(PiezasSolidas[NumPiezasSolidas + 1], 0);
    EXPECT_EQ(PiezasMortales[NumPiezasMortales + 1], 0);
  }
}

// 60 ground codes are all consumed, so the solid count is still found at its place, but only the
// first 50 are kept. That is why code 51 is not ground and the 50th deadly entry is 100 + 50.
TEST_F(LecturaFase, CountsAboveFiftyKeepTheFirstCodesAndTheLayoutOfTheFile) {
  TBytesFichero p = Mas(Textos(Capas(0)), {60, 2});
  for (int i = 1; i <= 60; ++i) p.push_back(static_cast<std::uint8_t>(i));
  p = Mas(p, {201, 202, 51});
  for (int i = 1; i <= 51; ++i) p.push_back(static_cast<std::uint8_t>(100 + i));
  Nivel(Lista({"p1"}), {p});
  CargarFase(kFase, true, false);
  EXPECT_EQ(NumPiezasSuelo, 50);
  EXPECT_EQ(PiezasSuelo[50], 50);
  EXPECT_FALSE(EsPiezaSuelo(51));
  EXPECT_EQ(NumPiezasSolidas, 2);
  EXPECT_TRUE(EsPiezaSolida(201) && EsPiezaSolida(202));
  EXPECT_EQ(NumPiezasMortales, 50);
  EXPECT_EQ(PiezasMortales[50], 150);
}

TEST_F(LecturaFase, ListLinesEndInAnyWayAndLoseTheirFolderPart) {
  // Lines may end in CR, LF, CRLF or nothing. Everything up to the last '\' or ':' is dropped, so
  // "dat\niveles\p1", "C:p2" and "mundo:p3" name p1, p2 and p3.
  Nivel("dat\\niveles\\p1\rC:p2\nmundo:p3\r\np4", {Textos(Capas(0)), Capas(1), Capas(2), Capas(3)});
  CargarFase(kFase, true, false);
  EXPECT_THAT(pedidos, ElementsAre("f40.fas", "p1", "p2", "p3", "p4"));
  EXPECT_EQ(NumPantallas, 4);
  EXPECT_EQ(Rejilla[4].CapaPiezas[1][1], 3);
}

// The 51 reads are the list plus 50 screens. Screen 50 is a "p2", and the final "p3" is never
// read.
TEST_F(LecturaFase, MoreThanFiftyScreenNamesLoadTheFirstFifty) {
  std::vector<std::string> nombres(60, "p2");
  nombres.front() = "p1";
  nombres.back() = "p3";
  Nivel(Lista(nombres), {Textos(Capas(0)), Capas(1), Capas(9)});
  CargarFase(kFase, true, false);
  EXPECT_EQ(NumPantallas, 50);
  EXPECT_EQ(pedidos.size(), 51u);
  EXPECT_EQ(Rejilla[50].CapaPiezas[1][1], 1);
}

TEST_F(LecturaFase, TakenObjectsLoadEmptyUntilAFreshVisit) {
  Nivel(Lista({"p1", "p2"}), {Textos(Capas(0, 4)), Capas(0, 4)});
  CargarFase(kFase, true, false);
  // Each entry is {screen, column, row} of an object already taken.
  Recogidos[1] = {2, 3, 2};
  Recogidos[2] = {1, 16, 12};
  NumRecogidos = 2;

  objetoAlCrear.clear();
  // On a replay the taken cells are emptied and the count is kept.
  CargarFase(kFase, false, false);  // after a death
  EXPECT_EQ(Rejilla[2].CapaObjetos[3][2], 0);
  EXPECT_EQ(Rejilla[1].CapaObjetos[16][12], 0);
  EXPECT_EQ(Rejilla[1].CapaObjetos[3][2], 4);
  EXPECT_THAT(objetoAlCrear, ElementsAre(4, 0)) << "actors are made after the taken cells empty";
  EXPECT_EQ(NumRecogidos, 2);

  // A fresh visit drops the taken list, so every object loads again.
  CargarFase(kFase, true, false);  // back from the map
  EXPECT_EQ(NumRecogidos, 0);
  EXPECT_EQ(Rejilla[2].CapaObjetos[3][2], 4);
}

TEST_F(LecturaFase, ALaterScreenIgnoresBytesAfterItsLayers) {
  // p2 carries texts and lists of its own; only its first 384 bytes count.
  Nivel(Lista({"p1", "p2"}), {Mas(Textos(Capas(0), "uno"), {1, 0, 5}),
                              Mas(Textos(Capas(6, 7), "otro"), {0, 1, 9, 1, 9})});
  CargarFase(kFase, true, false);
  EXPECT_EQ(TextosFase[0], "uno");
  EXPECT_FALSE(EsPiezaSolida(9));
  EXPECT_FALSE(EsPiezaMortal(9));
  EXPECT_TRUE(EsPiezaSuelo(5));
  EXPECT_EQ(Rejilla[2].CapaObjetos[16][12], 7);
}

TEST_F(LecturaFase, OpensTheCurtainWhenAsked) {
  Nivel(Lista({"p1"}), {Textos(Capas(0))});
  Abriendo = false;
  CargarFase(kFase, true, false);
  EXPECT_FALSE(Abriendo);
  CargarFase(kFase, true, true);
  EXPECT_TRUE(Abriendo);
  // Abriendo is global, so it is reset for the tests that follow.
  Abriendo = false;
}

// Each malformed archive must end the process with code 1 and a message naming the level and the
// file. The expected messages are regular expressions, so parentheses and dots are escaped.
TEST_F(LecturaFase, FilesOutsideTheFormatEndTheGameNamingLevelAndFile) {
  const TBytesFichero textos = Textos(Capas(0));
  const struct {
    const char* Lista;
    TBytesFichero Primera, Segunda;
    const char* Mensaje;
  } casos[] = {
      {"", textos, Capas(0), "lista \"f40.fas\" no nombra ninguna pantalla"},
      {"p1\r\np2", TBytesFichero(383, 0), Capas(0),
       "pantalla \"p1\" tiene 383 bytes y una pantalla necesita 384"},
      {"p1\r\np2", textos, TBytesFichero(200, 1), "pantalla \"p2\" tiene 200 bytes"},
      {"p1\r\np2", TBytesFichero(), Capas(0), "\"p1\" tiene 0 bytes"},
      {"p1", Capas(0), {}, "\"p1\" acaba dentro de sus textos \\(384 bytes; necesita 474\\)"},
      {"p1",
       Mas(textos, {2}),
       {},
       "\"p1\" acaba dentro de sus listas de piezas \\(475 bytes; necesita 476\\)"},
      {"p1", Mas(textos, {2, 1, 5, 5}), {}, "listas de piezas \\(478 bytes; necesita 479\\)"},
      {"p1", Mas(textos, {0, 1, 5, 3, 6}), {}, "listas de piezas \\(479 bytes; necesita 481\\)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Mensaje);
    Nivel(c.Lista, {c.Primera, c.Segunda});
    // The death test runs the load in a child process, so the exit does not end this test run.
    EXPECT_EXIT(CargarFase(kFase, true, false), ExitedWithCode(1),
                std::string("Error al cargar el nivel 40 de dat.pantallas\\.dat: .*") + c.Mensaje);
  }
}
}  // namespace

namespace {
TEST(DatosJuego, LevelOneReadsFromTheLevelArchive) {
  // A null reader puts the archive back in place; the one returned is used below to read the list.
  const TLectorNiveles archivo = SustituirLectorNiveles(nullptr);  // the archive's own reader
  const TEnganchesFase enganches =
      SustituirEnganchesFase({[] {}, [] {}, [] {}, [](int) {}, [] {}, [] {}});
  RutaEjecutable = CarpetaJuegoPruebas();
  NumPantallas = NumRecogidos = 0;
  VaciarListasPiezas();
  const std::vector<std::string> lineas = LineasLista(archivo(NombreLista(1)));
  for (std::size_t i = 0; i < lineas.size(); ++i)
    CargarPantalla(RutaEjecutable + "dat\\" + lineas[i], i == 0);
  SustituirEnganchesFase(enganches);
  EXPECT_GE(lineas.size(), 1u);
  EXPECT_EQ(NumPantallas, static_cast<int>(lineas.size()));
  EXPECT_GT(NumPiezasSolidas, 0);
  NumPantallas = 0;
  VaciarListasPiezas();
}
}  // namespace
