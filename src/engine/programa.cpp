/*
 * Runs the program from the launcher to shutdown. When the launcher chooses to play, it starts
 * SDL, reads the settings, opens the video, sets the window icon, creates the devices, starts the
 * game and runs the frame loop until Salir is set. Each step after SDL starts is skipped once
 * Salir is set, and the teardown runs only when the game was started.
 */
#include "engine/programa.h"

#include <SDL.h>
#include <SDL_image.h>

#include "app/configuracion.h"
#include "app/juego.h"
#include "app/opciones.h"
#include "app/pantallas.h"
#include "engine/archivos.h"
#include "engine/joystick.h"
#include "engine/raton.h"
#include "engine/sonido.h"
#include "engine/teclado.h"
#include "engine/temporizador.h"
#include "engine/video.h"
#include "launcher/lanzador.h"

namespace {
// The window's icon: the heroine of the world map, her first frame.
void PonerIcono() {
  constexpr int kAnchoIcono = 33, kAltoIcono = 30;
  auto archivo = AbrirArchivo("gfcs\\mapa.gfcs");
  const TFlujoMemoria& png = ExtraerFichero(*archivo, "tobolino_mapa.png");
  SDL_Surface* hoja =
      IMG_Load_RW(SDL_RWFromConstMem(png.Datos.data(), static_cast<int>(png.Datos.size())), 1);
  SDL_Surface* icono =
      SDL_CreateRGBSurfaceWithFormat(0, kAnchoIcono, kAltoIcono, 32, SDL_PIXELFORMAT_RGBA32);
  if (hoja && icono) {
    // Magenta pixels are keyed out and skipped by the blit, so they stay clear on the zeroed RGBA
    // icon; with blending off, every other pixel is copied as it is.
    SDL_SetColorKey(hoja, SDL_TRUE, SDL_MapRGB(hoja->format, 255, 0, 255));
    SDL_SetSurfaceBlendMode(hoja, SDL_BLENDMODE_NONE);
    SDL_Rect celda{0, 0, kAnchoIcono, kAltoIcono};
    SDL_BlitSurface(hoja, &celda, icono, nullptr);
    PonerIconoVentana(icono);
  }
  // SDL_FreeSurface accepts null, so a failure of either surface still frees the other.
  SDL_FreeSurface(icono);
  SDL_FreeSurface(hoja);
}
}  // namespace

void CrearDispositivos() {
  Teclado = new TTeclado();
  Temporizador = new TTemporizador();
  Joystick = new TJoystick();
  Raton = new TRaton();
  Sonido = new TControlSonido();
}

void LiberarDispositivos() {
  delete Raton;
  Raton = nullptr;
  delete Joystick;
  Joystick = nullptr;
  delete Sonido;
  Sonido = nullptr;
  delete Temporizador;
  Temporizador = nullptr;
  delete Teclado;
  Teclado = nullptr;
}

void PasoFrame() {
  // Events are read first, so this frame's full-screen toggle and input are seen before the screen
  // updates and draws.
  Teclado->ProcesarEventos();
  if (Teclado->CambiarPantallaCompleta) {
    Teclado->CambiarPantallaCompleta = false;
    AlternarPantallaCompleta();
  }
  Joystick->Actualizar();
  Raton->Actualizar();
  ActualizarPantalla();
  BorrarPantalla();
  DibujarPantalla();
  MostrarPantalla();
}

long BucleFrames(const std::function<bool()>& seguir) {
  long frames = 0;
  // An empty seguir runs until Salir; a given one is asked before each turn and ends the loop when
  // it returns false.
  while (!Salir && (!seguir || seguir())) {
    Temporizador->Medir();
    // A step runs only when a frame is due, so the count is of frames played, not of loop turns.
    if (Temporizador->FrameListo()) {
      PasoFrame();
      Temporizador->Avanzar();
      ++frames;
    } else {
      Temporizador->Esperar();
    }
  }
  return frames;
}

int EjecutarPrograma() {
  Jugar = EjecutarLanzador();
  if (!Jugar) return 0;

  IniciarSDL("Tobolino");
  bool iniciado = false;
  if (!Salir) {
    LeerConfiguracion();  // full screen decides the first window
    IniciarVideo(640, 480);
    if (!Salir) PonerIcono();
  }
  if (!Salir) {
    CrearDispositivos();
    IniciarJuego();
    iniciado = true;
    BucleFrames();
  }
  if (iniciado) {
    LiberarGraficos();
    FinalizarJuego();
    LiberarDispositivos();
    FinalizarSDL();
    return 0;
  }
  // Salir was set before the game started, so nothing was created that needs freeing.
  return 1;
}
