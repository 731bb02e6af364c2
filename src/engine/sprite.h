// Sprites: named pictures cut into power-of-two textures and drawn as textured quads through the
// graphics seam. Owns: Profundidad (depth of the next sprite drawn, reset every frame) and the
// shared cursor sprite, which the screen showing a pointer creates and frees.
#pragma once

#include <string>

struct SDL_RWops;
struct SDL_Surface;

// A corner of a texture's quad: x, y in pixels from the quad's top-left (y down), z a depth
// offset, u, v across and down the texture (v 0 = top row).
struct TVertice {
  float X = 0, Y = 0, Z = 0, U = 0, V = 0;
};

struct TTriangulo {
  TVertice Vertice1, Vertice2, Vertice3;
};

// One backend texture holding one rectangle of a sprite's picture.
class TTextura {
 public:
  TTextura() = default;
  ~TTextura();  // deletes its backend texture
  TTextura(const TTextura&) = delete;
  TTextura& operator=(const TTextura&) = delete;

  std::string Nombre;
  int Ancho = 0, Alto = 0;          // texture size, pixels
  int DesplX = 0, DesplY = 0;       // top-left drawn at the sprite's X, Y plus this
  int AnchoZona = 0, AltoZona = 0;  // useful region at the top-left (whole frames for sheets)
  TTriangulo Triangulo1, Triangulo2;
  unsigned IdTextura = 0;
};

constexpr int kMaxTexturas = 100;
// Largest texture side accepted; larger or non-positive sides add no texture.
constexpr int kLadoMaximoTextura = 4096;

class TSprite {
 public:
  TSprite(const std::string& nombre, bool animado, int ancho, int alto, int anchoFrame,
          int altoFrame);
  ~TSprite();
  TSprite(const TSprite&) = delete;
  TSprite& operator=(const TSprite&) = delete;

  // Decodes a picture from the stream, which it closes. While Transparente, magenta pixels
  // become transparent black. A picture that cannot be decoded is reported and leaves no Imagen.
  void AsignarImagen(SDL_RWops* lector);
  // Cuts the rectangle at (origenX, origenY) of the picture into a new texture drawn at
  // (destinoX, destinoY) from the sprite's corner. Without a picture the texture is transparent.
  // Ignored once there are kMaxTexturas textures.
  void AgregarTextura(int origenX, int origenY, int anchoTextura, int altoTextura, int destinoX,
                      int destinoY, int anchoZona, int altoZona);
  void LiberarImagen();
  // Draws at X, Y (the frame FrameX, FrameY of a sheet) at depth Profundidad, then raises it.
  void Dibujar();

  std::string Nombre;
  double XReal = 0, YReal = 0;
  int X = 0, Y = 0;
  int Ancho = 0, Alto = 0;
  bool Visible = true;  // the screens' flag; drawing ignores it
  bool Transparente = true;
  bool Animado = false;
  int AnchoFrame = 0, AltoFrame = 0;
  int FrameX = 0, FrameY = 0;
  SDL_Surface* Imagen = nullptr;  // RGBA32, kept only until the textures are cut
  double EscalaX = 1.0, EscalaY = 1.0;
  TTextura* Texturas[kMaxTexturas + 1] = {};  // 1..100
  int NumTexturas = 0;
  int TexturaDibujo = 0;   // below 1: all textures; n: only texture n
  bool Solapadas = false;  // some textures overlap: drawn together, they need the depth test
  int TexturaElegida = 0;  // sheets: the texture wanted (below 1 means 1)
};

// Depth of the next sprite drawn: 0 at the start of each frame's draw pass, +0.01 per sprite.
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
// Centres the cursor and cuts its texture; does nothing while there is no cursor.
void PrepararCursor();
// Draws the cursor at the mouse position; screens call it last so the pointer is on top.
void DibujarCursor();
