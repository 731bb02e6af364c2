/*
 * Sets up and tears down the game's shared state. IniciarJuego allocates the heroine, zeroes the
 * level, curtain and list counters, seeds the random generator, loads progress and records, and
 * enters the logo screen. FinalizarJuego frees the actors, and LiberarGraficos frees every
 * screen's sprites.
 */
#include "app/juego.h"

#include <ctime>

#include "actors/enemigos.h"
#include "actors/heroe.h"
#include "actors/plataformas.h"
#include "app/logotipo.h"
#include "app/opciones.h"
#include "app/pantallas.h"
#include "catalogo/ranuras.h"
#include "engine/azar.h"
#include "engine/plataforma.h"
#include "engine/raton.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "engine/video.h"
#include "nivel/configuracion.h"
#include "nivel/mundos.h"
#include "nivel/nodosmapa.h"
#include "nivel/plusmarcas.h"
#include "nivel/preferencias.h"
#include "nivel/rejilla.h"
#include "play/fase.h"
#include "play/sesion.h"
#include "screens/botones.h"
#include "screens/final.h"
#include "screens/gameover.h"
#include "screens/intro.h"
#include "screens/mapa.h"
#include "screens/presentacion.h"

void IniciarJuego(bool musicaDespues) {
  Heroe = new THeroe();
  FaseCargada = 1;
  Cerrando = Abriendo = false;
  FasesSuperadas = 0;
  // -640 leaves the curtain panel fully off the left edge, so the logo shows without an opening
  // curtain.
  PosTelon = -640.0;
  NumPantallas = 0;
  NumEnemigos = 0;
  // Only the counters are zeroed here; nothing is freed.
  NumPlataformas = 0;
  // The simulator's virtual clock gives the same seed on every run.
  SembrarAzar(RelojVirtual() ? Ticks() : static_cast<std::uint32_t>(std::time(nullptr)) ^ Ticks());
  // Drawn right after seeding, so it repeats whenever the seed does.
  AmigoSiguiente = Azar(6);
  IniciarNodosMapa();
  LeerProgreso();
  LeerPlusmarcas();
  IniciarLogo();
  ZoomIzquierdo = ZoomDerecho = ZoomJugar = kZoomMinimo;
  IniciarSesion();  // also clears the title's two code flags
  IniciarEnemigos();
  if (!musicaDespues) EmpezarMusicaTitulo();
  if (Raton) Raton->Situar(320, 200);
  if (Sonido) Sonido->AplicarVolumenes(Volumen, Preferencias.VolumenSonidos);
}

void EmpezarMusicaTitulo() {
  if (!Sonido) return;
  Sonido->CargarMusica(kMusicaPrincipal, RutaEjecutable + "msc\\presentacion.dat");
  Sonido->TocarMusica(kMusicaPrincipal);
}

void FinalizarJuego() {
  LiberarEnemigos();
  LiberarPlataformas();
  Liberar(Heroe);
}

void LiberarGraficos() {
  Liberar(Logotipo);
  LiberarGameOver();
  LiberarIntro();
  LiberarFinal();
  LiberarPresentacion();
  LiberarOpciones();
  LiberarMapa();
  LiberarGraficosJuego();
  // Every world from 1 to kNumMundos is freed, whichever of them were loaded.
  for (int mundo = 1; mundo <= kNumMundos; ++mundo) LiberarMundo(mundo);
  Liberar(Cursor);
}
