#include "tools/comprobador/partida.h"
#include "catalogo/codigos.h"
#include "catalogo/destinos.h"

#include "actors/heroe.h"
#include "actors/plataformas.h"
#include "app/guion.h"
#include "app/pantallas.h"
#include "app/simulacion.h"
#include "engine/graficos.h"
#include "engine/plataforma.h"
#include "engine/teclado.h"
#include "engine/temporizador.h"
#include "engine/video.h"
#include "nivel/rejilla.h"
#include "play/dibujo.h"
#include "play/enganches.h"
#include "play/sesion.h"
#include "tools/comprobador/reglas.h"

namespace {
// Frames allowed from the level choice to the heroine's first move: curtains, the intro's first
// update, the level load.
constexpr int kMaxFramesArranque = 400;

bool enganchesCambiados = false;
TEnganchesFase enganchesJuego{};
bool conEnemigos = true, conAyudas = true;

void CrearActores(int pantalla) {
  if (!conAyudas)
    for (auto& columna : Rejilla[pantalla].CapaObjetos)
      for (std::uint8_t& o : columna)
        if (o == kObjetoEscudo || o == kObjetoReloj) o = kObjetoVacio;
  if (conEnemigos)
    enganchesJuego.CrearActores(pantalla);
  else
    CrearPlataformas(pantalla);
}

bool Jugable() {
  return PantallaActual == kPantallaJuego && !Abriendo && !Cerrando;
}
}  // namespace

void EmpezarPartida(const std::string& carpeta, bool enemigos, bool ayudas) {
  IniciarSimulacion(carpeta);
  conEnemigos = enemigos;
  conAyudas = ayudas;
  if (!enemigos || !ayudas) {
    TEnganchesFase propios = EnganchesFase();
    propios.CrearActores = CrearActores;
    enganchesJuego = SustituirEnganchesFase(propios);
    enganchesCambiados = true;
  }
}

void TerminarPartida() {
  AplicarEntrada({});
  FinalizarSimulacion();
  if (enganchesCambiados) SustituirEnganchesFase(enganchesJuego);
  enganchesCambiados = false;
}

int LlegarAlNivel(int fase, std::vector<int>& espacio) {
  espacio.clear();
  PedirFase(fase);
  for (int frame = 1; frame <= kMaxFramesArranque && !Salir; ++frame) {
    // The intro is skipped as soon as it reads the keys; Space is let go at once so that the
    // level does not start with a jump.
    const bool saltarIntro = PantallaActual == kPantallaIntro && !Abriendo && !Cerrando;
    if (saltarIntro) espacio.push_back(frame);
    TEntradaFrame entrada;
    if (saltarIntro) entrada.Teclas = {"space"};
    AplicarEntrada(entrada);
    FrameSimulado();
    if (Jugable()) return frame;
  }
  return -1;
}

int Reaparecer(int pantalla, int fila, bool llave) {
  PantallaHeroina = pantalla;
  Heroe->FilaMuerte = fila;
  Heroe->TieneLlave = llave;
  Heroe->Llaves = llave ? 1 : 0;
  NumRecogidos = 0;
  Destino = kDestinoReintentar;  // as the end of her death tumble asks
  CerrarTelon(true);
  AplicarEntrada({});
  for (int frame = 1; frame <= kMaxFramesArranque && !Salir; ++frame) {
    FrameSimulado();
    if (Jugable()) return frame;
  }
  return -1;
}

void PasoBusqueda(unsigned accion) {
  // The real loop moves the clock to the frame's start before its update.
  AvanzarReloj(kPeriodoFrame);
  Teclado->Izquierda = accion & kIzquierda;
  Teclado->Derecha = accion & kDerecha;
  Teclado->Abajo = accion & kAgachar;
  Teclado->Espacio = accion & kSaltar;
  ActualizarJuego();
  SituarActores();
  Graficos().Borrar();
}

std::string NombresAccion(unsigned accion) {
  std::string s;
  auto poner = [&](const char* n) { s += (s.empty() ? "" : " ") + std::string(n); };
  if (accion & kSaltar) poner("space");
  if (accion & kAgachar) poner("down");
  if (accion & kIzquierda) poner("left");
  if (accion & kDerecha) poner("right");
  return s;
}

TRepeticion Reproducir(const TGuion& guion) {
  TRepeticion r;
  if (guion.Fase) PedirFase(guion.Fase);
  int metaJefe = -2;  // not known until the level is on
  for (int frame = 1; frame <= guion.Frames && !Salir; ++frame) {
    AplicarEntrada(guion.Entrada(frame));
    FrameSimulado();
    if (PantallaActual != kPantallaJuego) continue;
    if (metaJefe == -2) metaJefe = MetaDelJefe();
    if (!r.FrameLlave && Heroe->Estado == HeroeConLlave) r.FrameLlave = frame;
    // Her centre, as the search measures it.
    if (metaJefe >= 0 && Heroe->X + 32 >= metaJefe && Heroe->Estado != HeroeMuriendo) {
      r.FrameJefe = frame;
      break;
    }
    if (Heroe->Estado == HeroeMuriendo) {
      r.FrameMuerte = frame;
      break;
    }
    if (Heroe->Estado == HeroeEnPuerta) {
      r.FramePuerta = frame;
      break;
    }
  }
  return r;
}
