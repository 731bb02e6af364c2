// The intro cutscene before level 1.
#pragma once

// Enters the intro; it starts level 1 when it ends.
void IniciarIntro();
