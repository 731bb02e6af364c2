// What happens to the heroine when she meets the world: the objects she takes, enemies, the
// shield, death, the key pose and the door sequence that wins a level.
#include <cmath>

#include "actors/enemigos.h"
#include "actors/grumbolt.h"
#include "actors/heroe.h"
#include "catalogo/codigos.h"
#include "catalogo/numeros.h"
#include "catalogo/ranuras.h"
#include "engine/plataforma.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "engine/video.h"
#include "nivel/mundos.h"
#include "nivel/preferencias.h"
#include "nivel/rejilla.h"
#include "nivel/visita.h"

namespace {
void Efecto(int ranura) {
  if (Sonido) Sonido->TocarEfecto(ranura);
}

// Whether a point lies in the box, bounds included.
bool Dentro(int px, int py, int izquierda, int derecha, int arriba, int abajo) {
  return izquierda <= px && px <= derecha && arriba <= py && py <= abajo;
}
}  // namespace

void THeroe::RecogerObjetos() {
  // Dead in this frame's movement, she takes nothing: the key or the door would undo the death.
  if (Estado == HeroeMuriendo) return;
  // Only the cell under her centre point, X+32 and Y+32, is tested, so she takes at most one
  // object per frame.
  const TCelda celda = CeldaEn(Redondear(X + 32), Redondear(Y + 32));
  const int s = celda.Pantalla, c = celda.Columna, r = celda.Fila;
  if (c < 1 || c > 16 || r < 1 || r > 12 || s < 1 || s > NumPantallas) return;
  std::uint8_t& objeto = Rejilla[s].CapaObjetos[c][r];
  // Level centre of the cell, where the stars appear. E.g. screen 2, column 3, row 4 gives (740,
  // 140).
  const int cx = (s - 1) * 640 + (c - 1) * 40 + 20, cy = (r - 1) * 40 + 20;
  switch (objeto) {
    case kObjetoLlave:
      objeto = kObjetoVacio;
      TieneLlave = true;
      LanzarEstrellas(cx, cy);
      Llaves += 1;
      MostrarMarcadorLlaves();
      AnotarRecogido(s, c, r);
      // The key pose lasts about a second through MostrarLlave, during which input and contacts
      // are skipped.
      Estado = HeroeConLlave;
      InicioLlave = Ticks();
      Efecto(kEfectoLlave);
      break;
    case kObjetoFresa:
      objeto = kObjetoVacio;
      Fresas += 1;
      FresasNivel += 1;
      AnotarRecogido(s, c, r);
      LanzarEstrellas(cx, cy);
      Efecto(kEfectoFresa);
      // Every 50th strawberry resets the counter and gives a life, capped at 99. FresasNivel keeps
      // the full count.
      if (Fresas == 50) {
        Fresas = 0;
        if (Vidas < 99) Vidas += 1;
        MostrarMarcadorVidas(XDibujo());
        Efecto(kEfectoVidaExtra);
      }
      MostrarMarcadorFresas(XDibujo());
      break;
    case kObjetoEscudo:
      objeto = kObjetoVacio;
      Escudo = true;
      // A new shield replaces one that is wearing off with a full one.
      EscudoAcabando = false;
      AnotarRecogido(s, c, r);
      LanzarEstrellas(cx, cy);
      Efecto(kEfectoFresa);
      break;
    case kObjetoReloj:
      objeto = kObjetoVacio;
      Congelacion = true;
      TiempoCongelacion = 1000;
      AnotarRecogido(s, c, r);
      LanzarEstrellas(cx, cy);
      Efecto(kEfectoFresa);
      break;
    case kObjetoCoco:
      objeto = kObjetoVacio;
      AnotarRecogido(s, c, r);
      LanzarEstrellas(cx, cy);
      // The coconut starts from the top-left corner of the cell it was taken from.
      SoltarCoco((s - 1) * 640 + (c - 1) * 40, (r - 1) * 40);
      break;
    case kObjetoPuerta:
      // Without a key the door cell is simply passed over.
      if (TieneLlave) AbrirPuerta(s, c, r);
      break;
    default:
      break;
  }
}

