/*
 * Runs the two ending scenes. Each loads the ending archive's friends, signs and heroine sprite
 * with a level as scenery (32, then 33), lines the six friends up 60 pixels apart and times
 * everything from TicksInicio. In the first scene the friends start after random delays, the sign
 * falls after 1.5 s, the group walks after 5 s, and after 10 s it closes into the second. In the
 * second they walk for 5 s, then the sign falls, everyone takes a final pose once, and Confirm or
 * Escape returns to the title.
 */
#include "screens/final.h"

#include "actors/heroe.h"
#include "catalogo/destinos.h"
#include "catalogo/ranuras.h"
#include "engine/archivos.h"
#include "engine/azar.h"
#include "engine/plataforma.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "engine/teclado.h"
#include "engine/video.h"
#include "nivel/configuracion.h"
#include "nivel/controles.h"
#include "nivel/mundos.h"
#include "nivel/telon.h"
#include "play/dibujo.h"
#include "play/fase.h"
#include "play/sesion.h"
#include "screens/amigos.h"

double YCartel = -200.0;
double VelocidadCartel = 16.0;
bool PoseFinal = false;

namespace {
TSprite* Amiguitos = nullptr;  // "TobolinoesMini"
TSprite* Carteles = nullptr;   // "Finales"

// Speed falls 0.5 per frame from 16 to 0, so the sign moves 16 + 15.5 + ... + 0.5 = 264 pixels and
// rests at y 64.
void CaerCartel() {
  YCartel += VelocidadCartel;
  if (VelocidadCartel > 0) VelocidadCartel -= 0.5;
}

// Walking on together: the first variant for every friend, the scenery scrolls, her walk cycle.
void Caminar() {
  // Each friend keeps its column pair but shows its first frame of the pair.
  for (int i = 1; i <= kNumAmigos; ++i) {
    if (Amigos[i].Fotograma == 1) Amigos[i].Fotograma = 0;
    if (Amigos[i].Fotograma == 3) Amigos[i].Fotograma = 2;
  }
  DesplazarDerecha(Heroe->Velocidad);
  Heroe->AvanzarPaso();
}

// Draws the row FrameY through three textures from primeraTextura: 1 starts the upper three, 4 the
// lower three from y 237.
void DibujarCartel(int fila, int primeraTextura) {
  if (!Carteles) return;
  Carteles->X = 45;
  Carteles->Y = static_cast<int>(YCartel);
  Carteles->FrameY = fila;
  for (int t = primeraTextura; t < primeraTextura + 3; ++t) {
    Carteles->TexturaElegida = t;
    Carteles->Dibujar();
  }
}

void DibujarEscena() {
  if (SpriteFondo) SpriteFondo->Dibujar();
  DibujarRejilla();
  DibujarAmigos(Amiguitos);
}

void SituarHeroina() {
  Heroe->Sprite->X = 550;
  Heroe->Sprite->Y = 270;
}
}  // namespace

void CargarFinal() {
  auto archivo = AbrirArchivo("gfcs\\final.gfcs");
  Amiguitos = CargarSpriteAmigos(*archivo);
  // Four rows of 550 x 79 signs.
  Carteles = new TSprite("Finales", true, 550, 316, 550, 79);
  CargarImagen(*archivo, "finales.png", Carteles, true, 256, 79);
  Carteles->AgregarTextura(0, 0, 256, 256, 0, 0, 256, 237);
  Carteles->AgregarTextura(256, 0, 256, 256, 256, 0, 256, 237);
  Carteles->AgregarTextura(512, 0, 64, 256, 512, 0, 256, 237);
  Carteles->AgregarTextura(0, 237, 256, 128, 0, 0, 256, 79);
  Carteles->AgregarTextura(256, 237, 256, 128, 256, 0, 256, 79);
  Carteles->AgregarTextura(512, 237, 64, 128, 512, 0, 256, 79);
  Carteles->LiberarImagen();
  Heroe->Sprite = CargarSpriteJuego(*archivo, "tobolino.png");
}

