// The level checker's rules for a boss level: the boss alone on the last screen of a level whose
// screen count keeps him waiting, and a start marker on every screen; and where the proof ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogo/codigos.h"
#include "escenario.h"
#include "tools/comprobador/reglas.h"

namespace {
// She starts on each screen at column 3, row 10, on a floor of rows 11 and 12.
std::vector<std::vector<std::string>> Pantallas(int n) {
  std::vector<std::string> p(9, "................");
  p.push_back("..R.............");
  p.push_back("################");
  p.push_back("################");
  return std::vector<std::vector<std::string>>(n, p);
}

struct TCasoJefe {
  const char* Nombre;
  int Pantallas;
  std::vector<TObjeto> Jefes;
  std::vector<std::string> Faltas;
};

TEST(ReglasJefe, TheBossStandsAloneOnTheLastScreenOfALevelThatKeepsHimWaiting) {
  const TCasoJefe casos[] = {
      {"two screens", 2, {{2, 7, 10, kObjetoGrumbolt}}, {}},
      {"fifteen screens", 15, {{15, 7, 10, kObjetoGrumbolt}}, {}},
      {"three screens",
       3,
       {{3, 7, 10, kObjetoGrumbolt}},
       {"a boss level of 3 screens: the fight starts before she reaches him"}},
      {"on the first screen",
       2,
       {{1, 7, 10, kObjetoGrumbolt}},
       {"the boss at screen 1 column 7 row 10 is not on the last screen"}},
      {"two bosses",
       2,
       {{2, 7, 10, kObjetoGrumbolt}, {2, 12, 10, kObjetoGrumbolt}},
       {"the level has 2 bosses, not one"}},
  };
  for (const TCasoJefe& c : casos) {
    SCOPED_TRACE(c.Nombre);
    TEscenario e(Pantallas(c.Pantallas), c.Jefes);
    EXPECT_EQ(FaltasDelJefe(), c.Faltas);
    EXPECT_EQ(MetaDelJefe(), (c.Jefes[0].Pantalla - 1) * 640 + 40);
  }
}

TEST(ReglasJefe, EveryScreenOfABossLevelNeedsAStartMarkerAndALevelWithoutHimHasNoMeta) {
  {
    std::vector<std::vector<std::string>> pantallas = Pantallas(2);
    pantallas[1][9] = "................";
    TEscenario e(pantallas, {{2, 7, 10, kObjetoGrumbolt}});
    EXPECT_EQ(FaltasDelJefe(), std::vector<std::string>{"screen 2 has no start marker"});
  }
  TEscenario sinJefe(Pantallas(2));
  EXPECT_EQ(MetaDelJefe(), -1);
}
}  // namespace
