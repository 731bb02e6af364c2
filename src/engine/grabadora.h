// Recording graphics backend: keeps every draw of a frame (texture, triangle, blending, colour)
// and paints a presented frame in software into a 640 x 480 picture, the way the OpenGL state of
// the game draws it. Used by tests and the simulator. Owns: its textures and the draws of the
// current and the last presented frame.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/graficos.h"

struct TDibujoGrabado {
  unsigned Textura;
  TVerticeDibujo V[3];
  bool Mezcla;
  float Color[4];
};

struct TImagenRGBA {
  int Ancho = 0, Alto = 0;
  std::vector<std::uint8_t> Pixeles;  // RGBA, top row first
};

class TGrabadora final : public TBackendGraficos {
 public:
  unsigned CrearTextura(int ancho, int alto, const std::uint8_t* rgba) override;
  void BorrarTextura(unsigned id) override;
  void Borrar() override;
  void Mezcla(bool activa) override { mezcla_ = activa; }
  void Color(float r, float g, float b, float a) override;
  void Triangulo(unsigned textura, const TVerticeDibujo (&v)[3]) override;
  void Presentar() override;

  const std::vector<TDibujoGrabado>& FrameActual() const { return actual_; }
  const std::vector<TDibujoGrabado>& UltimoFrame() const { return ultimo_; }
  int FramesPresentados() const { return presentados_; }
  int TexturasVivas() const { return static_cast<int>(texturas_.size()); }
  const TImagenRGBA* Textura(unsigned id) const;

  // The last presented frame painted in software (opaque RGB in RGBA, top row first).
  TImagenRGBA Pintar() const;

 private:
  std::map<unsigned, TImagenRGBA> texturas_;
  unsigned siguiente_ = 1;
  bool mezcla_ = false;
  float color_[4] = {1, 1, 1, 1};
  std::vector<TDibujoGrabado> actual_, ultimo_;
  int presentados_ = 0;
};

// The current backend when it is a recorder, else nullptr.
TGrabadora* Grabadora();

// Writes an RGBA picture as PNG; false on failure.
bool GuardarPNG(const TImagenRGBA& imagen, const std::string& ruta);
