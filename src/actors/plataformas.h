// Moving platforms of the loaded level: created from the object layer's letters, moved and drawn
// by the play screen, carrying the heroine. The list owns them until the next level load.
#pragma once

#include <vector>

class TPlataforma {
 public:
  explicit TPlataforma(int ancho);
  void Mover();
  void Dibujar();

  double X = 0, Y = 0;                    // top-left within its screen
  double VelocidadX = 0, VelocidadY = 0;  // pixels per frame
  bool Retroceso = false;
  int XEntera = 0, YEntera = 0;
  int Indice = 0;
  int Ancho = 40;
  bool Activa = false;
  int Pantalla = 0;
  int XPantalla = 0;  // drawn x
};

constexpr int kMaxPlataformas = 50;
extern TPlataforma* Plataformas[kMaxPlataformas + 1];  // 1..NumPlataformas
extern int NumPlataformas;

// The list's platforms as values, in list order, and putting such a copy back in their place.
std::vector<TPlataforma> CopiarPlataformas();
void RestaurarPlataformas(const std::vector<TPlataforma>& copia);

void CrearPlataformas(int pantalla);
void LiberarPlataformas();
void MoverPlataformas();
void DibujarPlataformas();
