/*
 * Draws one frame of play in a fixed order: background and grid first, then actors, pop-ups,
 * coconut and burst, the small sprite shown at the door, and the clock and pause picture last, so
 * later items cover earlier ones. Several draw calls also advance animation state kept in Sesion
 * or here: the pop-up positions, the key's frame, the help timer, the pause slide, the burst
 * radius and the coconut's fall, so each call moves that state on. Most draws skip a missing
 * sprite.
 */
#include "play/dibujo.h"

#include <cmath>

#include "actors/enemigos.h"
#include "actors/heroe.h"
#include "actors/plataformas.h"
#include "catalogo/codigos.h"
#include "catalogo/hojas.h"
#include "catalogo/numeros.h"
#include "catalogo/ranuras.h"
#include "engine/plataforma.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "nivel/ajustes_imagen.h"
#include "nivel/configuracion.h"
#include "nivel/mundos.h"
#include "nivel/plusmarcas.h"
#include "nivel/rotulos.h"
#include "play/fase.h"
#include "play/sesion.h"

int FotogramaLlave = 0;
int SentidoLlave = 1;
std::uint32_t UltimaAyuda = 0;

namespace {
void DibujarEn(TSprite* s, int x, int y) {
  if (!s) return;
  s->X = x;
  s->Y = y;
  s->Dibujar();
}

// One pop-up: its symbol slides in, rests, slides out, then hides; its count stands left of it.
struct TMovimientoMarcador {
  int Fila;
  int Entra;  // pixels per frame while less than 1 s old
  int LimiteEntrada;
  int LimiteSalida;
};

void DibujarMarcador(TMarcador& m, const TMovimientoMarcador& mov, int cuenta) {
  // The sprite is placed at the position before this frame's move, so the move shows on the next
  // frame.
  const std::uint32_t t = Ticks() - m.Inicio;
  if (SpriteSimbolos) {
    SpriteSimbolos->FrameY = mov.Fila;
    SpriteSimbolos->X = m.X;
    SpriteSimbolos->Y = m.Y;
  }
  const int simboloX = m.X, simboloY = m.Y;
  // With the strawberries' {2, 8, 10, -80}: Y starts at -70 and slides down 8 a frame to 10 within
  // the first second, rests, then after 2 s goes back up 8 a frame until past -80; after 3 s it
  // hides.
  if (t < 1000 && (mov.Entra > 0 ? m.Y < mov.LimiteEntrada : m.Y > mov.LimiteEntrada))
    m.Y += mov.Entra;
  if (t > 2000 && (mov.Entra > 0 ? m.Y > mov.LimiteSalida : m.Y < mov.LimiteSalida))
    m.Y -= mov.Entra;
  if (SpriteSimbolos) SpriteSimbolos->Dibujar();
  // The count's two digits start 110 pixels left of the symbol, and number frame 10 is drawn 38
  // pixels left of it.
  DibujarNumero(simboloX - 110, simboloY + 10, cuenta);
  if (SpriteNumeros) {
    SpriteNumeros->FrameX = 10;
    DibujarEn(SpriteNumeros, simboloX - 38, simboloY + 10);
  }
  if (t > 3000) m.Visible = false;
}

// The three quarters of the closed door above and to the left of the door's cell, over the
// cells drawn before it; the cell itself is drawn with the other objects.
void DibujarPuertaCerrada(int x, int y) {
  if (!SpriteObjetos) return;
  const int dx[] = {-40, 0, -40}, dy[] = {-40, -40, 0};
  for (int i = 0; i < 3; ++i) {
    SpriteObjetos->FrameY = kFilasPuertaCerrada[i];
    DibujarEn(SpriteObjetos, x + dx[i], y + dy[i]);
  }
}

// Her picture, then the hourglass countdown over it.
void DibujarHeroina() {
  Heroe->Dibujar();
  if (Heroe->Congelacion) DibujarTiempoCongelacion();
}
}  // namespace

void SituarActores() {
  // Draws the actors alone, with no background or grid; the camera hook calls it right after
  // centring.
  DibujarPlataformas();
  DibujarHeroina();
  DibujarEnemigos();
}

