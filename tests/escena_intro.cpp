// The intro's scenery as the game data holds it: level 33 must carry the six friends (standing with
// their top at y 280, feet at 328) and the heroine (top at y 270, feet at 330) on ground all the
// way across, since the ending scrolls over every screen of it with them standing still.
#include <gtest/gtest.h>

#include "app/simulacion.h"
#include "nivel/mundos.h"
#include "nivel/rejilla.h"
#include "play/fase.h"

TEST(EscenaIntro, GroundRunsUnderTheFriendsAndTheHeroineAcrossEveryScreen) {
  IniciarSimulacion(CarpetaJuegoPruebas());
  CargarGraficosJuego();
  CargarFase(33, true, false);
  EXPECT_GE(NumPantallas, 2);
  for (int x = 0; x < NumPantallas * 640; x += 8) {
    SCOPED_TRACE("level x " + std::to_string(x));
    for (const int pies : {328, 330}) {
      const int codigo = PiezaEn(x, pies);
      EXPECT_TRUE(EsPiezaSuelo(codigo) || EsPiezaSolida(codigo));
      EXPECT_FALSE(EsPiezaMortal(codigo));
    }
    // The ground's top is the top of row 9, and nothing solid stands where they stand.
    for (const int y : {270, 300, 319}) EXPECT_FALSE(PiezaSolidaEn(x, y)) << "y " << y;
  }
  LiberarMundo(1);  // level 33's world is its screens' to free
  FinalizarSimulacion();
}
