#include "play/sesion.h"

#include <cmath>
#include <cstdlib>

#include "actors/enemigos.h"
#include "actors/heroe.h"
#include "app/configuracion.h"
#include "app/pantallas.h"
#include "catalogo/codigos.h"
#include "catalogo/destinos.h"
#include "catalogo/numeros.h"
#include "catalogo/ranuras.h"
#include "engine/joystick.h"
#include "engine/plataforma.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "engine/teclado.h"
#include "play/fase.h"
#include "play/mundos.h"
#include "play/rejilla.h"
#include "screens/intro.h"
#include "screens/nodosmapa.h"

TSesion Sesion;
int AmigoSiguiente = 0;
bool FaseGanada = false;
bool TodasLasFases = false;
bool VidasInfinitas = false;

namespace {
constexpr std::uint32_t kCadenciaPausa = 500;  // ms between pause switches

void Efecto(int ranura) {
  if (Sonido) Sonido->TocarEfecto(ranura);
}

int XDibujoHeroina() {
  return Heroe->Sprite ? Heroe->Sprite->X : Heroe->XEntera + Camara;
}

void CambiarPausa() {
  UltimoCambioPausa = Ticks();
  if (EnPausa) {
    SaliendoDePausa = true;
    VelocidadPausa = 1;
    if (Sonido) Sonido->ReanudarMusica();
  } else {
    if (SpritePausa) SpritePausa->Y = -300;
    EnPausa = true;
    VelocidadPausa = 27;
    SaliendoDePausa = false;
    if (Sonido) Sonido->PausarMusica();
  }
  Efecto(kEfectoPausa);
}

void AbrirPuerta(int s, int c, int r) {
  PuertaColumna = c;
  PuertaFila = r;
  PuertaX = (s - 1) * 640 + (c - 1) * 40 + 20;
  if (SpriteTobolinoesMini) {
    SpriteTobolinoesMini->X = PuertaX - 40 + Camara;
    SpriteTobolinoesMini->Y = (r - 1) * 40;
    SpriteTobolinoesMini->YReal = (r - 1) * 40;
    SpriteTobolinoesMini->FrameY = AmigoSiguiente;
  }
  if (++AmigoSiguiente > 5) AmigoSiguiente = 0;
  LanzarEstrellas(PuertaX, (r - 1) * 40 + 20);
  Efecto(kEfectoEstrellas);
  Heroe->X = PuertaX + 20;
  Heroe->Y = (r - 1) * 40 - 10;
  Heroe->EntrarPuerta();
  Heroe->Llaves -= 1;
  MarcarSuperado(FaseCargada);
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

void EmpezarFase() {
  FaseGanada = false;
  if (FaseActual == 1) {
    IniciarIntro();
    return;
  }
  PantallaActual = kPantallaJuego;
  CargarGraficosJuego();
  CargarFase(FaseActual, true, true);
  CargarMusicaMundo();
}

void ActualizarJuego() {
  Heroe->SeHaMovido = false;
  const bool teclaPausa = Teclado->Intro || Teclado->TeclaP || Joystick->Botones[2];
  if (teclaPausa && Heroe->Estado != HeroeEnPuerta && Ticks() - UltimoCambioPausa > kCadenciaPausa)
    CambiarPausa();
  if (EnPausa) return;

  Heroe->ActualizarFrame();

  if (Teclado->Escape && Heroe->Estado != HeroeMuriendo && Heroe->Estado != HeroeEnPuerta) {
    Heroe->Fresas -= Heroe->FresasNivel;
    FaseGanada = false;
    Destino = kDestinoMapaDesdeFase;
    CerrarTelon(true);
  }
}

void RecogerObjetos() {
  // Dead in this frame's movement, she takes nothing: the key or the door would undo the death.
  if (Heroe->Estado == HeroeMuriendo) return;
  const TCelda celda = CeldaEn(Redondear(Heroe->X + 32), Redondear(Heroe->Y + 32));
  const int s = celda.Pantalla, c = celda.Columna, r = celda.Fila;
  if (c < 1 || c > 16 || r < 1 || r > 12 || s < 1 || s > NumPantallas) return;
  std::uint8_t& objeto = Rejilla[s].CapaObjetos[c][r];
  const int cx = (s - 1) * 640 + (c - 1) * 40 + 20, cy = (r - 1) * 40 + 20;
  switch (objeto) {
    case kObjetoLlave:
      objeto = kObjetoVacio;
      Heroe->TieneLlave = true;
      LanzarEstrellas(cx, cy);
      Heroe->Llaves += 1;
      MostrarMarcadorLlaves();
      AnotarRecogido(s, c, r);
      Heroe->Estado = HeroeConLlave;
      InicioLlave = Ticks();
      Efecto(kEfectoLlave);
      break;
    case kObjetoFresa:
      objeto = kObjetoVacio;
      Heroe->Fresas += 1;
      Heroe->FresasNivel += 1;
      AnotarRecogido(s, c, r);
      LanzarEstrellas(cx, cy);
      Efecto(kEfectoFresa);
      if (Heroe->Fresas == 50) {
        Heroe->Fresas = 0;
        if (Heroe->Vidas < 99) Heroe->Vidas += 1;
        MostrarMarcadorVidas();
        Efecto(kEfectoVidaExtra);
      }
      MostrarMarcadorFresas();
      break;
    case kObjetoEscudo:
      objeto = kObjetoVacio;
      Heroe->Escudo = true;
      Heroe->EscudoAcabando = false;
      AnotarRecogido(s, c, r);
      LanzarEstrellas(cx, cy);
      Efecto(kEfectoFresa);
      break;
    case kObjetoReloj:
      objeto = kObjetoVacio;
      Heroe->Congelacion = true;
      Heroe->TiempoCongelacion = 1000;
      AnotarRecogido(s, c, r);
      LanzarEstrellas(cx, cy);
      Efecto(kEfectoFresa);
      break;
    case kObjetoCoco:
      objeto = kObjetoVacio;
      AnotarRecogido(s, c, r);
      LanzarEstrellas(cx, cy);
      SoltarCoco((s - 1) * 640 + (c - 1) * 40, (r - 1) * 40);
      break;
    case kObjetoPuerta:
      if (Heroe->TieneLlave) AbrirPuerta(s, c, r);
      break;
    default:
      break;
  }
}

void AnotarRecogido(int pantalla, int columna, int fila) {
  // A full list keeps its entries: a further object taken then comes back after a death.
  if (NumRecogidos >= kMaxRecogidos) return;
  NumRecogidos += 1;
  Recogidos[NumRecogidos] = {pantalla, columna, fila};
}

void LanzarEstrellas(int x, int y) {
  Estrellas.Activa = true;
  Estrellas.CentroX = x;
  Estrellas.CentroY = y;
  Estrellas.Radio = 0;
  Estrellas.Angulo = 0;
}

void SoltarCoco(int x, int y) {
  Coco.X = x;
  Coco.Y = y;
  Coco.Velocidad = 1.0;
  Coco.Cayendo = true;
  CocoEnRejilla = false;
}

void MostrarMarcadorFresas() {
  MarcadorFresas = {true, Ticks(), XDibujoHeroina() + 30 < 320 ? 530 : 130, -70};
}

void MostrarMarcadorVidas() {
  MarcadorVidas = {true, Ticks(), XDibujoHeroina() + 30 < 320 ? 550 : 130, 550};
}

void MostrarMarcadorLlaves() {
  MarcadorLlaves = {true, Ticks(), 330, -70};
}

void CentrarCamara() {
  Camara = 320 - XDibujoHeroina();
  if (Camara < -(NumPantallas - 1) * 640) Camara = -(NumPantallas - 1) * 640;
  if (Camara > 0) Camara = 0;
}

void DesplazarDerecha() {
  if (std::abs(Camara) < (NumPantallas - 1) * 640) Camara -= Heroe->Velocidad;
}

void DesplazarIzquierda() {
  if (Camara < 0 && XDibujoHeroina() + 30 < 320) Camara += Heroe->Velocidad;
}

void ReiniciarFase() {
  Heroe->Estado = HeroeEnSuelo;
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
