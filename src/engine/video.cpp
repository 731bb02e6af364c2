#include "engine/video.h"

#include <GL/gl.h>
#include <SDL.h>

#include <algorithm>

#include "engine/grabadora.h"
#include "engine/graficos.h"
#include "engine/plataforma.h"

bool Jugar = false;
std::string RutaEjecutable;
bool Salir = false;
bool PantallaCompleta = false;

namespace {
std::string tituloVentana = "Tobolino";
SDL_Window* ventana = nullptr;
SDL_GLContext contexto = nullptr;
// The picture's viewport inside the window, in window pixels.
int vistaX = 0, vistaY = 0, vistaAncho = kAnchoPantalla, vistaAlto = kAltoPantalla;

// Largest centred 4:3 area of the window: black bars around it in full screen.
void CalcularVista() {
  int w = kAnchoPantalla, h = kAltoPantalla;
  if (ventana) SDL_GL_GetDrawableSize(ventana, &w, &h);
  if (w <= 0 || h <= 0) w = kAnchoPantalla, h = kAltoPantalla;
  if (static_cast<long>(w) * kAltoPantalla > static_cast<long>(h) * kAnchoPantalla) {
    vistaAlto = h;
    vistaAncho = h * kAnchoPantalla / kAltoPantalla;
  } else {
    vistaAncho = w;
    vistaAlto = w * kAltoPantalla / kAnchoPantalla;
  }
  vistaX = (w - vistaAncho) / 2;
  vistaY = (h - vistaAlto) / 2;
}

bool CrearVentana(int ancho, int alto, int bitsProfundidad) {
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bitsProfundidad);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 banderas = SDL_WINDOW_OPENGL;
  if (PantallaCompleta) banderas |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  ventana = SDL_CreateWindow(tituloVentana.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             ancho, alto, banderas);
  if (!ventana) return false;
  contexto = SDL_GL_CreateContext(ventana);
  if (!contexto) {
    SDL_DestroyWindow(ventana);
    ventana = nullptr;
    return false;
  }
  return true;
}
}  // namespace

void IniciarSDL(const std::string& titulo) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0) {
    MostrarMensaje("Error al inicializar la librería SDL.");
    SDL_Quit();
    Salir = true;
    return;
  }
  tituloVentana = titulo;
  Salir = false;
  RutaEjecutable = CarpetaDatos();
}

void IniciarVideo(int ancho, int alto) {
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  bool ok = false;
  for (const int bits : {32, 24, 16}) {
    if ((ok = CrearVentana(ancho, alto, bits))) break;
  }
  if (!ok) {
    MostrarMensaje("Error al cambiar de modo de video.");
    SDL_Quit();
    Salir = true;
    return;
  }
  SDL_GL_SetSwapInterval(1);
  FijarGraficos(CrearGraficosOpenGL());
  IniciarOpenGL(ancho, alto);
}

void IniciarOpenGL(int ancho, int alto) {
  CalcularVista();
  if (!ventana) return;
  glShadeModel(GL_SMOOTH);
  glCullFace(GL_BACK);
  glEnable(GL_CULL_FACE);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClearDepth(1.0);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CW);
  glViewport(vistaX, vistaY, vistaAncho, vistaAlto);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, ancho, 0, alto, -100, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void BorrarPantalla() {
  Graficos().Borrar();
  if (ventana) {
    CalcularVista();  // the window may have changed size after a switch of mode
    glViewport(vistaX, vistaY, vistaAncho, vistaAlto);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }
}

void MostrarPantalla() {
  Graficos().Presentar();
  if (ventana) SDL_GL_SwapWindow(ventana);
}

void FinalizarSDL() {
  FijarGraficos(nullptr);
  if (contexto) SDL_GL_DeleteContext(contexto);
  if (ventana) SDL_DestroyWindow(ventana);
  contexto = nullptr;
  ventana = nullptr;
  SDL_Quit();
}

void IniciarVideoGrabado() {
  ventana = nullptr;
  CalcularVista();
  FijarGraficos(std::make_unique<TGrabadora>());
}

bool CambiarModoVideo(bool completa) {
  if (!ventana) {
    PantallaCompleta = completa;
    return true;
  }
  if (SDL_SetWindowFullscreen(ventana, completa ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    return false;
  if (!completa) {
    SDL_SetWindowSize(ventana, kAnchoPantalla, kAltoPantalla);
    SDL_SetWindowPosition(ventana, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  PantallaCompleta = completa;
  IniciarOpenGL(kAnchoPantalla, kAltoPantalla);
  return true;
}

SDL_Window* VentanaJuego() {
  return ventana;
}

void VentanaAImagen(int wx, int wy, int& x, int& y) {
  x = std::clamp((wx - vistaX) * kAnchoPantalla / std::max(1, vistaAncho), 0, kAnchoPantalla - 1);
  y = std::clamp((wy - vistaY) * kAltoPantalla / std::max(1, vistaAlto), 0, kAltoPantalla - 1);
}

void ImagenAVentana(int x, int y, int& wx, int& wy) {
  wx = vistaX + x * vistaAncho / kAnchoPantalla;
  wy = vistaY + y * vistaAlto / kAltoPantalla;
}
