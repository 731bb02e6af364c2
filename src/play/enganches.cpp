#include "play/enganches.h"

// Each default does nothing until its module lands; the comment in the table says what it calls.
namespace {
void Nada() {}
void NadaEn(int) {}

TEnganchesFase enganches = {
    Nada,    // PantallaHeroina = 1; Camara = 0; Heroe->TieneLlave = false
    Nada,    // Heroe->FresasNivel = 0; Estado, Escudo, EscudoAcabando, Congelacion
    Nada,    // LiberarEnemigos(); LiberarPlataformas()
    NadaEn,  // CrearEnemigos(pantalla); CrearPlataformas(pantalla)
    Nada,    // Heroe->ColocarEnInicio()
    Nada,    // CentrarCamara(); SituarActores()
};

TSprite* spriteHeroina = nullptr;  // Heroe->Sprite once the heroine exists
}  // namespace

const TEnganchesFase& EnganchesFase() {
  return enganches;
}

TEnganchesFase SustituirEnganchesFase(const TEnganchesFase& nuevos) {
  const TEnganchesFase anteriores = enganches;
  enganches = nuevos;
  return anteriores;
}

TSprite*& SpriteHeroina() {
  return spriteHeroina;
}
