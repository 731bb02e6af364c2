// Rounding as the game's arithmetic expects it. Owns no state.
#pragma once

#include <cmath>

// To the nearest integer, halves to even (std::nearbyint in the default rounding mode).
inline int Redondear(double v) {
  return static_cast<int>(std::nearbyint(v));
}
