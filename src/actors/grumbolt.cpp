/*
 * Runs the boss fight. He walks his row, stops to wind up and throw three creatures, takes hits
 * from a falling coconut until Vida runs out, then drops off the picture. Actualizar picks the
 * step from EstadoJefe and the ms since InicioEstado. Dibujar both draws the thrown creatures and
 * moves them, so they advance only on drawn frames. The coconut is shared with the grid:
 * ColocarCoco writes it into a cell of the fight screen, SoltarCoco makes it fall, and
 * ComprobarCoco tests it against him.
 */
#include "actors/grumbolt.h"

#include <ctime>

#include "actors/heroe.h"
#include "catalogo/codigos.h"
#include "catalogo/ranuras.h"
#include "engine/archivos.h"
#include "engine/azar.h"
#include "engine/plataforma.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "engine/video.h"
#include "nivel/mundos.h"
#include "nivel/rejilla.h"
#include "nivel/visita.h"

TPosicionCoco PosicionesCoco[kNumPosicionesCoco + 1];
int IndiceVillano = 0;

namespace {
constexpr int kLadoCoco = 40;    // pixels
constexpr int kAnchoJefe = 122;  // pixels: his sheet's cells
constexpr int kAltoJefe = 144;
constexpr int kSobreFila = 93;                // pixels his picture rises above his row's top
constexpr int kAlcance = 30;                  // pixels either side of him where he catches her
constexpr int kLadoProyectil = 40;            // pixels of a creature that touch her
constexpr std::uint32_t kPreparacion = 2000;  // ms of winding up before a throw
constexpr std::uint32_t kDestello = 2000;     // ms of flashing after a hit
constexpr int kPaseoTrasGolpe = 1000;         // ms
constexpr int kYFinal = 2000;                 // pixels: fallen this far, the ending follows
constexpr double kGravedad = 0.1;             // pixels per frame, per frame

// Pictures of his sheet, 1..20.
constexpr int kPreparaDerecha = 11, kPreparaIzquierda = 16;
constexpr int kLanzaDerecha = 12, kLanzaIzquierda = 17;
constexpr int kHeridoDerecha = 13, kHeridoIzquierda = 18;
constexpr int kPasoDerecha = 1, kPasoIzquierda = 6;

void Efecto(int ranura) {
  if (Sonido) Sonido->TocarEfecto(ranura);
}

int PantallaDeLucha() {
  return NumPantallas == 2 ? 2 : 15;
}

// Flips between two pictures; any other picture becomes the first.
int Alternar(int actual, int a, int b) {
  return actual == a ? b : a;
}
}  // namespace

// Under the virtual clock the seed is Ticks alone; otherwise it is wall time xor Ticks. His first
// walk lasts 3000 ms plus Azar(3000), and a coconut is placed in the grid at once.
TGrumbolt::TGrumbolt(TSprite* sprite) : TTipoEnemigo(sprite) {
  IndiceVillano = 1;
  SembrarAzar(RelojVirtual() ? Ticks() : static_cast<std::uint32_t>(std::time(nullptr)) ^ Ticks());
  TiempoPaseo = Azar(3000) + 3000;
  ColocarCoco();
}

bool TGrumbolt::Esperando() const {
  return EsperaAlJefe(NumPantallas) && PantallaHeroina < NumPantallas;
}

void TGrumbolt::Actualizar() {
  // While he waits for her to reach the last screen nothing runs, not even the fight music, which
  // loads on his first active frame.
  if (Esperando()) return;
  if (!LuchaIniciada) IniciarLucha();
  ComprobarCoco();
  if (EstadoJefe != JefeDerrotado) ComprobarHeroina();
  const std::uint32_t t = Ticks() - InicioEstado;
  switch (EstadoJefe) {
    case JefeCaminando:
      // When the walk time is up he stops for 2000 ms plus Azar(2000), yet still takes this
      // frame's step.
      if (t > static_cast<std::uint32_t>(TiempoPaseo)) {
        EstadoJefe = JefeParado;
        InicioEstado = Ticks();
        TiempoParada = Azar(2000) + 2000;
      }
      Caminar();
      break;
    case JefeParado:
      Parar(t);
      break;
    case JefeGolpeado:
      Destellar(t);
      break;
    case JefeDerrotado:
      Caer();
      break;
    default:
      break;
  }
}

void TGrumbolt::IniciarLucha() {
  LuchaIniciada = true;
  if (Sonido) {
    Sonido->FundirMusica(500);
    Sonido->LiberarTodo();
    Sonido->CargarMusica(kMusicaPrincipal, RutaEjecutable + "msc\\luchagrumbolt.dat");
    Sonido->TocarMusica(kMusicaPrincipal);
  }
  CargarSonidosLucha();
}

