// The transition table: what happens under the covering curtain for each target code.
#include "actors/grumbolt.h"
#include "actors/heroe.h"
#include "app/logotipo.h"
#include "app/opciones.h"
#include "app/pantallas.h"
#include "engine/archivos.h"
#include "engine/raton.h"
#include "engine/sonido.h"
#include "engine/video.h"
#include "nivel/configuracion.h"
#include "nivel/mundos.h"
#include "play/fase.h"
#include "play/sesion.h"
#include "screens/final.h"
#include "screens/gameover.h"
#include "screens/intro.h"
#include "screens/mapa.h"
#include "screens/presentacion.h"

namespace {

void SituarRaton(int x, int y) {
  if (Raton) Raton->Situar(x, y);
}

// Title: exit button or Escape.
void Transicion0() {
  PantallaActual = kPantallaLogo;
  LiberarPresentacion();
  Salir = true;
}

// Logo: time out or key.
void Transicion1() {
  SituarRaton(320, 240);
  LiberarLogo();
  IniciarPresentacion();
  CargarSonidosPresentacion();
}

// Title: Tab or options button.
void Transicion2() {
  SituarRaton(600, 400);
  LiberarPresentacion();
  IniciarOpciones();
}

// Options: back button.
void Transicion3() {
  SituarRaton(600, 400);
  LiberarOpciones();
  IniciarPresentacion();
}

// Title: play.
void Transicion4() {
  SituarRaton(320, 400);
  LiberarPresentacion();
  FaseGanada = false;
  Heroe->Vidas = 3;
  Heroe->Llaves = 0;
  Heroe->Fresas = 0;
  Heroe->Congelacion = false;
  Heroe->Escudo = false;
  IniciarMapa();
}

// Map: back button or Escape.
void Transicion5() {
  SituarRaton(40, 400);
  LiberarMapa();
  IniciarPresentacion();
  CargarSonidosPresentacion();
  TocarMusicaPresentacion();
}

// Map: level chosen.
void Transicion6() {
  LiberarMapa();
  if (FaseActual == 1) {
    FaseGanada = false;
    IniciarIntro();
  } else {
    EmpezarFase();
  }
}

// Level: Escape, or level won.
void Transicion7() {
  LiberarMundoCargado();
  LiberarGraficosJuego();
  IniciarMapa();
}

// Heroine: death with no lives left.
void Transicion8() {
  LiberarGraficosJuego();
  LiberarMundoCargado();
  IniciarGameOver();
}

// Game over: time out or key.
void Transicion9() {
  Heroe->Vidas = 3;
  Heroe->Llaves = 0;
  Heroe->Fresas = 0;
  LiberarGameOver();
  CargarPresentacion();  // the zooms and the typed digits keep their values
  CargarSonidosPresentacion();
  PantallaActual = kPantallaTitulo;
  TocarMusicaPresentacion();
  AbrirTelon();
}

// Intro: end or key.
void Transicion10() {
  LiberarIntro();
  LiberarMundo(1);
  CargarGraficosJuego();
  PantallaActual = kPantallaJuego;
  CargarFase(FaseActual, true, true);
  CargarMusicaMundo();
}

// Boss defeated.
void Transicion11() {
  LiberarGraficosJuego();
  LiberarMundoCargado();
  IniciarFinal();
}

// Heroine: death with lives left.
void Transicion12() {
  IndiceVillano = 1;
  ReiniciarFase();
}

// Ending, second part: time out or key.
void Transicion13() {
  LiberarMundo(1);
  LiberarFinal();
  IniciarPresentacion();
  CargarSonidosPresentacion();
  TocarMusicaPresentacion();
}

// Ending, first part: end of its time.
void Transicion14() {
  LiberarMundo(6);
  LiberarFinal();
  IniciarFinal2();
}

}  // namespace

void EjecutarTransicion(int destino) {
  static void (*const kTabla[kNumDestinos])() = {
      Transicion0,  Transicion1,  Transicion2,  Transicion3,  Transicion4,
      Transicion5,  Transicion6,  Transicion7,  Transicion8,  Transicion9,
      Transicion10, Transicion11, Transicion12, Transicion13, Transicion14};
  if (destino >= 0 && destino < kNumDestinos) kTabla[destino]();
}
