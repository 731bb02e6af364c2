/*
 * Gives deterministic integers from one shared splitmix64 state. SembrarAzar resets that state, so
 * one seed always replays one sequence.
 */
#include "engine/azar.h"

namespace {
std::uint64_t estado = 0x9E3779B97F4A7C15ull;

// splitmix64: small, fast and the same on every machine.
std::uint64_t Siguiente() {
  std::uint64_t z = (estado += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void SembrarAzar(std::uint32_t semilla) {
  estado = semilla;
}

int Azar(int n) {
  if (n < 1) return 0;
  // Draws at or above the largest multiple of n are redrawn, so no remainder comes up more often
  // than another.
  const std::uint64_t limite = UINT64_MAX - UINT64_MAX % static_cast<std::uint64_t>(n);
  std::uint64_t x;
  do x = Siguiente();
  while (x >= limite);
  return static_cast<int>(x % static_cast<std::uint64_t>(n));
}
