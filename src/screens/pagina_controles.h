// The controls page, opened from the options screen over it: each action's keys and pad buttons
// (click a cell, then press the new key or button), the defaults, the focus pause and the
// assists. Owns its background, its text sprites and what it waits for, alive from its opening
// to its closing (the options screen closes it when it is freed).
#pragma once

void AbrirPaginaControles();
void CerrarPaginaControles();
bool PaginaControlesAbierta();
// The page's frame, in the options screen's place: clicks, keys and pad, then the drawing.
void DibujarPaginaControles();