void LiberarFinal() {
  Liberar(Amiguitos);
  Liberar(Carteles);
  Liberar(Heroe->Sprite);
}

void IniciarFinal() {
  CargarFinal();
  PantallaActual = kPantallaFinal1;
  CargarFase(32, true, false);
  if (Sonido) Sonido->LiberarTodo();
  TicksInicio = Ticks();
  for (int i = 1; i <= kNumAmigos; ++i) {
    TAmigo& a = Amigos[i];
    a.X = 80 + 60 * (i - 1);
    a.Y = a.YSuelo = 280;
    a.Fila = i - 1;
    a.VelocidadY = -5.0;
    a.Fotograma = 2 + Azar(2);
    a.Retardo = Azar(1500);
    a.TicksSuelo = Ticks();
    a.EnSuelo = false;
  }
  SituarHeroina();
  if (Sonido) {
    Sonido->CargarMusica(kMusicaEscena, RutaEjecutable + "msc\\final.dat");
    Sonido->TocarMusica(kMusicaEscena);
  }
  AbrirTelon();
  YCartel = -200.0;
  VelocidadCartel = 16.0;
}

void ActualizarFinal() {
  const std::uint32_t t = Ticks() - TicksInicio;
  for (int i = 1; i <= kNumAmigos; ++i)
    if (static_cast<std::uint32_t>(Amigos[i].Retardo) < t) BotarAmigo(Amigos[i], false);
  if (t > 1500) CaerCartel();
  if (t > 5000) Caminar();
  if (t > 10000) {
    Destino = kDestinoFinal2;
    CerrarTelon(false);
  }
}

void DibujarFinal() {
  DibujarEscena();
  // English uses sign row 2, other languages row 0.
  DibujarCartel(Idioma == "E" ? 2 : 0, 1);
  if (Heroe->Sprite) Heroe->Sprite->Dibujar();
}

void IniciarFinal2() {
  PantallaActual = kPantallaFinal2;
  CargarFinal();
  CargarFase(33, true, false);
  PoseFinal = false;
  TicksInicio = Ticks();
  for (int i = 1; i <= kNumAmigos; ++i) {
    TAmigo& a = Amigos[i];
    a.X = 80 + 60 * (i - 1);
    a.Y = a.YSuelo = 280;
    a.Fila = i - 1;
    // Start speeds from 1 - Azar(5), so the friends leave the ground out of step.
    a.VelocidadY = 1 - Azar(5);
    a.Fotograma = 2;
    a.TicksSuelo = Ticks();
    a.EnSuelo = false;
  }
  SituarHeroina();
  Heroe->Sprite->FrameY = 0;
  AbrirTelon();
  YCartel = -200.0;
  VelocidadCartel = 16.0;
}

void ActualizarFinal2() {
  const std::uint32_t t = Ticks() - TicksInicio;
  for (int i = 1; i <= kNumAmigos; ++i) BotarAmigo(Amigos[i], false);
  if (t > 5000) CaerCartel();
  if (t < 5000) {
    Caminar();
  } else if (!PoseFinal) {
    PoseFinal = true;
    // Done once, guarded by PoseFinal, so the random frames are not redrawn every frame.
    for (int i = 1; i <= kNumAmigos; ++i) Amigos[i].Fotograma = 2 + Azar(2);
    Heroe->Sprite->FrameX = 0;
    Heroe->Sprite->FrameY = 1;
  }
  // Input counts only after 5 s, once the pose is set.
  if (t > 5000 && (ConfirmarPulsado() || Teclado->Escape)) {
    Destino = kDestinoTituloDesdeFinal;
    CerrarTelon(true);
  }
}

void DibujarFinal2() {
  DibujarEscena();
  if (Idioma == "E")
    DibujarCartel(0, 4);
  else
    DibujarCartel(1, 1);
  if (Heroe->Sprite) Heroe->Sprite->Dibujar();
}
