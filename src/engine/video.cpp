#include "engine/video.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>

#include <algorithm>

#include "engine/archivos.h"
#include "engine/encuadre.h"
#include "engine/grabadora.h"
#include "engine/graficos.h"
#include "engine/interpolacion.h"
#include "engine/plataforma.h"

bool Jugar = false;
std::string RutaEjecutable;
bool Salir = false;
bool SalirConError = false;
bool PantallaCompleta = false;

namespace {
std::string tituloVentana = "Tobolino";
SDL_Window* ventana = nullptr;
SDL_GLContext contexto = nullptr;
// The picture's place inside the window's drawable area, in pixels from the top-left.
TEncuadre vista;
TSuperficie superficie;
bool escalaEntera = false;
bool escalado = false;  // this frame is drawn off screen, to be scaled when shown

// The frame is drawn at 640 x 480 into an off-screen target and put on the window in one scaled
// copy: scaling each texture on its own would show their edges as seams.
struct TMarco {
  PFNGLGENFRAMEBUFFERSPROC GenFramebuffers = nullptr;
  PFNGLDELETEFRAMEBUFFERSPROC DeleteFramebuffers = nullptr;
  PFNGLBINDFRAMEBUFFERPROC BindFramebuffer = nullptr;
  PFNGLGENRENDERBUFFERSPROC GenRenderbuffers = nullptr;
  PFNGLDELETERENDERBUFFERSPROC DeleteRenderbuffers = nullptr;
  PFNGLBINDRENDERBUFFERPROC BindRenderbuffer = nullptr;
  PFNGLRENDERBUFFERSTORAGEPROC RenderbufferStorage = nullptr;
  PFNGLFRAMEBUFFERRENDERBUFFERPROC FramebufferRenderbuffer = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC CheckFramebufferStatus = nullptr;
  PFNGLBLITFRAMEBUFFERPROC BlitFramebuffer = nullptr;
  GLuint Id = 0, Color = 0, Profundidad = 0;
} marco;

template <typename F>
bool Cargar(F& f, const char* nombre) {
  f = reinterpret_cast<F>(SDL_GL_GetProcAddress(nombre));
  return f != nullptr;
}

void BorrarMarco() {
  if (marco.Id) marco.DeleteFramebuffers(1, &marco.Id);
  if (marco.Color) marco.DeleteRenderbuffers(1, &marco.Color);
  if (marco.Profundidad) marco.DeleteRenderbuffers(1, &marco.Profundidad);
  marco.Id = marco.Color = marco.Profundidad = 0;
}

// Without framebuffer objects the frame is drawn straight into the scaled viewport.
void CrearMarco() {
  TMarco& m = marco;
  const bool hay = Cargar(m.GenFramebuffers, "glGenFramebuffers") &&
                   Cargar(m.DeleteFramebuffers, "glDeleteFramebuffers") &&
                   Cargar(m.BindFramebuffer, "glBindFramebuffer") &&
                   Cargar(m.GenRenderbuffers, "glGenRenderbuffers") &&
                   Cargar(m.DeleteRenderbuffers, "glDeleteRenderbuffers") &&
                   Cargar(m.BindRenderbuffer, "glBindRenderbuffer") &&
                   Cargar(m.RenderbufferStorage, "glRenderbufferStorage") &&
                   Cargar(m.FramebufferRenderbuffer, "glFramebufferRenderbuffer") &&
                   Cargar(m.CheckFramebufferStatus, "glCheckFramebufferStatus") &&
                   Cargar(m.BlitFramebuffer, "glBlitFramebuffer");
  if (!hay) return;
  m.GenRenderbuffers(1, &m.Color);
  m.BindRenderbuffer(GL_RENDERBUFFER, m.Color);
  m.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kAnchoPantalla, kAltoPantalla);
  m.GenRenderbuffers(1, &m.Profundidad);
  m.BindRenderbuffer(GL_RENDERBUFFER, m.Profundidad);
  m.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kAnchoPantalla, kAltoPantalla);
  m.BindRenderbuffer(GL_RENDERBUFFER, 0);
  m.GenFramebuffers(1, &m.Id);
  m.BindFramebuffer(GL_FRAMEBUFFER, m.Id);
  m.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m.Color);
  m.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m.Profundidad);
  const bool completo = m.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  m.BindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!completo) BorrarMarco();
}

// The X window behind the SDL window, when SDL runs on X11.
bool VentanaX(Display*& pantalla, Window& x) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!ventana || !SDL_GetWindowWMInfo(ventana, &info) || info.subsystem != SDL_SYSWM_X11)
    return false;
  pantalla = info.info.x11.display;
  x = info.info.x11.window;
  return true;
}

