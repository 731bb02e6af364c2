#include "engine/sprite.h"

double Profundidad = 0.0;
