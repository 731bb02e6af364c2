// Smooth motion at any display rate: a drawing backend that keeps each logic step's draws instead
// of drawing them, and presents them as often as the display asks, every triangle placed between
// where it was drawn in the last two steps by the fraction of the step that has passed. A
// triangle is paired with the nearest one of the same texture in the step before; one with no
// partner within kSaltoMaximo pixels (a new screen, a restart, a teleport) moves as most of its
// texture's triangles do, or is drawn where it is. Owns the two steps' draws and the backend that
// really draws, alive while smooth motion is on.
#pragma once

#include <memory>
#include <vector>

#include "engine/graficos.h"

inline constexpr float kSaltoMaximo = 24.0f;  // pixels per step

class TInterpolador final : public TBackendGraficos {
 public:
  explicit TInterpolador(std::unique_ptr<TBackendGraficos> destino);
  // The backend that draws, handed back when smooth motion ends.
  std::unique_ptr<TBackendGraficos> Soltar();
  TBackendGraficos& Destino() { return *destino_; }

  unsigned CrearTextura(int ancho, int alto, const std::uint8_t* rgba) override;
  void BorrarTextura(unsigned id) override;
  void Borrar() override;
  void Mezcla(bool activa) override;
  void Color(float r, float g, float b, float a) override;
  void Suavizado(bool activo) override;
  void PruebaProfundidad(bool activa) override;
  void Triangulo(unsigned textura, const TVerticeDibujo (&v)[3]) override;
  // The end of a step's drawing: its draws become the latest, the latest the ones before.
  void Presentar() override;

  // Draws the latest step into the real backend at fraction `alfa` (0..1) of the way from the
  // step before, then presents it there. At 1 every triangle is exactly as the step drew it.
  // False (nothing drawn) before the first step.
  bool Reproducir(float alfa);

 private:
  struct TOrden {
    enum Tipo { Borrar, Mezcla, Color, Suavizado, Profundidad, Triangulo } Tipo;
    unsigned Textura = 0;
    bool Activa = false;
    float Rgba[4] = {};
    TVerticeDibujo V[3] = {};
    float Dx = 0, Dy = 0;  // from the step before to this one
  };
  void Emparejar();

  std::unique_ptr<TBackendGraficos> destino_;
  std::vector<TOrden> actual_, ultimo_, anterior_;
};

// The interpolating backend when smooth motion is on, else nullptr.
TInterpolador* Interpolador();
// Puts the interpolator between the game and the current backend, or takes it away.
void FijarInterpolacion(bool activa);
