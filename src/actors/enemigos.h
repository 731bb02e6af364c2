// The enemy family and the list of the loaded level's enemies. The list owns its enemies; a level
// load frees and creates them; their sprites belong to the world's pictures. Each kind lives in
// its own file pair (enemigo_*.h, grumbolt.h); this module creates them from the object layer,
// runs their frame (or the hourglass freeze) and draws them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "catalogo/numeros.h"

class TSprite;

class TEnemigo {
 public:
  explicit TEnemigo(TSprite* sprite);
  virtual ~TEnemigo() = default;
  TEnemigo& operator=(const TEnemigo&) = delete;
  virtual void Actualizar() = 0;
  virtual void Dibujar();
  // A new enemy of the same kind with every field of this one (the sprite is shared).
  virtual std::unique_ptr<TEnemigo> Copia() const = 0;
  // Asked every frame: cheaper than a dynamic_cast over the whole list.
  virtual bool EsJefe() const { return false; }

  int X = 0;  // within its screen
  int Y = 0;  // drawn y
  int Fotograma = 0;
  int Fila = 0;
  int Vaiven = 0;
  int XPantalla = 0;  // drawn x
  double XReal = 0, YReal = 0;
  double VelocidadX = 0, VelocidadY = 0;  // pixels per frame, y positive down
  double YBase = 0;
  int ContadorFotograma = 0;
  int Pantalla = 0;
  int PeriodoFotograma = 0;
  bool Activo = false;
  bool Retroceso = false;
  TSprite* Sprite = nullptr;

 protected:
  TEnemigo(const TEnemigo&) = default;
  // Whether the last draw left it on the picture (some part of its 45 pixels).
  bool EnPantalla() const;
  // XPantalla and the sprite's place from the enemy's.
  void Situar();
  // Draws the sprite when on the picture.
  void Pintar();
  // One step along its row, backward or forward; X follows.
  void AvanzarX();
  // Turns back at a turn marker in cell (columna, fila) of its own screen, or when `fuera`.
  void GirarSi(int columna, int fila, bool fuera);
  // The horizontal turn test: the column `atras` pixels behind X going left or `adelante` past it
  // going right, and the screen's range 0..600.
  void GirarEnFila(int atras, int adelante, int fila);
  // The animation column steps once every PeriodoFotograma + 1 frames, 0..3 round.
  void AvanzarFotograma();
  void Balancear() { Vaiven = 1 - Vaiven; }
  // The spring sound of a hop, heard only while on the picture.
  void SonarSalto() const;
};

// A kind of the family: Copia makes a T. Kinds derive from TTipoEnemigo<Kind, Base>.
template <typename T, typename Base>
class TTipoEnemigo : public Base {
 public:
  using Base::Base;
  std::unique_ptr<TEnemigo> Copia() const override {
    return std::unique_ptr<TEnemigo>(new T(static_cast<const T&>(*this)));
  }
};

constexpr int kMaxEnemigos = 50;
extern TEnemigo* ListaEnemigos[kMaxEnemigos + 1];  // 1..NumEnemigos
extern int NumEnemigos;

// The boss fight's coconut lies in the grid (none falling).
extern bool CocoEnRejilla;

// The list's enemies and the coconut's place as a value, to put back later (the level checker's
// search goes back to states it has seen).
struct TCopiaEnemigos {
  std::vector<std::unique_ptr<TEnemigo>> Enemigos;  // in list order
  bool CocoEnRejilla = false;
  TCopiaEnemigos() = default;
  TCopiaEnemigos(const TCopiaEnemigos& otra);
  TCopiaEnemigos& operator=(const TCopiaEnemigos& otra);
  TCopiaEnemigos(TCopiaEnemigos&&) = default;
  TCopiaEnemigos& operator=(TCopiaEnemigos&&) = default;
};
TCopiaEnemigos CopiarEnemigos();
// Frees the list's enemies and puts copies of those in `copia` in their place.
void RestaurarEnemigos(const TCopiaEnemigos& copia);

// Program start: an empty list and the boss's coconut places.
void IniciarEnemigos();
void LiberarEnemigos();
// Creates the enemies of one screen's object layer; codes past the 50th enemy are ignored, and so
// is a code whose species picture the world did not load.
void CrearEnemigos(int pantalla);
// The hourglass freeze countdown, or one frame of every active enemy.
void ActualizarEnemigos();
void DibujarEnemigos();
