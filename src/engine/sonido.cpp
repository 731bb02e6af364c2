#include "engine/sonido.h"

// Placeholder until the sound manager lands: inactive, every call does nothing.
TControlSonido* Sonido = nullptr;
int VolumenMusica = 50;
int VolumenEfectos = 90;

TSonido::~TSonido() = default;
TMusica::~TMusica() = default;
TControlSonido::TControlSonido() = default;
TControlSonido::~TControlSonido() = default;
void TControlSonido::CargarMusica(int, const std::string&) {}
void TControlSonido::AsignarEfecto(SDL_RWops* lector, int, const std::string&) {
  if (lector) SDL_RWclose(lector);
}
void TControlSonido::TocarMusica(int) {}
void TControlSonido::TocarEfecto(int) {}
void TControlSonido::LiberarMusicas() {}
void TControlSonido::LiberarEfectos() {}
void TControlSonido::LiberarTodo() {}
void TControlSonido::AplicarVolumen() {}
void TControlSonido::FundirMusica(int) {}
void TControlSonido::FundirEfectos(int) {}
void TControlSonido::EntrarMusica(int, int) {}
void TControlSonido::PausarMusica() {}
void TControlSonido::ReanudarMusica() {}
