#include "actors/enemigos.h"

#include <cmath>

#include "actors/enemigo_horizontal.h"
#include "actors/enemigo_oscila.h"
#include "actors/enemigo_saltarin.h"
#include "actors/enemigo_volador.h"
#include "actors/grumbolt.h"
#include "actors/heroe.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "play/mundos.h"
#include "play/rejilla.h"
#include "play/sesion.h"

TEnemigo* ListaEnemigos[kMaxEnemigos + 1] = {};
int NumEnemigos = 0;
bool CocoEnRejilla = false;

namespace {
constexpr int kMarcaGiro = 13;     // the invisible turn marker of the object layer
constexpr int kXMaxima = 600;      // pixels: right end of a screen's range
constexpr int kAnchoVisible = 45;  // pixels of an enemy that count as on the picture
constexpr int kEfectoMuelle = 18;

// How the code's row gives the drawn y, and whether that y is also the hop or wave base.
enum TAltura { Andador, Volador, ConBase, Jefe };

struct TEspecie {
  int CodigoAdelante, CodigoAtras;  // 0: no such code
  TEnemigo* (*Crear)(TSprite*);
  TSprite** Sprite;
  double VelocidadX, VelocidadY;  // pixels per frame
  int PeriodoFotograma;
  TAltura Altura;
};

template <typename T>
TEnemigo* Nuevo(TSprite* sprite) {
  return new T(sprite);
}

constexpr TEspecie kEspecies[] = {
    {14, 15, Nuevo<TRatonMarron>, &SpriteRatonMarron, 2.0, 0, 4, Andador},
    {38, 39, Nuevo<TRatonBlanco>, &SpriteRatonBlanco, 2.0, 0, 4, Andador},
    {36, 37, Nuevo<TTortuga>, &SpriteTortuga, 1.0, 0, 4, Andador},
    {40, 41, Nuevo<TGusano>, &SpriteGusano, 1.0, 0, 4, Andador},
    {42, 43, Nuevo<TErizo>, &SpriteErizo, 2.0, 0, 4, Andador},
    {62, 63, Nuevo<TSerpiente>, &SpriteSerpiente, 2.0, 0, 4, Andador},
    {16, 17, Nuevo<TAvispaAmarilla>, &SpriteAvispaAmarilla, 2.0, 0, 1, Volador},
    {26, 27, Nuevo<TPajaroVioleta>, &SpritePajaroVioleta, 2.0, 0, 1, Volador},
    {52, 53, Nuevo<TMariposaVerde>, &SpriteMariposaVerde, 2.0, 0, 1, Volador},
    {57, 58, Nuevo<TMariposaNaranja>, &SpriteMariposaNaranja, 2.0, 0, 1, Volador},
    {28, 29, Nuevo<TPajaroBlanco>, &SpritePajaroBlanco, 2.0, 0, 1, Volador},
    {30, 31, Nuevo<TMurcielago>, &SpriteMurcielago, 2.0, 0, 1, Volador},
    {34, 35, Nuevo<TBuho>, &SpriteBuho, 2.0, 0, 1, Volador},
    // Vertical flyers: backward is up.
    {19, 18, Nuevo<TAvispaAmarilla>, &SpriteAvispaAmarilla, 0, 2.0, 1, Volador},
    {44, 0, Nuevo<TPajaroVioleta>, &SpritePajaroVioleta, 0, 2.0, 1, Volador},
    {54, 0, Nuevo<TMariposaVerde>, &SpriteMariposaVerde, 0, 2.0, 1, Volador},
    {59, 0, Nuevo<TMariposaNaranja>, &SpriteMariposaNaranja, 0, 2.0, 1, Volador},
    {45, 0, Nuevo<TPajaroBlanco>, &SpritePajaroBlanco, 0, 2.0, 1, Volador},
    {46, 0, Nuevo<TMurcielago>, &SpriteMurcielago, 0, 2.0, 1, Volador},
    {47, 0, Nuevo<TBuho>, &SpriteBuho, 0, 2.0, 1, Volador},
    {20, 21, Nuevo<TSaltarin>, &SpriteRana, 0, -5.0, 1, ConBase},
    {22, 23, Nuevo<TCanguro>, &SpritePeluso, 2.0, -5.0, 1, ConBase},
    {24, 25, Nuevo<TOscila>, &SpriteAvispaRoja, 2.0, -1.0, 1, ConBase},
    {48, 49, Nuevo<TOscila>, &SpritePajaroVioleta, 2.0, -1.0, 1, ConBase},
    {50, 51, Nuevo<TOscila>, &SpritePajaroBlanco, 2.0, -1.0, 1, ConBase},
    {55, 56, Nuevo<TOscila>, &SpriteMariposaVerde, 2.0, -1.0, 1, ConBase},
    {60, 61, Nuevo<TOscila>, &SpriteMariposaNaranja, 2.0, -1.0, 1, ConBase},
    {33, 32, Nuevo<TFantasma>, &SpriteFantasma, 2.0, -1.0, 1, ConBase},
    {72, 0, Nuevo<TGrumbolt>, &SpriteGrumbolt, 2.0, 0, 4, Jefe},
};

const TEspecie* EspecieDe(int codigo, bool& retroceso) {
  for (const TEspecie& e : kEspecies) {
    if (codigo == e.CodigoAdelante || (e.CodigoAtras != 0 && codigo == e.CodigoAtras)) {
      retroceso = codigo == e.CodigoAtras;
      return &e;
    }
  }
  return nullptr;
}

int YInicial(TAltura altura, int fila) {
  const int r = (fila - 1) * 40;
  switch (altura) {
    case Andador:
      return r + 19;
    case Jefe:
      return r - 93;
    default:
      return r + 10;
  }
}

void Crear(const TEspecie& especie, bool retroceso, int pantalla, int columna, int fila) {
  TEnemigo* e = especie.Crear(*especie.Sprite);
  e->X = (columna - 1) * 40;
  e->XReal = e->X;
  e->Y = YInicial(especie.Altura, fila);
  if (especie.Altura == ConBase) e->YBase = e->Y;
  e->VelocidadX = especie.VelocidadX;
  e->VelocidadY = especie.VelocidadY;
  e->PeriodoFotograma = especie.PeriodoFotograma;
  e->Retroceso = retroceso;
  e->Pantalla = pantalla;
  e->Activo = true;
  e->YReal = e->Y;
  ListaEnemigos[++NumEnemigos] = e;
}
}  // namespace

