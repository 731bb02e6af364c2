/*
 * Keeps the level's enemy list and fills it from the screens' object layers. CodigoEnemigo maps a
 * cell's code to a species, the factory builds that kind around the species' shared sprite, and
 * Crear sets its start and appends it. Each frame ActualizarEnemigos runs every active enemy's own
 * Actualizar, or only the freeze countdown, and DibujarEnemigos draws them. The protected TEnemigo
 * helpers hold the stepping, turning and animation the kinds share. CopiarEnemigos and
 * RestaurarEnemigos turn the list into deep copies made through Copia, and back again.
 */
#include "actors/enemigos.h"

#include "actors/enemigo_horizontal.h"
#include "actors/enemigo_oscila.h"
#include "actors/enemigo_saltarin.h"
#include "actors/enemigo_volador.h"
#include "actors/grumbolt.h"
#include "actors/heroe.h"
#include "catalogo/fauna.h"
#include "catalogo/numeros.h"
#include "catalogo/ranuras.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "nivel/mundos.h"
#include "nivel/rejilla.h"
#include "nivel/visita.h"

// Slot 0 is never filled, because every append pre-increments NumEnemigos.
TEnemigo* ListaEnemigos[kMaxEnemigos + 1] = {};
int NumEnemigos = 0;
bool CocoEnRejilla = false;

