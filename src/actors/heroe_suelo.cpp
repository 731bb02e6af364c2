// The heroine against the ground: gravity and landing, deadly tiles, platforms, springs and
// the start markers.
#include <cmath>
#include <cstdlib>

#include "actors/heroe.h"
#include "actors/plataformas.h"
#include "catalogo/codigos.h"
#include "catalogo/numeros.h"
#include "catalogo/ranuras.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "nivel/configuracion.h"
#include "nivel/rejilla.h"
#include "nivel/visita.h"

namespace {
bool EnRejilla(const TCelda& c) {
  return c.Columna >= 1 && c.Columna <= 16 && c.Fila >= 1 && c.Fila <= 12 && c.Pantalla >= 1 &&
         c.Pantalla <= NumPantallas;
}

constexpr int kPiesX[3] = {14, 30, 50};  // foot probes, pixels from her left edge
}  // namespace

void THeroe::AplicarGravedad() {
  if (Estado == HeroeSubiendo) return;
  // Feet below 490 mean she has fallen off the picture.
  if (Y + 60 > 490) {
    Morir();
    return;
  }
  bool apoyada = false;
  int codigoSuelo = 0, filaPies = 0;
  // The three foot probes sit at her feet line, Y+60. Any floor or solid tile holds her, and the
  // last such probe sets the landing tile and row. A deadly tile under any probe kills her even if
  // another probe holds her.
  for (const int dx : kPiesX) {
    const TCelda c = CeldaEn(Redondear(X) + dx, Redondear(Y) + 60);
    if (c.Columna < 1 || c.Columna > 16 || c.Fila < 1 || c.Fila > 12) continue;
    const int codigo = PiezaEn(Redondear(X) + dx, Redondear(Y) + 60);
    if (EsPiezaSuelo(codigo) || EsPiezaSolida(codigo)) {
      apoyada = true;
      codigoSuelo = codigo;
      filaPies = c.Fila;
    }
    if (EsPiezaMortal(codigo)) {
      Morir();
      return;
    }
  }
  // Fall speed starts at 2 and gains 3 per frame while it is at most 8, so it runs 2, 5, 8, 11 and
  // then stays at 11.
  if (Estado != HeroeCayendo) VelocidadVertical = 2.0;

  if (!apoyada) {
    if (Estado != HeroeCayendo) ContadorCaida = 0;
    Estado = HeroeCayendo;
    Y += VelocidadVertical;
    ++ContadorCaida;
    if (VelocidadVertical <= 8.0) VelocidadVertical += 3.0;
    // A wall at either side while falling pushes her two steps away from it.
    if (PiezaSolidaEn(Redondear(X) + 14, Redondear(Y) + 30)) PasoDerecha(), PasoDerecha();
    if (PiezaSolidaEn(Redondear(X) + 53, Redondear(Y) + 30)) PasoIzquierda(), PasoIzquierda();
    PosturaAire();
    return;
  }
  if (Estado == HeroeCayendo) {
    if (Sprite) {
      Sprite->FrameX = 0;
      Sprite->FrameY = Direccion == 1 ? 0 : 1;
    }
    // A landing after 12 or more frames of falling raises dust.
    if (ContadorCaida >= 12) IniciarHumo();
    SonidoAterrizaje(codigoSuelo);
  }
  if (Estado != HeroeAgachada) Estado = HeroeEnSuelo;
  // Her feet stand 10 pixels inside the ground cell; none of that near the bottom edge.
  if (Y + 60 < 450) Y = (filaPies - 2) * 40 - 10;
}

void THeroe::SonidoAterrizaje(int codigo) const {
  int efecto = 0;
  // Phases outside 1..30 play no landing sound.
  if (FaseActual >= 1 && FaseActual <= 5)
    efecto = codigo == 16 ? kEfectoSueloSolido : kEfectoSueloHierba;
  else if (FaseActual >= 6 && FaseActual <= 10)
    efecto = codigo == 16 ? kEfectoSueloSolido : kEfectoSueloArena;
  else if (FaseActual >= 11 && FaseActual <= 15)
    efecto = kEfectoSueloSolido;
  else if (FaseActual >= 16 && FaseActual <= 20)
    efecto = codigo == 23 ? kEfectoSueloSolido : kEfectoSueloHierba;
  else if (FaseActual >= 21 && FaseActual <= 30)
    efecto = kEfectoSueloSolido;
  if (efecto && Sonido) Sonido->TocarEfecto(efecto);
}

