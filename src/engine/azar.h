// The game's one random generator. Seeded from the clock in the game, from a fixed seed in tests.
#pragma once

#include <cstdint>

void SembrarAzar(std::uint32_t semilla);
// A uniform integer 0..n-1 (0 when n < 1).
int Azar(int n);