// Places her at the door cell's right edge and 10 pixels above its row, then starts the door
// sequence and spends one key.
void THeroe::AbrirPuerta(int s, int c, int r) {
  PuertaColumna = c;
  PuertaFila = r;
  PuertaX = (s - 1) * 640 + (c - 1) * 40 + 20;
  // The session shows the friend at the door, from the camera of this moment.
  Avisos.Orden.push_back({TAviso::Puerta});
  X = PuertaX + 20;
  Y = (r - 1) * 40 - 10;
  EntrarPuerta();
  Llaves -= 1;
}

void THeroe::TocarEnemigos() {
  if (Estado == HeroeMuriendo || Estado == HeroeEnPuerta || !Sprite) return;
  // Her hit box runs from sprite x+15 to x+55, and from y+5 (y+22 while crouching) down to y+60.
  const int izquierda = Sprite->X + 15, derecha = Sprite->X + 55;
  const int arriba = Sprite->Y + (Estado == HeroeAgachada ? 22 : 5), abajo = Sprite->Y + 60;
  bool tocada = false;
  // Each active enemy on her screen is tested at its four corners, with the top ones 3 pixels
  // down, and at its centre. Grumbolt is skipped by sprite name.
  for (int i = 1; i <= NumEnemigos; ++i) {
    const TEnemigo* e = ListaEnemigos[i];
    if (!e || !e->Activo || e->Pantalla != PantallaHeroina || !e->Sprite ||
        e->Sprite->Nombre == "Grumbolt")
      continue;
    const int ex = e->XPantalla, ey = e->Y, w = e->Sprite->AnchoFrame, h = e->Sprite->AltoFrame;
    const int puntos[5][2] = {
        {ex, ey + 3}, {ex + w, ey + 3}, {ex, ey + h}, {ex + w, ey + h}, {ex + w / 2, ey + h / 2}};
    for (const auto& p : puntos)
      tocada = tocada || Dentro(p[0], p[1], izquierda, derecha, arriba, abajo);
  }
  if (!tocada) return;
  // A full shield takes the hit and starts wearing off. While it wears off, touches do nothing.
  // Only without a shield does she die.
  if (Escudo && !EscudoAcabando) {
    EscudoAcabando = true;
    TiempoEscudo = 100;
    ParpadeoEscudo = 0;
  } else if (!Escudo) {
    Morir();
  }
}

// FilaMuerte records her row, which ColocarEnInicio later uses to choose the nearest start marker.
void THeroe::Morir() {
  // Once the door has opened the level is hers: a frame has one outcome, never both.
  if (Estado == HeroeEnPuerta || Estado == HeroeMuriendo) return;
  YGuardada = Y;
  Estado = HeroeMuriendo;
  VelocidadVertical = 20.0;
  ContadorAnimacion = 0;
  ContadorPaso = 0;
  FilaMuerte = Redondear(Y) / 40 + 1;
  if (Sprite) Sprite->FrameX = Sprite->FrameY = 0;
  // A life is taken only when she has one and neither infinite-lives switch is set.
  if (Vidas > 0 && !VidasInfinitas && !Preferencias.VidasInfinitas) Vidas -= 1;
  if (Sonido && Sonido->Activo) {
    Sonido->FundirMusica(500);
    Efecto(kEfectoMuerte);
  }
}

void THeroe::AnimarMuerte() {
  // Starting at 20 and dropping by 1 each frame to a floor of -20, she rises about 210 pixels over
  // 21 frames, then falls until Y passes 600.
  Y -= VelocidadVertical;
  if (VelocidadVertical > -20) VelocidadVertical -= 1.0;
  if (Y > 600) {
    Avisos.Muerta = true;
    return;
  }
  AvanzarPaso();
  // The picture row flips every 8 frames while she tumbles.
  if (++ContadorAnimacion > 7) {
    ContadorAnimacion = 0;
    if (Sprite) Sprite->FrameY = Sprite->FrameY == 0 ? 1 : 0;
  }
}

void THeroe::MostrarLlave() {
  if (Sprite) {
    Sprite->FrameY = 3;
    Sprite->FrameX = Direccion == 1 ? 2 : 3;
  }
  // The pose holds for more than 1000 ms of Ticks, then she stands facing as before.
  if (Ticks() - InicioLlave > 1000) {
    Estado = HeroeEnSuelo;
    if (Sprite) {
      Sprite->FrameY = Direccion == 1 ? 0 : 1;
      Sprite->FrameX = 0;
    }
  }
}