TEnemigo::TEnemigo(TSprite* sprite) : Sprite(sprite) {}

int TEnemigo::Redondear(double v) {
  return static_cast<int>(std::nearbyint(v));
}

bool TEnemigo::EnPantalla() const {
  return XPantalla + kAnchoVisible >= 0 && XPantalla <= 640;
}

void TEnemigo::Situar() {
  XPantalla = Camara + X + (Pantalla - 1) * 640;
  if (!Sprite) return;
  Sprite->X = XPantalla;
  Sprite->Y = Y;
}

void TEnemigo::Pintar() {
  if (Sprite && EnPantalla()) Sprite->Dibujar();
}

void TEnemigo::Dibujar() {
  Situar();
  if (Sprite) {
    Sprite->FrameX = Fotograma;
    Sprite->FrameY = Fila;
  }
  Pintar();
}

void TEnemigo::AvanzarX() {
  XReal += Retroceso ? -VelocidadX : VelocidadX;
  X = Redondear(XReal);
}

void TEnemigo::GirarSi(int columna, int fila, bool fuera) {
  if (fuera || ObjetoEn(Pantalla, columna, fila) == kMarcaGiro) Retroceso = !Retroceso;
}

void TEnemigo::GirarEnFila(int atras, int adelante, int fila) {
  if (Retroceso)
    GirarSi((X - atras) / 40 + 1, fila, X < 0);
  else
    GirarSi((X + adelante) / 40 + 1, fila, X > kXMaxima);
}

void TEnemigo::AvanzarFotograma() {
  if (++ContadorFotograma <= PeriodoFotograma) return;
  ContadorFotograma = 0;
  if (++Fotograma > 3) Fotograma = 0;
}

void TEnemigo::SonarSalto() const {
  if (Sonido && EnPantalla()) Sonido->TocarEfecto(kEfectoMuelle);
}

void IniciarEnemigos() {
  for (TEnemigo*& e : ListaEnemigos) e = nullptr;
  NumEnemigos = 0;
  const TPosicionCoco cocos[kNumPosicionesCoco] = {{5, 5}, {6, 4}, {8, 4}, {9, 4}, {11, 4}, {12, 5}};
  for (int k = 1; k <= kNumPosicionesCoco; ++k) PosicionesCoco[k] = cocos[k - 1];
}

void LiberarEnemigos() {
  for (int i = 1; i <= NumEnemigos; ++i) Liberar(ListaEnemigos[i]);
  NumEnemigos = 0;
}

void CrearEnemigos(int pantalla) {
  if (pantalla < 1 || pantalla > kMaxPantallas) return;
  for (int fila = 1; fila <= 12; ++fila) {
    for (int columna = 1; columna <= 16; ++columna) {
      bool retroceso = false;
      const TEspecie* especie = EspecieDe(Rejilla[pantalla].CapaObjetos[columna][fila], retroceso);
      if (especie && *especie->Sprite && NumEnemigos < kMaxEnemigos)
        Crear(*especie, retroceso, pantalla, columna, fila);
    }
  }
}

void ActualizarEnemigos() {
  if (Heroe && Heroe->Congelacion) {
    Heroe->TiempoCongelacion -= 2;
    if (Heroe->TiempoCongelacion <= 0) Heroe->Congelacion = false;
    return;
  }
  for (int i = 1; i <= NumEnemigos; ++i)
    if (ListaEnemigos[i] && ListaEnemigos[i]->Activo) ListaEnemigos[i]->Actualizar();
}

void DibujarEnemigos() {
  for (int i = 1; i <= NumEnemigos; ++i)
    if (ListaEnemigos[i] && ListaEnemigos[i]->Activo) ListaEnemigos[i]->Dibujar();
}
