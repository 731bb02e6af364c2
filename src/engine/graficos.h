// Drawing seam: sprites and the curtain hand textures and triangles to a backend. The OpenGL
// backend draws to the window; the recording backend (grabadora.h) keeps every draw and can paint
// the frame in software. Owns: the current backend, alive from video start-up to shutdown.
#pragma once

#include <cstdint>
#include <memory>

// A vertex in the projection's coordinates: x right, y up from the bottom-left, 640 x 480;
// u, v across and down the texture (v 0 = top row).
struct TVerticeDibujo {
  float X, Y, Z, U, V;
};

class TBackendGraficos {
 public:
  virtual ~TBackendGraficos() = default;
  // Uploads an RGBA picture (4 bytes a pixel, top row first); returns a texture id above 0.
  virtual unsigned CrearTextura(int ancho, int alto, const std::uint8_t* rgba) = 0;
  virtual void BorrarTextura(unsigned id) = 0;
  // Clears colour (black, alpha 0) and depth (1.0).
  virtual void Borrar() = 0;
  // Alpha blending (source alpha, one minus source alpha) on or off.
  virtual void Mezcla(bool activa) = 0;
  // Drawing colour, multiplied with the texture.
  virtual void Color(float r, float g, float b, float a) = 0;
  // Linear filtering for the triangles that follow (scaled quads). Off, a quad drawn at its
  // texture's size on whole pixels puts every pixel centre on a texel centre, where the nearest
  // texel is the linear filter's colour at a fraction of the software rasteriser's work.
  virtual void Suavizado(bool activo) {}
  // The depth test for the triangles that follow. Each sprite is drawn nearer than every draw
  // before it in the frame, so only a sprite whose textures overlap one another can be hidden by
  // something: the others may skip the test (and its writes), which costs a software rasteriser
  // a read and a write per pixel, and the picture stays the same.
  virtual void PruebaProfundidad(bool activa) {}
  // One triangle; textura 0 draws it untextured in the drawing colour. Depth test less-than with
  // depth writes; clockwise triangles are front faces and the others are culled.
  virtual void Triangulo(unsigned textura, const TVerticeDibujo (&v)[3]) = 0;
  virtual void Presentar() = 0;
};

TBackendGraficos& Graficos();
// Replaces the backend (the previous one is destroyed with its textures).
void FijarGraficos(std::unique_ptr<TBackendGraficos> backend);
bool HayGraficos();
// Takes the backend out (none is left), to put it back wrapped.
std::unique_ptr<TBackendGraficos> QuitarGraficos();

// The OpenGL backend; needs a current GL context.
std::unique_ptr<TBackendGraficos> CrearGraficosOpenGL();
