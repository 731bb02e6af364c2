#include "engine/temporizador.h"

#include <gtest/gtest.h>

#include "engine/plataforma.h"

TEST(Temporizador, PacesFramesFromTheStartOfThePreviousFrame) {
  UsarRelojVirtual(5000);
  TTemporizador t;  // last frame at 5000

  // 19 ms after the last frame: not due, sleeps exactly the 1 ms left.
  AvanzarReloj(19);
  t.Medir();
  EXPECT_FALSE(t.FrameListo());
  t.Esperar();
  EXPECT_EQ(Ticks(), 5020u);

  // Exactly 20 ms: due.
  t.Medir();
  EXPECT_TRUE(t.FrameListo());
  t.Avanzar();

  // A frame that took 35 ms is followed at once by the next; the one after is due 20 ms after
  // the start of that next frame, with no catching up.
  AvanzarReloj(35);
  t.Medir();
  EXPECT_TRUE(t.FrameListo());
  t.Avanzar();  // frame starts at 5055
  AvanzarReloj(3);
  t.Medir();
  EXPECT_FALSE(t.FrameListo());
  t.Esperar();
  EXPECT_EQ(Ticks(), 5075u);
}

TEST(Temporizador, SleepIsAlwaysBetweenOneAndTwentyMs) {
  for (const std::uint32_t pasado : {0u, 1u, 10u, 19u}) {
    UsarRelojVirtual(0xFFFFFFF0u);  // across the wrap of the tick counter
    TTemporizador t;
    AvanzarReloj(pasado);
    t.Medir();
    ASSERT_FALSE(t.FrameListo());
    const std::uint32_t antes = Ticks();
    t.Esperar();
    EXPECT_EQ(Ticks() - antes, 20 - pasado) << pasado;
  }
}