// Compares her draw x, in screen terms, with the platform's XPantalla. Her feet must be 0–30
// pixels below the platform top. The first platform that matches wins and sets Plataforma.
bool THeroe::SobrePlataformas() {
  Plataforma = 0;
  if (Estado == HeroeSubiendo) return false;
  const int xDibujo = XDibujo();
  const int pies = Redondear(Y) + 60;
  for (int i = 1; i <= NumPlataformas; ++i) {
    const TPlataforma* p = Plataformas[i];
    if (!p || !p->Activa || p->Pantalla != PantallaHeroina) continue;
    if (pies < p->YEntera || pies > p->YEntera + 30) continue;
    bool encima = false;
    for (const int dx : kPiesX)
      encima = encima || (xDibujo + dx >= p->XPantalla && xDibujo + dx <= p->XPantalla + p->Ancho);
    if (!encima) continue;
    if (Estado == HeroeCayendo) {
      if (Sprite) {
        Sprite->FrameX = 0;
        Sprite->FrameY = Direccion == 1 ? 0 : 1;
      }
      if (ContadorCaida >= 12) {
        IniciarHumo();
        if (Sonido) Sonido->TocarEfecto(kEfectoSueloSolido);
      }
    }
    if (Estado != HeroeAgachada) Estado = HeroeEnSuelo;
    // Puts her feet 3 pixels below the platform top.
    if (Y + 60 < 450) Y = p->YEntera - 57;
    Plataforma = p->Indice;
    return true;
  }
  return false;
}

// Stops at the first probe that finds a spring. XEntera and YEntera are left holding the probe
// point until the end of ActualizarFrame.
void THeroe::ComprobarMuelles() {
  if (Estado == HeroeSubiendo) return;
  for (const int dx : kPiesX) {
    XEntera = Redondear(X) + dx;
    YEntera = Redondear(Y) + 60;
    const TCelda c = CeldaEn(XEntera, YEntera);
    if (EnRejilla(c) && Rejilla[c.Pantalla].CapaObjetos[c.Columna][c.Fila] == kObjetoMuelle) {
      ActivarMuelle(c.Columna, c.Fila, c.Pantalla);
      return;
    }
  }
}

// A spring launches at 10, against 7.5 for a jump, after a 10-pixel drop. The pressed tile comes
// back in Subir 10 frames later.
void THeroe::ActivarMuelle(int columna, int fila, int pantalla) {
  MuelleColumna = columna;
  MuelleFila = fila;
  MuellePantalla = pantalla;
  Rejilla[pantalla].CapaObjetos[columna][fila] = kObjetoMuellePulsado;
  Y += 10.0;
  VelocidadVertical = 10.0;
  Estado = HeroeSubiendo;
  if (Sprite) Sprite->FrameX = 0;
  IniciarHumo();
  if (Sonido) Sonido->TocarEfecto(kEfectoMuelle);
  ContadorMuelle = 0;
  MuellePulsado = true;
}

// Scans her current screen row by row. Each marker places her and sets her facing, so with a
// single marker that marker decides. With two or more, the position moves to the first marker
// whose row is nearest FilaMuerte, while the facing stays that of the last marker scanned. E.g.
// marker rows 3 and 9 with FilaMuerte 8 choose row 9.
void THeroe::ColocarEnInicio() {
  const int s = PantallaHeroina;
  if (s < 1 || s > NumPantallas) return;
  struct TMarca {
    int Columna, Fila;
  };
  TMarca marcas[10];
  int num = 0;
  auto situar = [&](int c, int r) {
    // She is placed 20 pixels left of the marker cell's left edge and 10 pixels above its top.
    X = (s - 1) * 640 + (c - 1) * 40 - 20;
    Y = (r - 1) * 40 - 10;
    XEntera = Redondear(X);
    YEntera = Redondear(Y);
    if (Sprite) {
      Sprite->X = XEntera;
      Sprite->Y = YEntera;
    }
  };
  for (int r = 1; r <= 12; ++r)
    for (int c = 1; c <= 16; ++c) {
      const int codigo = Rejilla[s].CapaObjetos[c][r];
      if (!EsMarcaInicio(codigo)) continue;
      situar(c, r);
      if (Sprite) Sprite->FrameX = 0;
      Direccion = codigo == kObjetoInicioDerecha ? 1 : 0;
      if (Sprite) Sprite->FrameY = codigo == kObjetoInicioDerecha ? 0 : 1;
      if (num < 10) marcas[num++] = {c, r};  // more markers than that are ignored
    }
  if (num < 2) return;
  int mejor = 100;
  for (int i = 0; i < num; ++i) {
    const int d = std::abs(marcas[i].Fila - FilaMuerte);
    if (d < mejor) {
      mejor = d;
      situar(marcas[i].Columna, marcas[i].Fila);
    }
  }
}
