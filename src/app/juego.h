// Start-up and shutdown of the game state: what lives from IniciarJuego to FinalizarJuego.
#pragma once

// `musicaDespues`: the title music is left to EmpezarMusicaTitulo, so that the first picture
// comes before its file is opened.
void IniciarJuego(bool musicaDespues = false);
void EmpezarMusicaTitulo();
void FinalizarJuego();
// Frees every sprite that any screen may still hold.
void LiberarGraficos();
