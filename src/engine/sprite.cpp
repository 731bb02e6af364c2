#include "engine/sprite.h"

// Placeholder until textures and sprites land; keeps the library linking.
double Profundidad = 0.0;
TSprite* Cursor = nullptr;

TTextura::~TTextura() = default;
TSprite::TSprite(const std::string& nombre, bool animado, int ancho, int alto, int anchoFrame,
                 int altoFrame)
    : Nombre(nombre),
      Ancho(ancho),
      Alto(alto),
      Animado(animado),
      AnchoFrame(anchoFrame),
      AltoFrame(altoFrame) {}
TSprite::~TSprite() = default;
void TSprite::AsignarImagen(SDL_RWops* lector) {
  SDL_RWclose(lector);
}
void TSprite::AgregarTextura(int, int, int, int, int, int, int, int) {}
void TSprite::LiberarImagen() {}
void TSprite::Dibujar() {}
void DividirFondo(TSprite&) {}
void PrepararCursor() {}
void DibujarCursor() {}
