// Sprites: named pictures cut into power-of-two textures and drawn as textured quads through the
// graphics seam. Owns: Profundidad (depth of the next sprite drawn, reset every frame) and the
// shared cursor sprite, which the screen showing a pointer creates and frees.
#pragma once

#include <SDL_rwops.h>
#include <SDL_surface.h>

#include <string>

struct TVertice {
  float X = 0, Y = 0, Z = 0, U = 0, V = 0;
};

struct TTriangulo {
  TVertice Vertice1, Vertice2, Vertice3;
};

class TTextura {
 public:
  TTextura() = default;
  ~TTextura();  // deletes its texture
  TTextura(const TTextura&) = delete;
  TTextura& operator=(const TTextura&) = delete;

  std::string Nombre;
  int Ancho = 0, Alto = 0;
  int DesplX = 0, DesplY = 0;
  int AnchoZona = 0, AltoZona = 0;
  TTriangulo Triangulo1, Triangulo2;
  unsigned IdTextura = 0;
};

constexpr int kMaxTexturas = 100;

class TSprite {
 public:
  TSprite(const std::string& nombre, bool animado, int ancho, int alto, int anchoFrame,
          int altoFrame);
  ~TSprite();
  TSprite(const TSprite&) = delete;
  TSprite& operator=(const TSprite&) = delete;

  // Decodes a picture from the stream, which it closes.
  void AsignarImagen(SDL_RWops* lector);
  void AgregarTextura(int origenX, int origenY, int anchoTextura, int altoTextura, int destinoX,
                      int destinoY, int anchoZona, int altoZona);
  void LiberarImagen();
  void Dibujar();

  std::string Nombre;
  double XReal = 0, YReal = 0;
  int X = 0, Y = 0;
  int Ancho = 0, Alto = 0;
  bool Visible = true;
  bool Transparente = true;
  bool Animado = false;
  int AnchoFrame = 0, AltoFrame = 0;
  int FrameX = 0, FrameY = 0;
  SDL_Surface* Imagen = nullptr;
  double EscalaX = 1.0, EscalaY = 1.0;
  TTextura* Texturas[kMaxTexturas + 1] = {};  // 1..100
  int NumTexturas = 0;
  int TexturaDibujo = 0;
  int TexturaElegida = 0;
};

extern double Profundidad;

// Frees what the reference holds, if anything, and clears it.
template <typename T>
void Liberar(T*& referencia) {
  delete referencia;
  referencia = nullptr;
}

// Cuts a 640 x 480 picture into twelve textures and frees the picture.
void DividirFondo(TSprite& sprite);

// The shared cursor: each screen with a pointer creates it ("Cursor", 48 x 48, "cursor.png").
extern TSprite* Cursor;
void PrepararCursor();
void DibujarCursor();
