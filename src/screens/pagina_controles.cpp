/*
 * Draws and runs the controls page over the options screen. It shows a table of actions with their
 * keys and pad buttons, three comfort settings, a reset button and a back button. A click on a key
 * or button cell sets the page waiting; while it waits, the next key or pad button is assigned to
 * that action, and clicks and Escape-to-close are not read. Text is rendered into sprites cached
 * by text, size and colour, and they are freed with the page. DibujarPaginaControles is the
 * per-frame entry: it reads input unless the curtain is moving, then draws. It may free the page
 * itself, leaving pagina null.
 */
#include "screens/pagina_controles.h"

#include <map>
#include <string>

#include "engine/archivos.h"
#include "engine/joystick.h"
#include "engine/plataforma.h"
#include "engine/raton.h"
#include "engine/rotulos.h"
#include "engine/sprite.h"
#include "engine/teclado.h"
#include "nivel/configuracion.h"
#include "nivel/controles.h"
#include "nivel/preferencias.h"
#include "nivel/telon.h"
#include "screens/botones.h"

namespace {
constexpr std::uint32_t kEsperaClick = 100;      // ms between accepted clicks, as on the options
constexpr std::uint32_t kAvisoReservada = 1500;  // ms the "reserved" note stays
constexpr std::uint32_t kColorTexto = 0xFFFFFF, kColorEtiqueta = 0x3B2A4A, kColorEspera = 0xFFD23A;

enum class TEspera { Nada, Tecla, Boton };

// A single instance lives from AbrirPaginaControles to CerrarPaginaControles, and a null pagina
// means the page is closed.
struct TPagina {
  TSprite* Fondo = nullptr;
  std::map<std::string, TSprite*> Rotulos;  // text and size -> sprite, made on first use
  TEspera Espera = TEspera::Nada;
  int Fila = 0;                 // the action waited for
  std::uint32_t Reservada = 0;  // tick of the last refused key, 0 when none
  bool EscapeAntes = true;      // Escape held in the previous frame (it may open held)
  bool Cerrar = false;          // closes once Escape is let go
};
TPagina* pagina = nullptr;

bool Espanol() {
  return Idioma == "E";
}

const char* Texto(const char* espanol, const char* ingles) {
  return Espanol() ? espanol : ingles;
}

// Draws `texto` with its left edge at x (or centred on x) and centred on y.
void Escribir(const std::string& texto, int tamano, std::uint32_t color, int x, int y,
              bool centrado = false, int anchoMaximo = 0) {
  if (texto.empty()) return;
  // The key joins text, size and colour with newlines, so the same words at sizes 14 and 15 get
  // separate sprites.
  const std::string clave = texto + '\n' + std::to_string(tamano) + '\n' + std::to_string(color);
  TSprite*& s = pagina->Rotulos[clave];
  if (!s) s = CrearRotulo(texto, tamano, color, color != kColorEtiqueta);
  // The size shrinks by 2 per retry until the text fits or the size reaches 10. A 14-point list
  // still too wide for 150 px tries 12, then draws at 10 whether it fits or not, and each tried
  // size stays cached.
  if (anchoMaximo > 0 && s->Ancho > anchoMaximo && tamano > 10) {
    Escribir(texto, tamano - 2, color, x, y, centrado, anchoMaximo);
    return;
  }
  s->X = centrado ? x - s->Ancho / 2 : x;
  s->Y = y - s->Alto / 2;
  s->Dibujar();
}

const char* NombreAccion(int a) {
  static const char* const espanol[kNumAcciones] = {"Izquierda", "Derecha", "Agacharse", "Saltar",
                                                    "Pausa"};
  static const char* const ingles[kNumAcciones] = {"Left", "Right", "Crouch", "Jump", "Pause"};
  return Espanol() ? espanol[a] : ingles[a];
}

// South, east, Start... as a known pad names them; a plain joystick counts from 1.
std::string NombreBoton(int b) {
  static const char* const nombres[kBotonesJoystick] = {"A",  "B",  "Start", "X",  "Y",
                                                        "LB", "RB", "Back",  "L3", "R3"};
  return nombres[b];
}

std::string Teclas(const TAsignacion& a) {
  std::string s;
  for (const std::int32_t t : a.Teclas)
    if (t) s += (s.empty() ? "" : ", ") + NombreTecla(t);
  return s;
}

std::string Botones(int accion) {
  std::string s;
  for (const int b : Controles.Acciones[accion].Botones)
    if (b >= 0) s += (s.empty() ? "" : ", ") + NombreBoton(b);
  // Moving and crouching always follow the stick and the cross as well.
  if (accion <= AccionAgacharse)
    s += (s.empty() ? "" : " + ") + std::string(Texto("palanca, cruceta", "stick, d-pad"));
  return s;
}

// Action rows are 40 px apart from y 142, so row 2 starts at 222. The comfort rows are 38 px apart
// from y 354.
int FilaY(int fila) {
  return 142 + 40 * fila;
}
int ComodidadY(int fila) {
  return 354 + 38 * fila;
}

// Clearing the last key and button means only a press made after this click is taken.
void Esperar(TEspera espera, int fila) {
  pagina->Espera = espera;
  pagina->Fila = fila;
  Teclado->UltimaTecla = 0;
  if (Joystick) Joystick->UltimoBoton = -1;
  SonidoClick();
}

void Cambiar(bool& valor) {
  valor = !valor;
  GuardarPreferencias();
  SonidoClick();
}

// The speed cycles through the three kVelocidades. If the current value matches neither of the
// first two, i stops at 2 and the next value is kVelocidades[0].
void SiguienteVelocidad() {
  int i = 0;
  while (i < 2 && kVelocidades[i] != Preferencias.Velocidad) ++i;
  Preferencias.Velocidad = kVelocidades[(i + 1) % 3];
  GuardarPreferencias();
  SonidoClick();
}

// What the page waits for: the new key (Escape gives up) or the new button.
void AtenderEspera() {
  const std::int32_t tecla = Teclado->UltimaTecla;
  Teclado->UltimaTecla = 0;
  // Escape cancels either kind of wait without assigning anything.
  if (tecla == CodigoTecla::Escape) {
    pagina->Espera = TEspera::Nada;
    return;
  }
  const auto accion = static_cast<TAccion>(pagina->Fila);
  if (pagina->Espera == TEspera::Tecla && tecla != 0) {
    // A refused key keeps the wait going. The stamp is ORed with 1 so it is never 0, the value
    // that means no note.
    if (AsignarTecla(accion, tecla)) {
      pagina->Espera = TEspera::Nada;
      SonidoClick();
    } else {
      pagina->Reservada = Ticks() | 1;
    }
  }
  // A button assignment is not refused here, so any pad button ends the wait.
  if (pagina->Espera == TEspera::Boton && Joystick && Joystick->UltimoBoton >= 0) {
    AsignarBoton(accion, Joystick->UltimoBoton);
    Joystick->UltimoBoton = -1;
    pagina->Espera = TEspera::Nada;
    SonidoClick();
  }
}

// One click is taken per 100 ms, and TicksClick is stamped even when the click hits no cell.
void AtenderClicks() {
  if (!Raton->BotonIzquierdo || !EsperaClickCumplida(kEsperaClick)) return;
  TicksClick = Ticks();
  const int x = Raton->X, y = Raton->Y;
  for (int fila = 0; fila < kNumAcciones; ++fila) {
    const int fy = FilaY(fila);
    // The key cells span x 214 to 376 and the button cells span 384 to 526, each 36 px tall from
    // just above the row's top.
    if (Dentro(x, y, 214, fy - 1, 376, fy + 35)) Esperar(TEspera::Tecla, fila);
    if (Dentro(x, y, 384, fy - 1, 526, fy + 35)) Esperar(TEspera::Boton, fila);
  }
  if (Dentro(x, y, 384, ComodidadY(0) - 1, 526, ComodidadY(0) + 33))
    Cambiar(Preferencias.PausaSinFoco);
  if (Dentro(x, y, 384, ComodidadY(1) - 1, 526, ComodidadY(1) + 33)) SiguienteVelocidad();
  if (Dentro(x, y, 384, ComodidadY(2) - 1, 526, ComodidadY(2) + 33))
    Cambiar(Preferencias.VidasInfinitas);
  if (Dentro(x, y, 551, 291, 633, 349)) {
    RestablecerControles();
    SonidoClick();
  }
  if (Dentro(x, y, 548, 406, 631, 477)) {
    SonidoClick();
    // This frees the page, and DibujarPaginaControles checks for null right after the input step.
    CerrarPaginaControles();
  }
}

void DibujarTextos() {
  // The prompt alternates colour every 300 ms.
  const bool parpadeo = (Ticks() / 300) % 2 == 0;
  for (int fila = 0; fila < kNumAcciones; ++fila) {
    const int y = FilaY(fila) + 17;
    Escribir(NombreAccion(fila), 17, kColorEtiqueta, 56, y);
    const bool teclaEsperada = pagina->Espera == TEspera::Tecla && pagina->Fila == fila;
    const bool botonEsperado = pagina->Espera == TEspera::Boton && pagina->Fila == fila;
    // The refused note shows for 1.5 s after the last refused key, then the prompt returns while
    // the wait goes on.
    if (teclaEsperada && pagina->Reservada && Ticks() - pagina->Reservada < kAvisoReservada)
      Escribir(Texto("Reservada", "Reserved"), 14, 0xFF7A5A, 295, y, true);
    else if (teclaEsperada)
      Escribir(Texto("Pulsa una tecla", "Press a key"), 14, parpadeo ? kColorEspera : kColorTexto,
               295, y, true);
    else
      Escribir(Teclas(Controles.Acciones[fila]), 14, kColorTexto, 295, y, true, 150);
    if (botonEsperado)
      Escribir(Texto("Pulsa un botón", "Press a button"), 13, parpadeo ? kColorEspera : kColorTexto,
               455, y, true);
    else
      Escribir(Botones(fila), 14, kColorTexto, 455, y, true, 132);
  }
  const char* si = Texto("Sí", "On");
  const char* no = Texto("No", "Off");
  Escribir(Texto("Pausa al perder el foco", "Pause when the window loses focus"), 15,
           kColorEtiqueta, 56, ComodidadY(0) + 16, false, 320);
  Escribir(Preferencias.PausaSinFoco ? si : no, 15, kColorTexto, 455, ComodidadY(0) + 16, true);
  Escribir(Texto("Velocidad del juego", "Game speed"), 15, kColorEtiqueta, 56, ComodidadY(1) + 16);
  Escribir(std::to_string(Preferencias.Velocidad) + " %", 15, kColorTexto, 455, ComodidadY(1) + 16,
           true);
  Escribir(Texto("Vidas infinitas", "Infinite lives"), 15, kColorEtiqueta, 56, ComodidadY(2) + 16);
  Escribir(Preferencias.VidasInfinitas ? si : no, 15, kColorTexto, 455, ComodidadY(2) + 16, true);
  Escribir(Texto("Por", "Reset"), 14, kColorTexto, 592, 311, true);
  Escribir(Texto("defecto", "all"), 14, kColorTexto, 592, 329, true);
}
}  // namespace

