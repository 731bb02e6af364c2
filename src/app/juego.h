// Start-up and shutdown of the game state: what lives from IniciarJuego to FinalizarJuego.
#pragma once

void IniciarJuego();
void FinalizarJuego();
// Frees every sprite that any screen may still hold.
void LiberarGraficos();