void TGrumbolt::ComprobarCoco() {
  // Once he is down, a late coconut passes through him: a hit would bring him back with no hits
  // left to take.
  if (!Coco.Cayendo || EstadoJefe == JefeDerrotado) return;
  // Where both are now, not where they were last drawn: a frame can be updated without a draw.
  const int cx = static_cast<int>(Coco.X) + Camara, cy = static_cast<int>(Coco.Y);
  const int bx = Camara + X + (Pantalla - 1) * 640, by = Y;
  // The coconut's 40-pixel square must overlap his 122 x 144 cell, and touching edges count.
  if (!(bx <= cx + kLadoCoco && cx <= bx + kAnchoJefe && cy + kLadoCoco >= by &&
        cy <= by + kAltoJefe))
    return;
  EstadoJefe = JefeGolpeado;
  InicioEstado = Ticks();
  Coco.Cayendo = false;
  if (SpriteEspecie[kEspecieCoco])
    SpriteEspecie[kEspecieCoco]->X = SpriteEspecie[kEspecieCoco]->Y = 0;
  Coco.X = Coco.Y = 0;
  if (Sprite) Sprite->TexturaElegida = Retroceso ? kLanzaIzquierda : kLanzaDerecha;
  // At zero lives he is defeated and gets a fall speed of -20, so Caer first lifts him before he
  // drops. Any other hit only starts the flashing.
  if (--Vida <= 0) {
    EstadoJefe = JefeDerrotado;
    VelocidadCaida = -20;
    ContadorDestello = 0;
    Efecto(kEfectoDerrota);
  } else {
    Efecto(kEfectoGolpe);
  }
}

void TGrumbolt::ComprobarHeroina() const {
  const TSprite* h = Heroe ? Heroe->Sprite : nullptr;
  if (!h || !Sprite || Heroe->Estado == HeroeMuriendo) return;
  const int bx = Sprite->X, by = Sprite->Y, bw = Sprite->AnchoFrame, bh = Sprite->AltoFrame;
  const int hx = h->X, hy = h->Y, hw = h->AnchoFrame, hh = h->AltoFrame;
  const int centroY = hy + hh / 2;
  // Uses the sprites' last drawn places. She dies when her whole width lies within his cell
  // widened by 30 pixels on each side and her vertical centre is within his height.
  if (bx - kAlcance <= hx && hx <= bx + bw + kAlcance && hx + hw >= bx - kAlcance &&
      hx + hw <= bx + bw + kAlcance && centroY >= by && centroY <= by + bh)
    Heroe->Morir();
}

void TGrumbolt::Caminar() {
  AvanzarX();
  Y = Redondear(YReal) + Vaiven;
  GirarEnFila(1, kAnchoJefe, (Redondear(YReal) + kSobreFila) / 40 + 1);
  Balancear();
  // IndiceVillano steps through 1..8 once every PeriodoFotograma + 1 frames. PasosJefe turns it
  // into an offset from his facing's first step picture, 1 to the right and 6 to the left.
  if (++ContadorFotograma > PeriodoFotograma) {
    ContadorFotograma = 0;
    if (++IndiceVillano > 8) IndiceVillano = 1;
  }
  if (!Sprite) return;
  Sprite->FrameX = Sprite->FrameY = 0;
  Sprite->TexturaElegida = PasosJefe[IndiceVillano] + (Retroceso ? kPasoIzquierda : kPasoDerecha);
}

void TGrumbolt::Parar(std::uint32_t t) {
  // Shows the winding-up picture for the first 2000 ms and the throw picture after that. A new
  // volley leaves only once slot 1's creature has dropped below the picture, so a long stop can
  // throw twice.
  if (t > 0 && t < kPreparacion && Sprite)
    Sprite->TexturaElegida = Retroceso ? kPreparaIzquierda : kPreparaDerecha;
  if (t > kPreparacion) {
    if (Sprite) Sprite->TexturaElegida = Retroceso ? kLanzaIzquierda : kLanzaDerecha;
    if (!Proyectiles[1].Activo) {
      // The slowest creature climbs hardest. With vy -7 and gravity 0.1 it rises for 70 frames,
      // about 248 pixels, while the others start at -6 and -5.
      Lanzar(1, SpriteEspecie[kEspecieAvispaRoja], 2.0, -7.0);
      Lanzar(2, SpriteEspecie[kEspeciePeluso], 3.0, -6.0);
      Lanzar(3, SpriteEspecie[kEspecieTortuga], 4.0, -5.0);
      if (!CocoEnRejilla) ColocarCoco();
    }
  }
  if (t > static_cast<std::uint32_t>(TiempoParada)) {
    EstadoJefe = JefeCaminando;
    InicioEstado = Ticks();
    TiempoPaseo = Azar(3000) + 3000;
    Retroceso = Azar(2) == 0;
  }
}

