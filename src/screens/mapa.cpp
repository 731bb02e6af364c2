/*
 * Runs the world map. The heroine stands on a node of NodosMapa and walks in a straight line to
 * the next or previous node under keys or pad, or jumps straight to a clicked node; Play or
 * confirm starts the level under her. ActualizarMapa handles Escape, confirm, walk starts, the
 * walk-cycle frame, button clicks, one walking step and node clicks, in that order. AvanzarNodo
 * and ApuntarNodo set the target and the per-frame step, which Caminar consumes until she is
 * within kLlegada of the target. Arrival stamps TicksLlegada, so a held key waits kParadaEnNodo ms
 * before starting the next walk.
 */
#include "screens/mapa.h"

#include <algorithm>
#include <cmath>

#include "actors/heroe.h"
#include "catalogo/destinos.h"
#include "catalogo/numeros.h"
#include "catalogo/ranuras.h"
#include "engine/archivos.h"
#include "engine/joystick.h"
#include "engine/plataforma.h"
#include "engine/raton.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "engine/teclado.h"
#include "engine/video.h"
#include "nivel/configuracion.h"
#include "nivel/controles.h"
#include "nivel/nodosmapa.h"
#include "nivel/rotulos.h"
#include "nivel/telon.h"
#include "play/sesion.h"
#include "screens/botones.h"

TSprite* Mapa = nullptr;
TSprite* HeroeMapa = nullptr;
TSprite* Validacion = nullptr;

bool Caminando = false;
double MetaX = 0, MetaY = 0;
double PasoX = 0, PasoY = 0;
std::uint32_t TicksLlegada = 0;
int ContadorPasoMapa = 0;
int IndicePasoMapa = 1;

namespace {
constexpr std::uint32_t kEsperaClick = 800;   // ms between accepted button clicks
constexpr std::uint32_t kParadaEnNodo = 100;  // ms standing on a node before walking on
constexpr double kLlegada = 3.0;              // pixels from the node that end a walk
constexpr int kRadioNodo = 8;                 // pixels around a node's centre that a click hits
constexpr int kMitadHeroe = 15;               // pixels from her corner to her centre

// XReal and YReal keep the node centre, while X and Y hold the corner 15 px up and left. A node at
// (200,150) puts the corner at (185,135).
void ColocarEnNodo(int fase) {
  if (!HeroeMapa) return;
  HeroeMapa->XReal = NodosMapa[fase].X;
  HeroeMapa->YReal = NodosMapa[fase].Y;
  HeroeMapa->X = NodosMapa[fase].X - kMitadHeroe;
  HeroeMapa->Y = NodosMapa[fase].Y - kMitadHeroe;
}

void Pedir(int destino) {
  Destino = destino;
  CerrarTelon(true);
}

bool Adelante() {
  return AccionPulsada(AccionDerecha) || AccionPulsada(AccionAgacharse);
}
bool Atras() {
  return AccionPulsada(AccionIzquierda) || Teclado->Arriba || Joystick->Arriba;
}

// The frame changes on every fourth call. The index cycles 1..8, since 8 % 8 + 1 = 1 and 3 % 8 + 1
// = 4, and picks FrameX from the heroine's walk table.
void PasoCiclo() {
  if (++ContadorPasoMapa <= 3) return;
  ContadorPasoMapa = 0;
  IndicePasoMapa = IndicePasoMapa % 8 + 1;
  if (HeroeMapa && Heroe) HeroeMapa->FrameX = Heroe->FotogramasPaso[IndicePasoMapa];
}

// Each call moves one step along PasoX and PasoY, faces her toward the target and rounds the real
// position to pixels.
void Caminar() {
  TSprite& h = *HeroeMapa;
  h.XReal += PasoX;
  h.YReal += PasoY;
  h.X = Redondear(h.XReal) - kMitadHeroe;
  h.Y = Redondear(h.YReal) - kMitadHeroe;
  h.FrameY = MetaX > h.XReal ? 0 : 1;  // row 0 faces right
  // Arrival needs both axes within 3 px, then snaps her exactly onto the node. Going from
  // (100,100) to (140,120) with steps (1, 0.5), she snaps after 37 steps at (137,118.5).
  if (std::fabs(MetaX - h.XReal) <= kLlegada && std::fabs(MetaY - h.YReal) <= kLlegada) {
    h.FrameX = 0;
    h.XReal = MetaX;
    h.YReal = MetaY;
    h.X = Redondear(MetaX) - kMitadHeroe;
    h.Y = Redondear(MetaY) - kMitadHeroe;
    Caminando = false;
    TicksLlegada = Ticks();
  }
}

// True when a click took a node.
bool ClickEnNodo() {
  // Nodes are tested in order inside an 8 px square around each centre. The first eligible node
  // that is not the current one wins and places her there at once.
  for (int i = 1; i <= kNumNodos; ++i) {
    const bool cerca = std::abs(Raton->X - NodosMapa[i].X) <= kRadioNodo &&
                       std::abs(Raton->Y - NodosMapa[i].Y) <= kRadioNodo;
    if (!cerca || !FaseElegible(i) || i == FaseActual) continue;
    FaseActual = i;
    // A walk under way ends here: she stands on the clicked node.
    Caminando = false;
    if (HeroeMapa) HeroeMapa->FrameX = 0;
    ColocarEnNodo(i);
    SonidoClick();
    TicksClick = Ticks();
    return true;
  }
  return false;
}

// The button is drawn only when PasoZoom allows it, scaled by ZoomIzquierdo and anchored by its
// bottom edge. At s = 1 the 73 px button's top is at y 403.
void DibujarBotonVolver() {
  double s = ZoomIzquierdo;
  if (!SpriteBotones || !PasoZoom(ZoomIzquierdo, RatonDentro(5, 406, 92, 477), s)) return;
  SpriteBotones->X = 3;
  SpriteBotones->Y = 476 - Redondear(73 * s);
  SpriteBotones->EscalaX = SpriteBotones->EscalaY = ZoomIzquierdo;
  SpriteBotones->Dibujar();
}

// The records of the level under her, beside her on the side with more room, above the buttons.
void DibujarPlusmarcaNodo() {
  const TNodoMapa& n = NodosMapa[FaseActual];
  const int ancho = AnchoPanelPlusmarca(), alto = AltoPanelPlusmarca();
  // The panel goes right of nodes left of x 320 and left of the others. A node at 500 with a 120
  // px panel gives x 356.
  const int x = n.X < 320 ? n.X + 24 : n.X - 24 - ancho;
  // The panel is centred on the node, but kept between y 4 and 400 - 2 * alto. This needs alto to
  // be at most 198 so the bounds stay ordered.
  const int y = std::clamp(n.Y - alto / 2, 4, 400 - 2 * alto);
  DibujarPanelPlusmarca(x, y, FaseActual, FaseActual == kNumNodos);
}
}  // namespace

