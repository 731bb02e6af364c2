// Blank species pictures of the real sheet sizes for tests and benchmarks that play without the
// world's pictures: each gets one transparent texture, so that its draws reach the backend.
#pragma once

#include "engine/sprite.h"
#include "play/mundos.h"

namespace hojas_enemigos {
struct THoja {
  TSprite** Sprite;
  const char* Nombre;
  int AnchoFrame, AltoFrame, Columnas, Filas, Lado;  // Lado: texture side, 0 for none
};
// 4 x 2 cells of 45 x 28; the ghost's 1 x 2 of 67 x 60; the boss's 5 x 4 of 122 x 144, whose
// frames are textures of their own (none here).
inline constexpr THoja kHojas[] = {
    {&SpriteRatonMarron, "RatonMarron", 45, 28, 4, 2, 256},
    {&SpriteAvispaAmarilla, "AvispaAmarilla", 45, 28, 4, 2, 256},
    {&SpriteAvispaRoja, "AvispaRoja", 45, 28, 4, 2, 256},
    {&SpriteTortuga, "Tortuga", 45, 28, 4, 2, 256},
    {&SpritePajaroVioleta, "PajaroVioleta", 45, 28, 4, 2, 256},
    {&SpritePajaroBlanco, "PajaroBlanco", 45, 28, 4, 2, 256},
    {&SpritePeluso, "Peluso", 45, 28, 4, 2, 256},
    {&SpriteMariposaVerde, "MariposaVerde", 45, 28, 4, 2, 256},
    {&SpriteMariposaNaranja, "MariposaNaranja", 45, 28, 4, 2, 256},
    {&SpriteSerpiente, "Serpiente", 45, 28, 4, 2, 256},
    {&SpriteRana, "Rana", 45, 28, 4, 2, 256},
    {&SpriteErizo, "Erizo", 45, 28, 4, 2, 256},
    {&SpriteGusano, "Gusano", 45, 28, 4, 2, 256},
    {&SpriteBuho, "Buho", 45, 28, 4, 2, 256},
    {&SpriteRatonBlanco, "RatonBlanco", 45, 28, 4, 2, 256},
    {&SpriteMurcielago, "Murcielago", 45, 28, 4, 2, 256},
    {&SpriteFantasma, "Fantasma", 67, 60, 1, 2, 128},
    {&SpriteGrumbolt, "Grumbolt", 122, 144, 5, 4, 0},
};
}  // namespace hojas_enemigos

// Fills the species references that are empty.
inline void CrearHojasEnemigos() {
  for (const hojas_enemigos::THoja& h : hojas_enemigos::kHojas) {
    if (*h.Sprite) continue;
    const int ancho = h.AnchoFrame * h.Columnas, alto = h.AltoFrame * h.Filas;
    *h.Sprite = new TSprite(h.Nombre, true, ancho, alto, h.AnchoFrame, h.AltoFrame);
    (*h.Sprite)->AgregarTextura(0, 0, h.Lado, h.Lado, 0, 0, ancho, alto);
  }
}

inline void LiberarHojasEnemigos() {
  for (const hojas_enemigos::THoja& h : hojas_enemigos::kHojas) Liberar(*h.Sprite);
}
