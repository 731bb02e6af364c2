// Sprites and their textures. Owns: Profundidad, the depth of the next sprite drawn in a frame.
#pragma once

extern double Profundidad;