// The sizes the window really has. SDL reports the size it asked for, which a missing or slow
// window manager may not have granted; X11 knows better, and has no scaling of its own.
void TamanoVentana(TSuperficie& t) {
  SDL_GetWindowSize(ventana, &t.AnchoVentana, &t.AltoVentana);
  SDL_GL_GetDrawableSize(ventana, &t.AnchoDibujable, &t.AltoDibujable);
  Display* pantalla = nullptr;
  Window x = 0, raiz = 0;
  int px = 0, py = 0;
  unsigned ancho = 0, alto = 0, borde = 0, bits = 0;
  if (VentanaX(pantalla, x) &&
      XGetGeometry(pantalla, x, &raiz, &px, &py, &ancho, &alto, &borde, &bits)) {
    t.AnchoVentana = t.AnchoDibujable = static_cast<int>(ancho);
    t.AltoVentana = t.AltoDibujable = static_cast<int>(alto);
  }
}

void CalcularVista() {
  TSuperficie t;
  if (ventana) TamanoVentana(t);
  if (t.AnchoDibujable <= 0 || t.AltoDibujable <= 0 || t.AnchoVentana <= 0 || t.AltoVentana <= 0)
    t = TSuperficie{};
  superficie = t;
  vista = CalcularEncuadre(t.AnchoDibujable, t.AltoDibujable, escalaEntera);
}

// The display under the pointer: the launcher was there, so the game opens there too.
int PantallaDelPuntero() {
  int x = 0, y = 0;
  SDL_GetGlobalMouseState(&x, &y);
  const SDL_Point p{x, y};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayBounds(i, &r) == 0 && SDL_PointInRect(&p, &r)) return i;
  }
  return 0;
}

// Full screen is asked of the window manager; without one that follows the desktop conventions
// nobody resizes the window, so it covers its display by itself.
void CubrirPantalla() {
  Display* pantalla = nullptr;
  Window x = 0;
  if (!VentanaX(pantalla, x)) return;
  const Atom soporte = XInternAtom(pantalla, "_NET_SUPPORTING_WM_CHECK", True);
  Atom tipo = 0;
  int formato = 0;
  unsigned long n = 0, resto = 0;
  unsigned char* datos = nullptr;
  const bool conGestor =
      soporte != None &&
      XGetWindowProperty(pantalla, DefaultRootWindow(pantalla), soporte, 0, 1, False,
                         AnyPropertyType, &tipo, &formato, &n, &resto, &datos) == Success &&
      n > 0;
  if (datos) XFree(datos);
  if (conGestor) return;
  SDL_Rect r;
  if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(ventana)), &r) != 0) return;
  XMoveResizeWindow(pantalla, x, r.x, r.y, static_cast<unsigned>(r.w), static_cast<unsigned>(r.h));
  XRaiseWindow(pantalla, x);
  XSync(pantalla, False);
}

bool CrearVentana(int ancho, int alto, int bitsProfundidad) {
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bitsProfundidad);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 banderas = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (PantallaCompleta) banderas |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const int centro = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(PantallaDelPuntero()));
  ventana = SDL_CreateWindow(tituloVentana.c_str(), centro, centro, ancho, alto, banderas);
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
  // The window's class names the game, whatever the executable was renamed to.
  setenv("SDL_VIDEO_X11_WMCLASS", "tobolino", 0);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0) {
    MostrarMensaje("Error al inicializar la librería SDL.");
    SDL_Quit();
    Salir = SalirConError = true;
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
    Salir = SalirConError = true;
    return;
  }
  SDL_SetWindowMinimumSize(ventana, kAnchoPantalla / 4, kAltoPantalla / 4);
  if (PantallaCompleta) CubrirPantalla();
  SDL_GL_SetSwapInterval(1);
  CrearMarco();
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
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, ancho, 0, alto, -100, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