namespace {
constexpr int kXMaxima = 600;      // pixels: right end of a screen's range
constexpr int kAnchoVisible = 45;  // pixels of an enemy that count as on the picture

template <typename T>
TEnemigo* Nuevo(TSprite* sprite) {
  return new T(sprite);
}

// The factory: one constructor per enemy kind of the catalogue.
TEnemigo* Nuevo(ClaseEnemigo clase, TSprite* sprite) {
  switch (clase) {
    case ClaseEnemigo::RatonMarron:
      return Nuevo<TRatonMarron>(sprite);
    case ClaseEnemigo::RatonBlanco:
      return Nuevo<TRatonBlanco>(sprite);
    case ClaseEnemigo::Tortuga:
      return Nuevo<TTortuga>(sprite);
    case ClaseEnemigo::Gusano:
      return Nuevo<TGusano>(sprite);
    case ClaseEnemigo::Erizo:
      return Nuevo<TErizo>(sprite);
    case ClaseEnemigo::Serpiente:
      return Nuevo<TSerpiente>(sprite);
    case ClaseEnemigo::AvispaAmarilla:
      return Nuevo<TAvispaAmarilla>(sprite);
    case ClaseEnemigo::PajaroVioleta:
      return Nuevo<TPajaroVioleta>(sprite);
    case ClaseEnemigo::MariposaVerde:
      return Nuevo<TMariposaVerde>(sprite);
    case ClaseEnemigo::MariposaNaranja:
      return Nuevo<TMariposaNaranja>(sprite);
    case ClaseEnemigo::PajaroBlanco:
      return Nuevo<TPajaroBlanco>(sprite);
    case ClaseEnemigo::Murcielago:
      return Nuevo<TMurcielago>(sprite);
    case ClaseEnemigo::Buho:
      return Nuevo<TBuho>(sprite);
    case ClaseEnemigo::Saltarin:
      return Nuevo<TSaltarin>(sprite);
    case ClaseEnemigo::Canguro:
      return Nuevo<TCanguro>(sprite);
    case ClaseEnemigo::Oscila:
      return Nuevo<TOscila>(sprite);
    case ClaseEnemigo::Fantasma:
      return Nuevo<TFantasma>(sprite);
    case ClaseEnemigo::Grumbolt:
      return Nuevo<TGrumbolt>(sprite);
  }
  return nullptr;
}

// Gives the top y of a new enemy from its grid row, with rows 40 pixels tall. Walkers sit 19 below
// the row's top, the boss 93 above it, and the rest 10 below. Row 3 gives 80 + 19 = 99 for a
// walker.
int YInicial(AlturaEnemigo altura, int fila) {
  const int r = (fila - 1) * 40;
  switch (altura) {
    case AlturaEnemigo::Andador:
      return r + 19;
    case AlturaEnemigo::Jefe:
      return r - 93;
    default:
      return r + 10;
  }
}

// X starts at the cell's left edge, so column 5 gives 160. Only ConBase kinds keep their start y
// as YBase, the line hoppers land back on. The append itself does no bound check; CrearEnemigos
// checks the count first.
void Crear(const TCodigoEnemigo& especie, bool retroceso, int pantalla, int columna, int fila) {
  TEnemigo* e = Nuevo(especie.Clase, SpriteEspecie[especie.Especie]);
  e->X = (columna - 1) * 40;
  e->XReal = e->X;
  e->Y = YInicial(especie.Altura, fila);
  if (especie.Altura == AlturaEnemigo::ConBase) e->YBase = e->Y;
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

bool TEnemigo::EnPantalla() const {
  return XPantalla + kAnchoVisible >= 0 && XPantalla <= 640;
}

void TEnemigo::Situar() {
  // Screens sit 640 pixels apart. With Camara -640, screen 2 and X 100, the result is -640 + 100 +
  // 640 = 100. The value is stored even without a sprite, so EnPantalla still works.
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
  if (fuera || ObjetoEn(Pantalla, columna, fila) == kObjetoGiro) Retroceso = !Retroceso;
}

// Going right with adelante 50 and X 130, it tests column (130 + 50) / 40 + 1 = 5. Going left with
// atras 1 and X 40, it tests column 1. Below 0 or past 600 it turns whatever the cell holds.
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
  const TPosicionCoco cocos[kNumPosicionesCoco] = {{5, 5}, {6, 4},  {8, 4},
                                                   {9, 4}, {11, 4}, {12, 5}};
  for (int k = 1; k <= kNumPosicionesCoco; ++k) PosicionesCoco[k] = cocos[k - 1];
}

void LiberarEnemigos() {
  for (int i = 1; i <= NumEnemigos; ++i) Liberar(ListaEnemigos[i]);
  NumEnemigos = 0;
}

void CrearEnemigos(int pantalla) {
  // The scan reads rows top to bottom and each row left to right, so list order follows that
  // reading order. CodigoEnemigo hands back the code's starting direction through retroceso.
  if (pantalla < 1 || pantalla > kMaxPantallas) return;
  for (int fila = 1; fila <= 12; ++fila) {
    for (int columna = 1; columna <= 16; ++columna) {
      bool retroceso = false;
      const TCodigoEnemigo* especie =
          CodigoEnemigo(Rejilla[pantalla].CapaObjetos[columna][fila], retroceso);
      if (especie && SpriteEspecie[especie->Especie] && NumEnemigos < kMaxEnemigos)
        Crear(*especie, retroceso, pantalla, columna, fila);
    }
  }
}

TCopiaEnemigos::TCopiaEnemigos(const TCopiaEnemigos& otra) : CocoEnRejilla(otra.CocoEnRejilla) {
  for (const auto& e : otra.Enemigos) Enemigos.push_back(e->Copia());
}

TCopiaEnemigos& TCopiaEnemigos::operator=(const TCopiaEnemigos& otra) {
  // Builds the whole copy first and then move-assigns it, so the old enemies are freed by the
  // vector's move.
  if (this != &otra) *this = TCopiaEnemigos(otra);
  return *this;
}

TCopiaEnemigos CopiarEnemigos() {
  TCopiaEnemigos copia;
  for (int i = 1; i <= NumEnemigos; ++i) copia.Enemigos.push_back(ListaEnemigos[i]->Copia());
  copia.CocoEnRejilla = CocoEnRejilla;
  return copia;
}

void RestaurarEnemigos(const TCopiaEnemigos& copia) {
  LiberarEnemigos();
  // Copies again instead of taking the snapshot's own enemies, so one snapshot can be restored
  // many times. The list takes ownership through release.
  for (const auto& e : copia.Enemigos) ListaEnemigos[++NumEnemigos] = e->Copia().release();
  CocoEnRejilla = copia.CocoEnRejilla;
}

void ActualizarEnemigos() {
  // While the freeze lasts no enemy moves. The timer drops by 2 per call, so a TiempoCongelacion
  // of 100 ends on the 50th call, and that call still moves no one.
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