void AbrirPaginaControles() {
  // Opening an open page keeps it as it is.
  if (pagina) return;
  pagina = new TPagina;
  pagina->Fondo = new TSprite("Controles", false, 640, 480, 0, 0);
  auto archivo = AbrirArchivo("gfcs\\opciones.gfcs");
  CargarImagen(*archivo, Espanol() ? "controles.png" : "controles_i.png", pagina->Fondo, false, 0,
               0);
  pagina->Fondo->Transparente = false;
  DividirFondo(*pagina->Fondo);
  // Stamping the click time means the click that opened the page is not read as a click on it
  // during the next 100 ms.
  TicksClick = Ticks();
}

void CerrarPaginaControles() {
  if (!pagina) return;
  Liberar(pagina->Fondo);
  for (auto& [clave, s] : pagina->Rotulos) Liberar(s);
  delete pagina;
  pagina = nullptr;
}

bool PaginaControlesAbierta() {
  return pagina != nullptr;
}

void DibujarPaginaControles() {
  if (!pagina) return;
  pagina->Fondo->Dibujar();
  const bool escape = Teclado && Teclado->Escape;
  // No input is read while the curtain opens or closes.
  if (!Cerrando && !Abriendo && Teclado && Raton) {
    if (pagina->Espera != TEspera::Nada) {
      AtenderEspera();
    } else {
      // Only a fresh Escape press marks the page to close, because EscapeAntes starts true and a
      // key held since opening does not count.
      if (escape && !pagina->EscapeAntes) pagina->Cerrar = true;
      AtenderClicks();
    }
  }
  if (!pagina) return;  // closed by its back button
  pagina->EscapeAntes = escape;
  DibujarTextos();
  DibujarCursor();
  // Escape closes the page when let go, so that the options screen does not read it as well.
  if (pagina->Cerrar && !escape) CerrarPaginaControles();
}
