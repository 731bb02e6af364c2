// The game-over screen: one picture and its music for six seconds or until a key. Owns its sprite
// from IniciarGameOver to LiberarGameOver.
#pragma once

#include <cstdint>

extern std::uint32_t TicksGameOver;

void IniciarGameOver();
void CargarGameOver();
void LiberarGameOver();
void ActualizarGameOver();
void DibujarGameOver();
