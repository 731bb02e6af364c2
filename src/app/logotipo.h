// The logo screen: the maker's picture, shown from the first frame until a time out, a key or a
// joystick button leads to the title. Owns the logo sprite (from IniciarLogo to transition 1)
// and the tick at which the screen was entered.
#pragma once

#include <cstdint>

class TSprite;

extern TSprite* Logotipo;
extern std::uint32_t TicksLogo;

constexpr std::uint32_t kDuracionLogo = 2000;  // ms on screen without input

void IniciarLogo();
void CargarLogo();
void LiberarLogo();
void ActualizarLogo();
void DibujarLogo();