void THeroe::EntrarPuerta() {
  Estado = HeroeEnPuerta;
  VelocidadVertical = 3.0;
  AmigoVelocidad = 2.0;
  YGuardada = Y;
  AmigoYBase = Y;
  Saltitos = 0;
  if (Sprite) {
    Sprite->FrameX = 0;
    Sprite->FrameY = 1;
  }
  InicioPuerta = Ticks();
  // Shield and freeze end so that neither acts during the door sequence.
  Escudo = EscudoAcabando = Congelacion = false;
}

void THeroe::AnimarPuerta() {
  // Steps are timed in ms since the door opened. Each 50 ms window may fire on more than one
  // frame.
  const std::uint32_t t = Ticks() - InicioPuerta;
  if (t > 300 && t < 350) {
    LanzarEstrellas(PuertaX - 40, PuertaFila * 40 - 20);
    Efecto(kEfectoEstrellas);
    if (Sonido && Sonido->Activo) Sonido->FundirMusica(1000);
  }
  if (t > 600 && t < 650) {
    LanzarEstrellas(PuertaX, PuertaFila * 40 - 80);
    Efecto(kEfectoEstrellas);
  }
  const int s = PantallaHeroina, c = PuertaColumna, r = PuertaFila;
  // The touched cell is the bottom-right of a 2×2 door, so column and row must be at least 2. The
  // top-left tile check makes the swap and the lock sound happen once.
  if (t > 1000 && s >= 1 && s <= NumPantallas && c >= 2 && c <= 16 && r >= 2 && r <= 12 &&
      Rejilla[s].CapaObjetos[c - 1][r - 1] != kObjetoPuertaAbiertaArribaIzquierda) {
    Efecto(kEfectoCerradura);
    Rejilla[s].CapaObjetos[c - 1][r - 1] = kObjetoPuertaAbiertaArribaIzquierda;
    Rejilla[s].CapaObjetos[c][r - 1] = kObjetoPuertaAbiertaArribaDerecha;
    Rejilla[s].CapaObjetos[c - 1][r] = kObjetoPuertaAbiertaAbajoIzquierda;
    Rejilla[s].CapaObjetos[c][r] = kObjetoPuertaAbiertaAbajoDerecha;
  }
  if (t > 2000 && SpriteTobolinoesMini) SpriteTobolinoesMini->Visible = true;
  if (t > 2000 && t < 2050 && Sonido && Sonido->Activo && !Sonido->Musicas[kMusicaEscena]) {
    Sonido->CargarMusica(kMusicaEscena, RutaEjecutable + "msc\\puerta.dat");
    Sonido->TocarMusica(kMusicaEscena);
    Efecto(kEfectoAmigos);
  }
  // After 3 s she hops in place. Starting at 3 and losing 0.2 per frame, each hop lasts about 30
  // frames, and the fifth landing ends the level.
  if (t < 3000) return;

  if (Sprite) Sprite->FrameY = 3;
  Y -= VelocidadVertical;
  if (VelocidadVertical > -3) VelocidadVertical -= 0.2;
  if (Y >= YGuardada) {
    Y = YGuardada;
    VelocidadVertical = 3.0;
    Saltitos += 1;
    if (Sprite) Sprite->FrameX = Sprite->FrameX == 3 ? 2 : 3;
    if (Saltitos == 5) {
      Avisos.PuertaCruzada = true;
      return;
    }
  }
  // The friend hops at its own pace, starting at 2 and losing 0.1 per frame, and switches picture
  // on each landing.
  if (TSprite* amigo = SpriteTobolinoesMini) {
    amigo->YReal -= AmigoVelocidad;
    if (AmigoVelocidad > -2) AmigoVelocidad -= 0.1;
    if (amigo->YReal >= AmigoYBase) {
      amigo->YReal = AmigoYBase;
      AmigoVelocidad = 2.0;
      amigo->FrameX = amigo->FrameX == 0 ? 1 : 0;
    }
  }
}
