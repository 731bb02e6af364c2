// Blank species pictures of the real sheet sizes for tests and benchmarks that play without the
// world's pictures: each gets one transparent texture, so that its draws reach the backend.
#pragma once

#include "catalogo/fauna.h"
#include "engine/sprite.h"
#include "nivel/mundos.h"

// Fills the species references that are empty (the coconut is no creature and stays out). The
// boss's frames are textures of their own: none here.
inline void CrearHojasEnemigos() {
  for (int i = 0; i < kNumEspecies; ++i) {
    if (SpriteEspecie[i] || i == kEspecieCoco) continue;
    const THoja& h = kEspecies[i].Hoja();
    const int lado = i == kEspecieGrumbolt ? 0 : h.Ancho <= 128 && h.Alto <= 128 ? 128 : 256;
    SpriteEspecie[i] = new TSprite(std::string(kEspecies[i].Nombre), true, h.Ancho, h.Alto,
                                   h.AnchoFrame, h.AltoFrame);
    SpriteEspecie[i]->AgregarTextura(0, 0, lado, lado, 0, 0, h.Ancho, h.Alto);
  }
}

inline void LiberarHojasEnemigos() {
  for (int i = 0; i < kNumEspecies; ++i)
    if (i != kEspecieCoco) Liberar(SpriteEspecie[i]);
}