void TGrumbolt::Destellar(std::uint32_t t) {
  // For 2000 ms after a hit, every third frame flips between the hurt and the step picture of his
  // facing. After that he walks for 1000 ms.
  if (t < kDestello) {
    if (++ContadorDestello > 2) {
      ContadorDestello = 0;
      if (Sprite) {
        int& textura = Sprite->TexturaElegida;
        textura = Retroceso ? Alternar(textura, kHeridoIzquierda, kPasoIzquierda)
                            : Alternar(textura, kHeridoDerecha, kPasoDerecha);
      }
    }
    return;
  }
  EstadoJefe = JefeCaminando;
  InicioEstado = Ticks();
  TiempoPaseo = kPaseoTrasGolpe;
  // He turns toward her, both measured on the picture.
  if (Sprite && Heroe && Heroe->Sprite)
    Retroceso = Sprite->X + kAnchoJefe / 2 >= Heroe->Sprite->X + 30;
}

void TGrumbolt::Caer() {
  // Speeds -20, -19, ... -1 lift him 210 pixels over 20 frames before he falls at up to 20 per
  // frame. Caido is judged by the sprite's drawn Y.
  Y += VelocidadCaida;
  if (VelocidadCaida < 20) VelocidadCaida += 1;
  if (++ContadorDestello > 10) {
    ContadorDestello = 0;
    if (Sprite)
      Sprite->TexturaElegida = Alternar(Sprite->TexturaElegida, kHeridoDerecha, kHeridoIzquierda);
  }
  if (Sprite && Sprite->Y > kYFinal) Caido = true;
}

void TGrumbolt::Lanzar(int i, TSprite* sprite, double vx, double vy) {
  // A creature leaves from his XReal, 50 pixels below his drawn top, with vx mirrored when he
  // faces left.
  if (i < 1 || i > kMaxProyectiles) return;
  TProyectil& p = Proyectiles[i];
  p.X = XReal;
  p.Y = (Sprite ? Sprite->Y : Y) + 50;
  p.VelocidadY = vy;
  p.Activo = true;
  p.Sprite = sprite;
  p.VelocidadX = Retroceso ? -vx : vx;
  Efecto(kEfectoCaptura);
}

void TGrumbolt::Dibujar() {
  Situar();
  Pintar();
  for (int i = 1; i <= kMaxProyectiles; ++i)
    if (Proyectiles[i].Activo) MoverProyectil(Proyectiles[i]);
}

void TGrumbolt::MoverProyectil(TProyectil& p) const {
  // The picture and the contact test both use the place from before this frame's step. A creature
  // leaving through the bottom frees its slot.
  const int px = static_cast<int>(p.X) + Camara + (Pantalla - 1) * 640;
  const int py = static_cast<int>(p.Y);
  if (p.Sprite) {
    p.Sprite->X = px;
    p.Sprite->Y = py;
    p.Sprite->Dibujar();
  }
  // Paused, they hang in the air and touch nobody.
  if (EnPausa) return;
  p.X += p.VelocidadX;
  p.Y += p.VelocidadY;
  p.VelocidadY += kGravedad;
  if (p.Y > 480) p.Activo = false;
  const TSprite* h = Heroe ? Heroe->Sprite : nullptr;
  if (!h || Heroe->Estado == HeroeMuriendo) return;
  const int hx = h->X, hy = h->Y, hw = h->AnchoFrame, hh = h->AltoFrame;
  if (hx <= px + kLadoProyectil && hx + hw >= px && py + kLadoProyectil >= hy && hy + hh >= py)
    Heroe->Morir();
}

TGrumbolt* JefeActual() {
  for (int i = 1; i <= NumEnemigos; ++i)
    if (ListaEnemigos[i]->EsJefe()) return static_cast<TGrumbolt*>(ListaEnemigos[i]);
  return nullptr;
}

void ColocarCoco() {
  // Takes place Azar(kNumPosicionesCoco) + 1. A place outside the 16 x 12 grid writes no cell but
  // still sets CocoEnRejilla.
  const TPosicionCoco& p = PosicionesCoco[Azar(kNumPosicionesCoco) + 1];
  if (p.Columna >= 1 && p.Columna <= 16 && p.Fila >= 1 && p.Fila <= 12)
    Rejilla[PantallaDeLucha()].CapaObjetos[p.Columna][p.Fila] = kObjetoCoco;
  CocoEnRejilla = true;
}

void SoltarCoco(int x, int y) {
  // The fall starts at 1 pixel per frame. Clearing the grid flag lets Parar place a new coconut at
  // the next throw.
  Coco.X = x;
  Coco.Y = y;
  Coco.Velocidad = 1.0;
  Coco.Cayendo = true;
  CocoEnRejilla = false;
}

void CargarSonidosLucha() {
  if (!Sonido || !Sonido->Activo) return;
  auto archivo = AbrirArchivo("msc\\sonidoslucha.dat");
  CargarEfecto(*archivo, "golpe.wav", kEfectoGolpe);
  CargarEfecto(*archivo, "muere_grumbolt.wav", kEfectoDerrota);
  CargarEfecto(*archivo, "capturar.wav", kEfectoCaptura);
  CargarEfecto(*archivo, "pausa.wav", kEfectoPausa);
}