// With FasesSuperadas at 4, levels 1 to 5 are eligible.
bool FaseElegible(int fase) {
  return fase <= FasesSuperadas + 1 || TodasLasFases;
}

void IniciarMapa() {
  PantallaActual = kPantallaMapa;
  CargarMapa();
  ZoomIzquierdo = ZoomJugar = kZoomMinimo;
  if (Sonido && Sonido->Activo) {
    Sonido->CargarMusica(kMusicaPrincipal, RutaEjecutable + "msc\\mapa.dat");
    Sonido->EntrarMusica(kMusicaPrincipal, 1000);
    CargarSonidosMapa();
  }
  AbrirTelon();
  // After a won level she walks on to the next node as soon as the map opens.
  if (FaseGanada) AvanzarNodo();
}

void CargarMapa() {
  auto archivo = AbrirArchivo("gfcs\\mapa.gfcs");
  Mapa = new TSprite("Mapa", false, 640, 480, 0, 0);
  HeroeMapa = new TSprite("HeroeMapa", true, 168, 90, 33, 30);
  Validacion = new TSprite("Validacion", false, 25, 27, 0, 0);
  Cursor = new TSprite("Cursor", false, 48, 48, 0, 0);
  SpritePlay = new TSprite("Play", false, 245, 74, 0, 0);
  SpriteBotones = new TSprite("Botones", true, 264, 73, 88, 73);

  CargarImagen(*archivo, Idioma == "E" ? "mapa_es.png" : "mapa_en.png", Mapa, false, 0, 0);
  Mapa->Transparente = false;
  DividirFondo(*Mapa);
  CargarImagen(*archivo, "tobolino_mapa.png", HeroeMapa, true, 33, 30);
  HeroeMapa->AgregarTextura(0, 0, 256, 128, 0, 0, 168, 90);
  HeroeMapa->LiberarImagen();
  ColocarEnNodo(FaseActual);
  CargarImagen(*archivo, "validacion.png", Validacion, false, 0, 0);
  Validacion->AgregarTextura(0, 0, 32, 32, 0, 0, 25, 27);
  Validacion->LiberarImagen();
  CargarImagen(*archivo, "cursor.png", Cursor, false, 0, 0);
  PrepararCursor();
  CargarImagen(*archivo, "btnplay.png", SpritePlay, false, 0, 0);
  SpritePlay->AgregarTextura(0, 0, 256, 128, 0, 0, 256, 128);
  SpritePlay->LiberarImagen();
  CargarImagen(*archivo, "botones_on.png", SpriteBotones, true, 88, 73);
  SpriteBotones->AgregarTextura(176, 0, 128, 128, 0, 0, 88, 73);  // back
  SpriteBotones->LiberarImagen();
  CargarRotulos(*archivo);
}

