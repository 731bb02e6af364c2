// Where the picture goes in the window's drawable area, and the pointer's way back to it.
#include "engine/encuadre.h"

#include <gtest/gtest.h>

TEST(Encuadre, WholeMultiplesAndFitOnCommonScreens) {
  struct TCaso {
    int Ancho, Alto;
    bool Enteros;
    TEncuadre Esperado;
  };
  const TCaso casos[] = {
      {1920, 1080, true, {320, 60, 1280, 960}},   // twice, black all round
      {1366, 768, true, {363, 144, 640, 480}},    // once: 1.6 would blur
      {2560, 1440, true, {320, 0, 1920, 1440}},   // three times
      {1920, 1080, false, {240, 0, 1440, 1080}},  // fit: 2.25 times, bars at the sides
      {1366, 768, false, {171, 0, 1024, 768}},
      {640, 480, true, {0, 0, 640, 480}},
      {500, 400, true, {0, 12, 500, 375}},  // smaller than the picture: fit after all
      {0, 0, true, {0, 0, 640, 480}},
  };
  for (const TCaso& c : casos) {
    const TEncuadre e = CalcularEncuadre(c.Ancho, c.Alto, c.Enteros);
    EXPECT_EQ(e.X, c.Esperado.X) << c.Ancho << "x" << c.Alto << " " << c.Enteros;
    EXPECT_EQ(e.Y, c.Esperado.Y) << c.Ancho << "x" << c.Alto << " " << c.Enteros;
    EXPECT_EQ(e.Ancho, c.Esperado.Ancho) << c.Ancho << "x" << c.Alto << " " << c.Enteros;
    EXPECT_EQ(e.Alto, c.Esperado.Alto) << c.Ancho << "x" << c.Alto << " " << c.Enteros;
  }
}

// A high-DPI desktop: the window is 960 x 540 units, its drawable area 1920 x 1080 pixels.
TEST(Encuadre, ThePointerMapsThroughTheDrawableSize) {
  const TSuperficie s{960, 540, 1920, 1080};
  for (const bool enteros : {true, false}) {
    const TEncuadre e = CalcularEncuadre(s.AnchoDibujable, s.AltoDibujable, enteros);
    int x = -1, y = -1;
    // The window's centre is the picture's centre, whatever the scale.
    PuntoAImagen(s, e, 480, 270, x, y);
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 240);
    // The picture's top-left corner, in window units: half its drawable place.
    PuntoAImagen(s, e, e.X / 2, e.Y / 2, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    // Outside the picture is clamped to its edge.
    PuntoAImagen(s, e, 959, 539, x, y);
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 479);
    // Every picture pixel goes to the window and comes back the same.
    for (const auto& [px, py] : {std::pair{0, 0}, {17, 401}, {320, 240}, {639, 479}}) {
      int wx = 0, wy = 0;
      ImagenAPunto(s, e, px, py, wx, wy);
      PuntoAImagen(s, e, wx, wy, x, y);
      EXPECT_EQ(x, px) << enteros;
      EXPECT_EQ(y, py) << enteros;
    }
  }
  // Mapped through the window size instead, the centre would land at a quarter of the picture.
  const TSuperficie sinDpi{960, 540, 960, 540};
  const TEncuadre grande = CalcularEncuadre(1920, 1080, true);
  int x = 0, y = 0;
  PuntoAImagen(sinDpi, grande, 480, 270, x, y);
  EXPECT_NE(x, 320);
}