namespace {
// The frame's target: off screen when it is to be scaled, else the window's picture area.
void PrepararDestino() {
  if (!ventana) return;
  CalcularVista();
  // At its own size the picture goes straight to the window: there is nothing to scale.
  escalado = marco.Id && (vista.Ancho != kAnchoPantalla || vista.Alto != kAltoPantalla);
  if (escalado) {
    marco.BindFramebuffer(GL_FRAMEBUFFER, marco.Id);
    glViewport(0, 0, kAnchoPantalla, kAltoPantalla);
  } else {
    if (marco.Id) marco.BindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(vista.X, superficie.AltoDibujable - vista.Y - vista.Alto, vista.Ancho, vista.Alto);
  }
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void Volcar() {
  if (!ventana) return;
  if (escalado) {
    marco.BindFramebuffer(GL_READ_FRAMEBUFFER, marco.Id);
    marco.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const int anchoD = superficie.AnchoDibujable, altoD = superficie.AltoDibujable;
    glViewport(0, 0, anchoD, altoD);
    if (vista.Ancho != anchoD || vista.Alto != altoD) glClear(GL_COLOR_BUFFER_BIT);
    // Whole multiples keep every pixel square and sharp; other sizes are smoothed evenly.
    const bool entero = vista.Ancho % kAnchoPantalla == 0 && vista.Alto % kAltoPantalla == 0;
    const int y0 = altoD - vista.Y - vista.Alto;
    marco.BlitFramebuffer(0, 0, kAnchoPantalla, kAltoPantalla, vista.X, y0, vista.X + vista.Ancho,
                          y0 + vista.Alto, GL_COLOR_BUFFER_BIT, entero ? GL_NEAREST : GL_LINEAR);
    marco.BindFramebuffer(GL_FRAMEBUFFER, marco.Id);
  }
  SDL_GL_SwapWindow(ventana);
}
}  // namespace

void BorrarPantalla() {
  // With smooth motion the step's drawing is only kept: the target is set when it is shown.
  if (!Interpolador()) PrepararDestino();
  Graficos().Borrar();
}

void MostrarPantalla() {
  Graficos().Presentar();
  if (!Interpolador()) Volcar();
}

void MostrarInterpolado(float alfa) {
  TInterpolador* interpolador = Interpolador();
  if (!interpolador) return;
  PrepararDestino();
  if (interpolador->Reproducir(alfa)) Volcar();
}

void FinalizarSDL() {
  FijarGraficos(nullptr);
  if (contexto) BorrarMarco();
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
  if (completa) {
    CubrirPantalla();
  } else {
    // Back to a window on the display it was full screen on, not on the first one.
    const int centro = static_cast<int>(
        SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(0, SDL_GetWindowDisplayIndex(ventana))));
    SDL_SetWindowSize(ventana, kAnchoPantalla, kAltoPantalla);
    SDL_SetWindowPosition(ventana, centro, centro);
  }
  PantallaCompleta = completa;
  IniciarOpenGL(kAnchoPantalla, kAltoPantalla);
  return true;
}

void PonerIconoVentana(const std::string& archivo, const std::string& miembro, int ancho,
                       int alto) {
  if (!ventana) return;
  auto zip = AbrirArchivo(archivo);
  const TFlujoMemoria& png = ExtraerFichero(*zip, miembro);
  SDL_Surface* hoja =
      IMG_Load_RW(SDL_RWFromConstMem(png.Datos.data(), static_cast<int>(png.Datos.size())), 1);
  SDL_Surface* icono = SDL_CreateRGBSurfaceWithFormat(0, ancho, alto, 32, SDL_PIXELFORMAT_RGBA32);
  if (hoja && icono) {
    SDL_SetColorKey(hoja, SDL_TRUE, SDL_MapRGB(hoja->format, 255, 0, 255));
    SDL_SetSurfaceBlendMode(hoja, SDL_BLENDMODE_NONE);
    SDL_Rect celda{0, 0, ancho, alto};
    SDL_BlitSurface(hoja, &celda, icono, nullptr);
    SDL_SetWindowIcon(ventana, icono);
  }
  SDL_FreeSurface(icono);
  SDL_FreeSurface(hoja);
}

SDL_Window* VentanaJuego() {
  return ventana;
}

void VentanaAImagen(int wx, int wy, int& x, int& y) {
  PuntoAImagen(superficie, vista, wx, wy, x, y);
}

void ImagenAVentana(int x, int y, int& wx, int& wy) {
  ImagenAPunto(superficie, vista, x, y, wx, wy);
}

int FrecuenciaPantalla() {
  SDL_DisplayMode modo;
  const int pantalla = ventana ? std::max(0, SDL_GetWindowDisplayIndex(ventana)) : 0;
  if (!ventana || SDL_GetCurrentDisplayMode(pantalla, &modo) != 0 || modo.refresh_rate <= 0)
    return 60;
  return std::clamp(modo.refresh_rate, 24, 500);
}

void FijarEscalaEntera(bool entera) {
  escalaEntera = entera;
  CalcularVista();
}
