/*
 * Runs the title screen: the background, the exit and options corner buttons, the Play button, the
 * cursor and a typed six-digit code. ActualizarPresentacion reads the keys: confirm goes to the
 * map, Tab to the options and Escape quits; digits feed the code. Mouse clicks are taken during
 * DibujarPresentacion through Clicks. Each choice sets Destino and closes the curtain, with a fade
 * except toward the options.
 */
#include "screens/presentacion.h"

#include <cmath>

#include "catalogo/destinos.h"
#include "catalogo/numeros.h"
#include "catalogo/ranuras.h"
#include "engine/archivos.h"
#include "engine/plataforma.h"
#include "engine/raton.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "engine/teclado.h"
#include "engine/video.h"
#include "nivel/controles.h"
#include "nivel/telon.h"
#include "play/sesion.h"
#include "screens/botones.h"

TSprite* Presentacion = nullptr;
std::string ClaveTecleada;
std::string UltimaTecla;

namespace {
constexpr std::uint32_t kEsperaClick = 100;  // ms between accepted clicks

bool RatonEnSalir() {
  return RatonDentro(5, 406, 92, 477);
}
bool RatonEnOpciones() {
  return RatonDentro(548, 406, 631, 477);
}

// A corner button of the "Botones" sheet; `derecha` grows it from the bottom-right corner.
void DibujarBotonEsquina(double& zoom, bool dentro, bool derecha, int textura) {
  double s = zoom;
  if (!SpriteBotones || !PasoZoom(zoom, dentro, s)) return;
  SpriteBotones->X = derecha ? 634 - Redondear(88 * s) : 4;
  SpriteBotones->Y = 477 - Redondear(73 * s);
  SpriteBotones->EscalaX = SpriteBotones->EscalaY = zoom;
  SpriteBotones->TexturaElegida = textura;
  SpriteBotones->Dibujar();
}

void Pedir(int destino, bool fundido) {
  Destino = destino;
  CerrarTelon(fundido);
}

// Clicks wait for the curtain and for 100 ms since the last accepted click. Each button is tested
// on its own.
void Clicks() {
  if (Cerrando || Abriendo || !Raton || !Raton->BotonIzquierdo) return;
  if (!EsperaClickCumplida(kEsperaClick)) return;
  if (RatonEnSalir()) {
    TicksClick = Ticks();
    SonidoClick();
    Pedir(kDestinoSalir, true);
  }
  if (RatonEnOpciones()) {
    TicksClick = Ticks();
    SonidoClick();
    Pedir(kDestinoOpciones, false);
  }
  if (RatonEnJugar()) {
    TicksClick = Ticks();
    SonidoClick();
    Pedir(kDestinoMapa, true);
  }
}

// Both codes open every level, and only the second adds infinite lives. Clearing the typed digits
// makes a new code start from nothing.
void AceptarClave(bool vidasInfinitas) {
  TodasLasFases = true;
  if (Sonido) Sonido->TocarEfecto(kEfectoVidaExtra);
  if (vidasInfinitas) VidasInfinitas = true;
  ClaveTecleada.clear();
}
}  // namespace

void IniciarPresentacion() {
  PantallaActual = kPantallaTitulo;
  ZoomIzquierdo = ZoomDerecho = ZoomJugar = kZoomMinimo;
  CargarPresentacion();
  AbrirTelon();
  // Each visit to the title starts with no digits typed.
  ClaveTecleada.clear();
}

void CargarPresentacion() {
  auto archivo = AbrirArchivo("gfcs\\presentacion.gfcs");
  Presentacion = new TSprite("Presentacion", false, 640, 480, 0, 0);
  Cursor = new TSprite("Cursor", false, 48, 48, 0, 0);
  SpritePlay = new TSprite("Play", false, 245, 74, 0, 0);
  SpriteBotones = new TSprite("Botones", true, 264, 73, 88, 73);
  CargarImagen(*archivo, "presentacion.png", Presentacion, false, 0, 0);
  CargarImagen(*archivo, "cursor.png", Cursor, false, 0, 0);
  CargarImagen(*archivo, "btnplay.png", SpritePlay, false, 0, 0);
  CargarImagen(*archivo, "botones_on.png", SpriteBotones, true, 88, 73);
  PrepararCursor();
  Presentacion->Transparente = false;
  DividirFondo(*Presentacion);
  SpritePlay->AgregarTextura(0, 0, 256, 128, 0, 0, 256, 128);
  SpritePlay->LiberarImagen();
  SpriteBotones->AgregarTextura(0, 0, 128, 128, 0, 0, 88, 73);   // exit
  SpriteBotones->AgregarTextura(88, 0, 128, 128, 0, 0, 88, 73);  // options
  SpriteBotones->LiberarImagen();
}

void CargarSonidosPresentacion() {
  if (!Sonido || !Sonido->Activo) return;
  auto archivo = AbrirArchivo("msc\\sonidospresen.dat");
  CargarEfecto(*archivo, "click.wav", kEfectoClick);
  CargarEfecto(*archivo, "vidaextra.wav", kEfectoVidaExtra);
}

void TocarMusicaPresentacion() {
  if (!Sonido) return;
  Sonido->CargarMusica(kMusicaPrincipal, RutaEjecutable + "msc\\presentacion.dat");
  Sonido->TocarMusica(kMusicaPrincipal);
}

void LiberarPresentacion() {
  Liberar(Presentacion);
  Liberar(Cursor);
  Liberar(SpritePlay);
  Liberar(SpriteBotones);
}

void ActualizarPresentacion() {
  const bool jugar = ConfirmarPulsado();
  if (jugar) {
    Pedir(kDestinoMapa, true);
    return;
  }
  if (Teclado->Tabulador) {
    Pedir(kDestinoOpciones, false);  // the title music goes on into the options
    return;
  }
  LeerClave();
  // Escape is reached only when neither confirm nor Tab was pressed, and after LeerClave has run.
  if (Teclado->Escape) {
    TicksClick = Ticks();
    SonidoClick();
    Pedir(kDestinoSalir, true);
  }
}

// Of the digits held, the highest one counts. A digit is appended only when the held digit
// changes. Releasing a key changes UltimaTecla to empty and appends nothing, so typing 1, 1 adds
// two ones. Only the last six digits are kept.
void LeerClave() {
  std::string d;
  for (int k = 0; k <= 9; ++k)
    if (Teclado->Digito[k]) d = std::string(1, static_cast<char>('0' + k));
  if (d != UltimaTecla) {
    UltimaTecla = d;
    ClaveTecleada += d;
    if (ClaveTecleada.size() > 6) ClaveTecleada.erase(0, 1);
  }
  // The codes are compared only once six digits are held in the buffer.
  if (ClaveTecleada.size() != 6) return;
  if (ClaveTecleada == kClaveTodasLasFases) AceptarClave(false);
  if (ClaveTecleada == kClaveVidasInfinitas) AceptarClave(true);
}

void DibujarPresentacion() {
  if (Presentacion) Presentacion->Dibujar();
  DibujarBotonEsquina(ZoomIzquierdo, RatonEnSalir(), false, 1);
  DibujarBotonEsquina(ZoomDerecho, RatonEnOpciones(), true, 2);
  DibujarBotonJugar();
  // Clicks are handled here in the drawing pass, after the buttons are drawn.
  Clicks();
  DibujarCursor();
}
