/*
 * Drives the play screen frame by frame. EmpezarFase loads the game graphics, the level and its
 * music. ActualizarJuego applies pause requests and the pause key, advances the heroine's frame
 * and counts the visit's time and strawberries. It then acts on her reports (scroll, smoke, door,
 * death, door crossed, boss fallen), setting Destino and closing the curtain. The camera is a
 * horizontal offset from 0 down to -(NumPantallas - 1) * 640.
 */
#include "play/sesion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "actors/enemigos.h"
#include "actors/grumbolt.h"
#include "actors/heroe.h"
#include "catalogo/codigos.h"
#include "catalogo/destinos.h"
#include "catalogo/numeros.h"
#include "catalogo/ranuras.h"
#include "engine/plataforma.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "engine/teclado.h"
#include "nivel/configuracion.h"
#include "nivel/controles.h"
#include "nivel/mundos.h"
#include "nivel/nodosmapa.h"
#include "nivel/plusmarcas.h"
#include "nivel/rejilla.h"
#include "nivel/telon.h"
#include "play/fase.h"

namespace {
constexpr std::uint32_t kCadenciaPausa = 500;  // ms between pause switches
bool pausaPedida = false;  // kept until an update can honour it (a curtain may be moving)

void Efecto(int ranura) {
  if (Sonido) Sonido->TocarEfecto(ranura);
}

// Entering sets EnPausa at once with speed 27 and the pause picture at y -300. Leaving only marks
// SaliendoDePausa with speed 1; EnPausa stays true here.
void CambiarPausa(bool conSonido = true) {
  UltimoCambioPausa = Ticks();
  if (EnPausa) {
    SaliendoDePausa = true;
    VelocidadPausa = 1;
    if (Sonido) Sonido->ReanudarMusica();
    if (Sonido) Sonido->ReanudarTodo();  // effects held when the window lost the focus
  } else {
    if (SpritePausa) SpritePausa->Y = -300;
    EnPausa = true;
    VelocidadPausa = 27;
    SaliendoDePausa = false;
    if (Sonido) Sonido->PausarMusica();
  }
  if (conSonido) Efecto(kEfectoPausa);
}

// Strawberries still in the object layers of every screen, columns 1..16 by rows 1..12; each match
// adds 1.
int FresasEnRejilla() {
  int fresas = 0;
  for (int s = 1; s <= NumPantallas; ++s)
    for (int c = 1; c <= 16; ++c)
      for (int r = 1; r <= 12; ++r) fresas += Rejilla[s].CapaObjetos[c][r] == kObjetoFresa;
  return fresas;
}

// The friend she rescues waits at the open door, hidden until she has gone in.
void MostrarAmigo() {
  if (SpriteTobolinoesMini) {
    SpriteTobolinoesMini->X = PuertaX - 40 + Camara;
    SpriteTobolinoesMini->Y = (PuertaFila - 1) * 40;
    SpriteTobolinoesMini->YReal = (PuertaFila - 1) * 40;
    SpriteTobolinoesMini->FrameY = AmigoSiguiente;
    SpriteTobolinoesMini->FrameX = 2;
    SpriteTobolinoesMini->Visible = false;
    // YReal is lifted 4 pixels after being placed on the door's row.
    SpriteTobolinoesMini->YReal -= 4.0;
  }
  // One friend per rescue, cycling 0..5: after 5 comes 0.
  if (++AmigoSiguiente > 5) AmigoSiguiente = 0;
  LanzarEstrellas(PuertaX, (PuertaFila - 1) * 40 + 20);
  Efecto(kEfectoEstrellas);
  MarcarSuperado(FaseCargada);
}

// What her frame (and the boss's, which runs inside it) reported, in its order.
void AtenderAvisos() {
  TAvisosHeroe& avisos = Heroe->Avisos;
  for (const TAviso& aviso : avisos.Orden) {
    switch (aviso.Tipo) {
      case TAviso::Desplazar:
        if (aviso.Pixeles > 0)
          DesplazarDerecha(aviso.Pixeles);
        else
          DesplazarIzquierda(-aviso.Pixeles);
        break;
      case TAviso::Humo:
        Heroe->HumoCamara = Camara;
        break;
      case TAviso::Puerta:
        MostrarAmigo();
        break;
    }
  }
  // Cleared after handling, so no report is acted on twice.
  avisos.Orden.clear();
  if (avisos.Muerta) {
    avisos.Muerta = false;
    ContarMuerteVisita();
    // No lives left leads to game over; otherwise the level is retried.
    Destino = Heroe->Vidas == 0 ? kDestinoGameOver : kDestinoReintentar;
    CerrarTelon(true);
  }
  if (avisos.PuertaCruzada) {
    avisos.PuertaCruzada = false;
    // FasesSuperadas keeps the highest level won, so winning an earlier level never lowers it.
    if (FaseCargada >= FasesSuperadas) FasesSuperadas = FaseCargada;
    GuardarProgreso();
    GanarVisita(FresasEnRejilla());
    Destino = kDestinoMapaDesdeFase;
    FaseGanada = true;
    CerrarTelon(true);
  }
  if (const TGrumbolt* jefe = JefeActual(); jefe && jefe->Caido) {
    // The boss level has no door: his fall is what wins it, and it is kept before the ending.
    if (FaseCargada >= FasesSuperadas) FasesSuperadas = FaseCargada;
    GuardarProgreso();
    MarcarSuperado(FaseCargada);
    GanarVisita(FresasEnRejilla());
    Destino = kDestinoFinal;
    CerrarTelon(true);
  }
}
}  // namespace

