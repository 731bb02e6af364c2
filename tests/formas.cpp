#include "tools/forja/formas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Row 12 a floor of solid '1'; `lava` puts deadly 'N' in its columns 7..10 and `repisa` a ground
// ledge 'I' in row 8, columns 3..6.
std::string Pantalla(bool lava, bool repisa) {
  std::string t = "pantalla\n";
  for (int fila = 1; fila <= 12; ++fila) {
    std::string piezas(16, '.');
    if (fila == 12) piezas = lava ? "111111NNNN111111" : "1111111111111111";
    if (fila == 8 && repisa) piezas.replace(2, 4, "IIII");
    t += piezas + (fila == 11 ? " .>..............\n" : " ................\n");
  }
  return t;
}

TNivelCompilado Compilar(int fase, const std::string& pantallas) {
  TNivelCompilado nivel;
  std::string error;
  EXPECT_TRUE(CompilarNivel(
      "nivel " + std::to_string(fase) + "\nsuelo I\nsolidas 1\nmortales N\n" + pantallas, "f",
      nivel, error))
      << error;
  return nivel;
}

TEST(Formas, TwoIdenticalScreensAreAPairAndTheirTwins) {
  // Level 3: two plain floors and a floor with lava under a ledge; the ending's scenery (level
  // 32) has a plain floor too but is not a level she plays.
  const std::vector<TNivelCompilado> niveles = {
      Compilar(3, Pantalla(false, false) + Pantalla(false, false) + Pantalla(true, true)),
      Compilar(32, Pantalla(false, false))};
  const TInformeFormas informe = MedirFormas(niveles);

  ASSERT_EQ(informe.Pantallas.size(), 3u);
  EXPECT_EQ(informe.Identicos, 1);
  EXPECT_EQ(informe.ConGemela, 2);
  ASSERT_EQ(informe.Parecidos.size(), 1u);
  EXPECT_EQ(informe.Parecidos[0].A, 0);
  EXPECT_EQ(informe.Parecidos[0].B, 1);
  EXPECT_EQ(informe.Parecidos[0].Parecido, 100);
  ASSERT_EQ(informe.Niveles.size(), 1u);
  const TFormasNivel& n = informe.Niveles[0];
  EXPECT_EQ(n.Fase, 3);
  EXPECT_EQ(n.Pantallas, 3);
  EXPECT_EQ(n.Filas, (std::vector<int>{8, 12}));
  EXPECT_EQ(n.Llanas, (std::vector<int>{1, 2}));
  EXPECT_EQ(n.Parecidos, 1);
  const std::string texto = TextoInforme(informe);
  EXPECT_NE(texto.find("pairs with identical shapes: 1\n"), std::string::npos) << texto;
  EXPECT_NE(texto.find("  3:1    3:2    100 %\n"), std::string::npos) << texto;
}

TEST(Formas, CellsOfDifferentKindsCountTwiceInTheUnion) {
  const TNivelCompilado nivel = Compilar(5, Pantalla(false, false) + Pantalla(true, true));
  const std::vector<TFormaPantalla> p = FormasDe(nivel);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[1].En(7, 12), TClase::Mortal);
  EXPECT_EQ(p[1].En(3, 8), TClase::Suelo);
  EXPECT_EQ(p[1].En(1, 12), TClase::Solida);
  // 12 solid cells agree; the union holds 16 solid, 4 deadly and 4 ground: 12 / 24.
  EXPECT_EQ(Parecido(p[0], p[1]), 50);
  EXPECT_EQ(Parecido(p[1], p[1]), 100);
  // The lava is no surface, and the floor under the ledge has air above it.
  EXPECT_EQ(FilasPisables(p[1]), (std::vector<int>{8, 12}));
}

TEST(Formas, LimitsNameTheLevelsOverThem) {
  const std::vector<TNivelCompilado> niveles = {
      Compilar(3, Pantalla(false, false) + Pantalla(false, false)),
      Compilar(4, Pantalla(true, true))};
  TLimitesFormas l;
  std::string error;
  ASSERT_TRUE(LeerLimites("min-filas=2,max-llanas=1,max-identicos=0", l, error)) << error;
  const std::vector<std::string> fuera = FueraDeLimites(MedirFormas(niveles), l);
  EXPECT_EQ(fuera,
            (std::vector<std::string>{"level 3: 1 walkable surface rows, fewer than 2",
                                      "level 3: 2 flat screens (1 2), more than 1",
                                      "1 pairs of screens with identical shapes, more than 0"}));
  for (const char* malo :
       {"max-llanas", "max-llanas=", "max-llanas=-1", "llanas=1", "min-filas=2,"})
    EXPECT_FALSE(LeerLimites(malo, l, error)) << malo;
  EXPECT_TRUE(LeerLimites("", l, error));
}
}  // namespace
