/*
 * Plays the intro cutscene as a script keyed on the milliseconds since TicksInicio. The friends
 * bounce, and the villain walks in and laughs beside his idea picture. He then sweeps left, hiding
 * each friend he passes, and leaves right, while the heroine walks to the middle, pauses and walks
 * off. CargarIntro must run before IniciarIntro positions the sprites; ActualizarIntro moves them
 * each frame. DibujarIntro draws the background, grid, friends, idea, heroine and villain in that
 * order. The scene ends at 23 s or on confirm, closing the curtain toward kDestinoFinIntro.
 */
#include "screens/intro.h"

#include "actors/grumbolt.h"
#include "actors/heroe.h"
#include "catalogo/destinos.h"
#include "catalogo/fauna.h"
#include "catalogo/ranuras.h"
#include "engine/archivos.h"
#include "engine/azar.h"
#include "engine/plataforma.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "engine/video.h"
#include "nivel/controles.h"
#include "nivel/mundos.h"
#include "nivel/telon.h"
#include "play/dibujo.h"
#include "play/fase.h"
#include "screens/amigos.h"

// Cell offsets of the walk cycle, read at IndiceVillano. PasoVillano adds a row offset to the
// entry: at index 7 the entry is 4, and with offset 6 that gives texture 10.
int PasosVillano[9] = {0, 0, 1, 2, 1, 0, 3, 4, 3};
int ContadorVillano = 0;
TSprite* SpriteVillano = nullptr;
TSprite* SpriteIdea = nullptr;

namespace {
TSprite* Amiguitos = nullptr;  // "TobolinoesMini"

void Efecto(int ranura) {
  if (Sonido) Sonido->TocarEfecto(ranura);
}

// The cycle advances on every fifth call: ContadorVillano climbs to 5 and resets to 0, then
// IndiceVillano steps through 1..8 and wraps back to 1.
void PasoVillano(int desplazamiento) {
  if (++ContadorVillano > 4) {
    ContadorVillano = 0;
    if (++IndiceVillano > 8) IndiceVillano = 1;
  }
  SpriteVillano->TexturaElegida = PasosVillano[IndiceVillano] + desplazamiento;
}

// Fades the effects over 500 ms before the curtain closes, so the laugh or capture sound does not
// cut off abruptly.
void Terminar() {
  if (Sonido) Sonido->FundirEfectos(500);
  Destino = kDestinoFinIntro;
  CerrarTelon(true);
}
}  // namespace

void CargarIntro() {
  auto archivo = AbrirArchivo("gfcs\\intro.gfcs");
  Heroe->Sprite = CargarSpriteJuego(*archivo, "tobolino.png");
  Amiguitos = CargarSpriteAmigos(*archivo);
  const THoja& idea = Hoja("idea_grumbolt.png");
  SpriteIdea = new TSprite("IdeaGrumbolt", false, idea.Ancho, idea.Alto, 0, 0);
  CargarImagen(*archivo, "idea_grumbolt.png", SpriteIdea, false, 0, 0);
  SpriteIdea->AgregarTextura(0, 0, 256, 128, 0, 0, 170, 111);
  SpriteIdea->LiberarImagen();
  // One texture per cell, so the script picks his picture by texture number.
  const THoja& villano = kEspecies[kEspecieGrumbolt].Hoja();
  SpriteVillano = new TSprite("SprGrumbolt", false, villano.Ancho, villano.Alto, villano.AnchoFrame,
                              villano.AltoFrame);
  CargarImagen(*archivo, std::string(villano.Miembro), SpriteVillano, true, villano.AnchoFrame,
               villano.AltoFrame);
  // Adds 4 rows by 5 columns of 122x144 cells, row by row, which gives the texture numbers that
  // PasoVillano and the script's texture 16 pick.
  for (int i = 0; i <= 3; ++i)
    for (int j = 0; j <= 4; ++j)
      SpriteVillano->AgregarTextura(122 * j, 144 * i, 128, 256, 0, 0, 122, 144);
  SpriteVillano->LiberarImagen();
}

void CargarSonidosIntro() {
  if (!Sonido || !Sonido->Activo) return;
  auto archivo = AbrirArchivo("msc\\sonidosintro.dat");
  CargarEfecto(*archivo, "grumbolt_riendo.wav", kEfectoRisa);
  CargarEfecto(*archivo, "capturar.wav", kEfectoCaptura);
}

