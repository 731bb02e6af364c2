// Drawing the play screen: background, grid, platforms, enemies, the heroine, the status pop-ups,
// the falling coconut, the star burst, the rescued friend and the pause picture. Owns the key's
// swing and the help bubble's timer, alive for the whole run.
#pragma once

#include <cstdint>

extern int FotogramaLlave;  // 0..19
extern int SentidoLlave;    // +1 or -1
extern std::uint32_t UltimaAyuda;

void DibujarJuego();
void SituarActores();
void DibujarRejilla();
void DibujarLlave(int x, int y);
void DibujarAyuda(int x, int y);
void DibujarMarcadorFresas();
void DibujarMarcadorVidas();
void DibujarMarcadorLlaves();
void DibujarNumero(int x, int y, int n);
void DibujarPausa();
void DibujarEstrellas();
void DibujarCoco();
void DibujarTiempoCongelacion();