void IniciarSesion() {
  Estrellas.Activa = false;
  Coco.Cayendo = false;
  MarcadorFresas.Visible = MarcadorVidas.Visible = MarcadorLlaves.Visible = false;
  EnPausa = SaliendoDePausa = false;
  TodasLasFases = VidasInfinitas = false;
  PantallaHeroina = 1;
  Camara = 0;
}

void PedirPausa() {
  pausaPedida = true;
}

bool PausaPendiente() {
  return pausaPedida;
}

void EmpezarFase() {
  pausaPedida = false;
  FaseGanada = false;
  PantallaActual = kPantallaJuego;
  CargarGraficosJuego();
  CargarFase(FaseActual, true, true);
  CargarMusicaMundo();
}

void ActualizarJuego() {
  Heroe->SeHaMovido = false;
  if (pausaPedida) {
    pausaPedida = false;
    // A request is honoured when not paused or while sliding out. Sliding out, EnPausa is dropped
    // first so that CambiarPausa enters the pause again.
    if ((!EnPausa || SaliendoDePausa) && Heroe->Estado != HeroeEnPuerta) {
      if (EnPausa) EnPausa = false;  // sliding out: in again from the top
      CambiarPausa(false);
    }
  }
  const bool teclaPausa = AccionPulsada(AccionPausa);
  // At most one key switch per 500 ms, so a held key does not toggle the pause every frame.
  if (teclaPausa && Heroe->Estado != HeroeEnPuerta && Ticks() - UltimoCambioPausa > kCadenciaPausa)
    CambiarPausa();
  if (EnPausa) return;

  // The clock stops once she is at the door; the frames of the door sequence do not count.
  const bool contando = Heroe->Estado != HeroeEnPuerta;
  const int fresasAntes = Heroe->FresasNivel;
  Heroe->ActualizarFrame();
  // Only a gain is counted; a drop in FresasNivel counts as 0.
  if (contando) ContarFrameVisita(std::max(Heroe->FresasNivel - fresasAntes, 0));
  AtenderAvisos();

  if (Teclado->Escape && Heroe->Estado != HeroeMuriendo && Heroe->Estado != HeroeEnPuerta) {
    // Escape takes back the strawberries gained in this level and returns to the map without a
    // win.
    Heroe->Fresas -= Heroe->FresasNivel;
    FaseGanada = false;
    Destino = kDestinoMapaDesdeFase;
    CerrarTelon(true);
  }
}

void CentrarCamara() {
  // Puts her drawing x at 320: with 3 screens and her at 900, 320 - 900 = -580, inside -1280..0.
  Camara = 320 - Heroe->XDibujo();
  if (Camara < -(NumPantallas - 1) * 640) Camara = -(NumPantallas - 1) * 640;
  if (Camara > 0) Camara = 0;
}

void DesplazarDerecha(int pixeles) {
  // Scrolls only while short of the last screen's offset; with 3 screens it stops once |Camara|
  // reaches 1280.
  if (std::abs(Camara) < (NumPantallas - 1) * 640) Camara -= pixeles;
}

void DesplazarIzquierda(int pixeles) {
  // Scrolls back only when not at the level's start and she is left of the centre.
  if (Camara < 0 && Heroe->XDibujo() + 30 < 320) Camara += pixeles;
}

void ReiniciarFase() {
  Heroe->Estado = HeroeEnSuelo;
  // The start of the screen where she died: screen 2 gives -640. CentrarCamara refines it once she
  // is placed.
  Camara = 640 - 640 * PantallaHeroina;
  LiberarMundoCargado();
  LiberarGraficosJuego();
  CargarGraficosJuego();
  CargarFase(FaseCargada, false, true);
  CargarMusicaMundo();
  Heroe->ColocarEnInicio();
  CentrarCamara();
  AbrirTelon();
}