void IniciarIntro() {
  CargarIntro();
  PantallaActual = kPantallaIntro;
  CargarFase(33, true, false);
  ContadorVillano = 0;
  SpriteIdea->X = 380;
  SpriteIdea->Y = 80;
  SpriteIdea->Visible = false;
  TicksInicio = Ticks();
  for (int i = 1; i <= kNumAmigos; ++i) {
    TAmigo& a = Amigos[i];
    // Friends stand 60 px apart starting at x 80, so friend 3 is at 200, all on a ground line at y
    // 280.
    a.X = 80 + 60 * (i - 1);
    a.Y = a.YSuelo = 280;
    a.Fila = i - 1;
    a.VelocidadY = 1 - Azar(5);
    a.Fotograma = 2 + Azar(2);
    a.TicksSuelo = Ticks();
    a.EnSuelo = false;
    a.Brincos = 0;
    a.MaxBrincos = 5;
    a.Visible = true;
  }
  // The villain starts at x 650, off the 640-pixel-wide screen to the right, and the heroine
  // starts at -70, off it to the left.
  SpriteVillano->X = 650;
  SpriteVillano->Y = 195;
  SpriteVillano->FrameX = SpriteVillano->FrameY = 0;
  Heroe->Sprite->X = -70;
  Heroe->Sprite->Y = 270;
  Heroe->Sprite->FrameY = 0;
  AbrirTelon();
  if (Sonido) {
    Sonido->CargarMusica(kMusicaEscena, RutaEjecutable + "msc\\intro.dat");
    Sonido->TocarMusica(kMusicaEscena);
  }
  CargarSonidosIntro();
  Efecto(kEfectoAmigos);
}

void LiberarIntro() {
  Liberar(Heroe->Sprite);
  Liberar(Amiguitos);
  Liberar(SpriteIdea);
  Liberar(SpriteVillano);
}

void ActualizarIntro() {
  const std::uint32_t t = Ticks() - TicksInicio;
  // The 50 ms window lets the friends' effect start again at about half a second in.
  if (t > 500 && t < 550) Efecto(kEfectoAmigos);
  if (t > 23000) {
    Terminar();
    return;
  }
  // The empty music slot acts as a guard, so the second theme loads and starts only once inside
  // the 100 ms window.
  if (t >= 13500 && t <= 13600 && Sonido && Sonido->Activo && !Sonido->Musicas[kMusicaIntro2]) {
    Sonido->CargarMusica(kMusicaIntro2, RutaEjecutable + "msc\\intro2.dat");
    Sonido->TocarMusica(kMusicaIntro2);
  }
  TSprite& heroina = *Heroe->Sprite;
  // After 14 s she walks 3 px per frame until x 320 and then stands. She shows row 1 between 17 s
  // and 19 s. After 20 s she walks on at 4 px per frame until x 700.
  if (t > 14000) {
    if (heroina.X < 320) {
      heroina.X += 3;
      Heroe->AvanzarPaso();
    } else {
      heroina.FrameX = 0;
      if (t > 17000) heroina.FrameY = 1;
      if (t > 19000) heroina.FrameY = 0;
      if (t > 20000 && heroina.X < 700) {
        heroina.X += 4;
        Heroe->AvanzarPaso();
      }
    }
  }
  for (int i = 1; i <= kNumAmigos; ++i) BotarAmigo(Amigos[i], true);

  // From 3 s he walks 2 px per frame from 650 to 500, which takes 75 frames. Once there, from 5 s
  // he holds texture 16 beside the idea picture and laughs during the first 50 ms.
  if (t > 3000 && t < 7000) {
    if (SpriteVillano->X > 500) {
      SpriteVillano->X -= 2;
      PasoVillano(6);
    } else if (t > 5000 && t < 8000) {
      SpriteVillano->TexturaElegida = 16;
      if (t > 5000 && t < 5050) Efecto(kEfectoRisa);
      SpriteIdea->Visible = true;
    }
  }
  if (t > 8000 && t < 11000) {
    SpriteIdea->Visible = false;
    if (SpriteVillano->X > 50) {
      SpriteVillano->X -= 3;
      PasoVillano(6);
      for (int i = 1; i <= kNumAmigos; ++i)
        if (SpriteVillano->X <= static_cast<int>(Amigos[i].X) + 20 && Amigos[i].Visible) {
          Amigos[i].Visible = false;
          Efecto(kEfectoCaptura);
        }
    }
  }
  // After 11 s he flies off to the right at 5 px per frame with the other row offset, stopping at
  // x 1000.
  if (t > 11000 && SpriteVillano->X < 1000) {
    SpriteVillano->X += 5;
    PasoVillano(1);
  }
  // Confirm skips the scene at any moment.
  if (ConfirmarPulsado()) Terminar();
}

void DibujarIntro() {
  if (SpriteFondo) SpriteFondo->Dibujar();
  DibujarRejilla();
  if (Amiguitos)
    for (int i = 1; i <= kNumAmigos; ++i) {
      if (!Amigos[i].Visible) continue;
      Amiguitos->X = static_cast<int>(Amigos[i].X);
      Amiguitos->Y = static_cast<int>(Amigos[i].Y);
      Amiguitos->FrameX = Amigos[i].Fotograma;
      Amiguitos->FrameY = Amigos[i].Fila;
      Amiguitos->Dibujar();
    }
  if (SpriteIdea && SpriteIdea->Visible) SpriteIdea->Dibujar();
  if (Heroe->Sprite) Heroe->Sprite->Dibujar();
  if (SpriteVillano) SpriteVillano->Dibujar();
}