void CargarSonidosMapa() {
  if (!Sonido || !Sonido->Activo) return;
  auto archivo = AbrirArchivo("msc\\sonidosmapa.dat");
  CargarEfecto(*archivo, "click.wav", kEfectoClick);
}

void LiberarMapa() {
  Liberar(Mapa);
  Liberar(HeroeMapa);
  Liberar(Validacion);
  Liberar(Cursor);
  Liberar(SpritePlay);
  Liberar(SpriteBotones);
  LiberarRotulos();
}

void AvanzarNodo() {
  if (FaseActual >= kNumNodos) return;
  FaseActual += 1;
  Caminando = true;
  ApuntarNodo();
}

// The longer axis moves 1 px per frame and the other moves by the ratio, so a walk takes the
// larger distance in frames. From (100,100) to (160,130), ex is 60 and ey is 30, giving steps (1,
// 0.5).
void ApuntarNodo() {
  MetaX = NodosMapa[FaseActual].X;
  MetaY = NodosMapa[FaseActual].Y;
  const double x = HeroeMapa ? HeroeMapa->XReal : MetaX;
  const double y = HeroeMapa ? HeroeMapa->YReal : MetaY;
  const double ex = std::fabs(MetaX - x), ey = std::fabs(MetaY - y);
  if (ex > ey) {
    PasoX = x < MetaX ? 1.0 : -1.0;
    PasoY = (MetaY - y) / ex;
  } else {
    PasoY = y < MetaY ? 1.0 : -1.0;
    // Equal distances take this branch, so a diagonal walk steps 1 px on each axis.
    PasoX = ey > 0 ? (MetaX - x) / ey : 0.0;  // already there: the walk ends at its first step
  }
  IndicePasoMapa = 1;
}

void ActualizarMapa() {
  if (Teclado->Escape) {
    TicksClick = Ticks();
    Pedir(kDestinoTituloDesdeMapa);
    return;
  }
  if (ConfirmarPulsado()) {
    Pedir(kDestinoFase);
    return;
  }
  // She must have stood on her node longer than kParadaEnNodo before a held key starts another
  // walk.
  const bool parada = Ticks() - TicksLlegada > kParadaEnNodo;
  // Forward first: the walk it starts blocks the backward test.
  if (Adelante() && FaseActual < kNumNodos && !Caminando && parada && FaseElegible(FaseActual + 1))
    AvanzarNodo();
  if (Atras() && FaseActual > 1 && !Caminando && parada) {
    FaseActual -= 1;
    Caminando = true;
    ApuntarNodo();
  }
  PasoCiclo();
  const bool boton = Raton && Raton->BotonIzquierdo;
  // Play and back take priority and obey the 800 ms gap between clicks. The node test below runs
  // on every frame while the button is held, but a click on the current node does nothing.
  if (boton && EsperaClickCumplida(kEsperaClick)) {
    if (RatonEnJugar()) {
      TicksClick = Ticks();
      SonidoClick();
      Pedir(kDestinoFase);
      return;
    }
    if (RatonDentro(5, 406, 92, 477)) {
      SonidoClick();
      TicksClick = Ticks();
      Pedir(kDestinoTituloDesdeMapa);
      return;
    }
  }
  if (Caminando && HeroeMapa) Caminar();
  if (boton) ClickEnNodo();
}

void DibujarMapa() {
  if (Salir) return;
  if (Mapa) Mapa->Dibujar();
  if (Validacion) {
    for (int i = 1; i <= kNumNodos; ++i) {
      if (!NodosMapa[i].Superado) continue;
      Validacion->X = NodosMapa[i].X - 13;
      Validacion->Y = NodosMapa[i].Y - 13;
      Validacion->Dibujar();
    }
  }
  if (HeroeMapa) HeroeMapa->Dibujar();
  // The record panel shows only while she stands still.
  if (!Caminando) DibujarPlusmarcaNodo();
  DibujarBotonJugar();
  DibujarBotonVolver();
  DibujarCursor();
}