void DibujarJuego() {
  if (SpriteFondo) DibujarEn(SpriteFondo, 0, 0);
  DibujarRejilla();
  DibujarPlataformas();
  DibujarEnemigos();
  DibujarHeroina();
  DibujarMarcadorFresas();
  DibujarMarcadorVidas();
  DibujarMarcadorLlaves();
  DibujarCoco();
  DibujarEstrellas();
  // Shown only while the heroine is at the door; its Y follows the rounded YReal.
  if (Heroe->Estado == HeroeEnPuerta && SpriteTobolinoesMini) {
    SpriteTobolinoesMini->Y = Redondear(SpriteTobolinoesMini->YReal);
    if (SpriteTobolinoesMini->Visible) SpriteTobolinoesMini->Dibujar();
  }
  // The clock shows only for levels that hold records.
  if (AjustesImagen.Cronometro && FaseCargada >= 1 && FaseCargada <= kFasesPlusmarcas)
    DibujarRotulo(8, 6, kSignoReloj + TextoTiempo(TiempoVisita()));
  if (EnPausa) DibujarPausa();
}

void DibujarRejilla() {
  for (int s = 1; s <= NumPantallas; ++s)
    for (int r = 1; r <= 12; ++r)
      for (int c = 1; c <= 16; ++c) {
        // Screen x of a cell adds column, camera and screen offsets: screen 2, column 3 with
        // Camara -700 gives 80 - 700 + 640 = 20.
        const int x = (c - 1) * 40 + Camara + (s - 1) * 640, y = (r - 1) * 40;
        const int o = Rejilla[s].CapaObjetos[c][r];
        // The closed door's picture reaches one cell to the left of its own.
        if (x + 40 < 0 || x - (o == kObjetoPuerta ? 40 : 0) > 640) continue;
        const int t = Rejilla[s].CapaPiezas[c][r];
        if (t > 0 && SpritePiezas) {
          SpritePiezas->FrameY = t;
          DibujarEn(SpritePiezas, x, y);
        }
        if (o == kObjetoPuerta) DibujarPuertaCerrada(x, y);
        if (o == kObjetoLlave) DibujarLlave(x, y);
        // Objects in these two code ranges are plain frames of the objects sheet, drawn after any
        // door or key.
        if (((o >= kObjetoFresa && o <= kObjetoPuertaAbiertaAbajoDerecha) ||
             (o >= kObjetoCoco && o <= kObjetoReloj)) &&
            SpriteObjetos) {
          SpriteObjetos->FrameY = o;
          DibujarEn(SpriteObjetos, x, y);
        }
        if (o == kObjetoJaula) DibujarAyuda(x, y);
      }
}

void DibujarLlave(int x, int y) {
  if (SpriteLlave) {
    SpriteLlave->FrameY = FotogramaLlave;
    DibujarEn(SpriteLlave, x, y);
  }
  // Each key drawn moves the shared frame one step, bouncing over 0..19: past 19 it goes to 18 and
  // turns back, below 0 to 1.
  FotogramaLlave += SentidoLlave;
  if (FotogramaLlave > 19) {
    FotogramaLlave = 18;
    SentidoLlave = -1;
  } else if (FotogramaLlave < 0) {
    FotogramaLlave = 1;
    SentidoLlave = 1;
  }
}

void DibujarAyuda(int x, int y) {
  TSprite* ayuda = SpriteAyuda;
  if (EnPausa || !ayuda) return;
  // One timer serves every cage: the bubble stays hidden 4 s, then shows 1.5 s with a sound; frame
  // 0 for language "E", 1 otherwise.
  if (!ayuda->Visible && Ticks() - UltimaAyuda > 4000) {
    ayuda->Visible = true;
    if (Sonido) Sonido->TocarEfecto(kEfectoAyuda);
    UltimaAyuda = Ticks();
  }
  if (ayuda->Visible) {
    ayuda->FrameY = Idioma == "E" ? 0 : 1;
    DibujarEn(ayuda, x - 24, y - 40);
    if (Ticks() - UltimaAyuda > 1500) {
      ayuda->Visible = false;
      UltimaAyuda = Ticks();
    }
  }
}

void DibujarMarcadorFresas() {
  if (MarcadorFresas.Visible && Heroe->Fresas != 0)
    DibujarMarcador(MarcadorFresas, {2, 8, 10, -80}, Heroe->Fresas);
}

void DibujarMarcadorVidas() {
  if (MarcadorVidas.Visible) DibujarMarcador(MarcadorVidas, {0, -8, 401, 550}, Heroe->Vidas);
}

void DibujarMarcadorLlaves() {
  if (MarcadorLlaves.Visible) DibujarMarcador(MarcadorLlaves, {1, 8, 10, -80}, Heroe->Llaves);
}

void DibujarNumero(int x, int y, int n) {
  // Two digits 36 pixels apart, with a leading zero: 7 shows as 07; values outside 0..99 draw
  // nothing.
  if (n < 0 || n > 99 || !SpriteNumeros) return;
  SpriteNumeros->FrameX = n / 10;
  DibujarEn(SpriteNumeros, x, y);
  SpriteNumeros->FrameX = n % 10;
  DibujarEn(SpriteNumeros, x + 36, y);
}

void DibujarPausa() {
  TSprite* pausa = SpritePausa;
  if (!pausa) return;
  pausa->X = 168;
  // The picture is four textures at x 168, and the three counts and the record panel are placed
  // from its Y.
  for (int i = 1; i <= 4; ++i) {
    pausa->TexturaDibujo = i;
    pausa->Dibujar();
  }
  const int y = pausa->Y;
  DibujarNumero(168 + 60, y + 50, Heroe->Vidas);
  DibujarNumero(168 + 60, y + 121, Heroe->Llaves);
  DibujarNumero(168 + 60, y + 197, Heroe->Fresas);
  if (SpriteNumeros) {
    SpriteNumeros->FrameX = 10;
    for (const int dy : {50, 121, 197}) DibujarEn(SpriteNumeros, 168 + 134, y + dy);
  }
  DibujarPanelPlusmarca(320 - AnchoPanelPlusmarca() / 2, y + 296, FaseCargada, false);
  // Leaving, it falls 1 pixel per frame faster, up to 27, until Y reaches 490, which ends the
  // pause; entering, it slows by 1 a frame, not below 1, until Y reaches 92.
  if (SaliendoDePausa) {
    if (pausa->Y < 490) {
      pausa->Y += VelocidadPausa;
      if (VelocidadPausa < 27) VelocidadPausa += 1;
    } else {
      EnPausa = false;
    }
  } else if (pausa->Y < 92) {
    pausa->Y += VelocidadPausa;
    if (VelocidadPausa > 1) VelocidadPausa -= 1;
  }
}

void DibujarEstrellas() {
  if (!Estrellas.Activa) return;
  // The radius grows 2 a frame and reaches 50 after 25 frames; the next frame still draws it, then
  // ends the burst. The eight stars sit 0.8 radians apart.
  if (Estrellas.Radio >= 50) {
    Estrellas.Activa = false;
  } else {
    Estrellas.Radio += 2;
    Estrellas.Angulo += 0.1;
  }
  for (int i = 1; i <= 8; ++i) {
    const double a = i * 0.8 + Estrellas.Angulo;
    DibujarEn(SpriteEstrella, Redondear(std::cos(a) * Estrellas.Radio + Estrellas.CentroX + Camara),
              Redondear(std::sin(a) * Estrellas.Radio + Estrellas.CentroY));
  }
}

void DibujarCoco() {
  if (!Coco.Cayendo) return;
  DibujarEn(SpriteEspecie[kEspecieCoco], static_cast<int>(Coco.X) + Camara,
            static_cast<int>(Coco.Y));
  // The fall speeds up by 1 a frame to 10 and ends once y passes 480.
  Coco.Y += Coco.Velocidad;
  if (Coco.Velocidad < 10) Coco.Velocidad += 1;
  if (Coco.Y > 480) Coco.Cayendo = false;
}

void DibujarTiempoCongelacion() {
  // Shows TiempoCongelacion divided by 100: 1250 draws as 12.
  DibujarNumero(280, 430, Heroe->TiempoCongelacion / 100);
}
