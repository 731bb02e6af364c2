/*
 * Runs the options screen. CargarOpciones loads its sprites from one archive. Each frame,
 * DibujarOpciones draws the background, lets Clicks handle the volume bars, display mode,
 * language, controls page and back button, and then draws the marks, the highlight, the back
 * button and the cursor. A display-mode change rebuilds every sprite, so Clicks then ends the
 * frame early. Settings are written to disk only when the screen is left through Volver, and
 * TicksClick spaces accepted clicks at least 100 ms apart.
 */
#include "app/opciones.h"

#include <algorithm>
#include <cmath>

#include "app/opciones_imagen.h"
#include "app/pantallas.h"
#include "catalogo/destinos.h"
#include "catalogo/numeros.h"
#include "engine/archivos.h"
#include "engine/plataforma.h"
#include "engine/raton.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "engine/teclado.h"
#include "engine/video.h"
#include "nivel/ajustes_imagen.h"
#include "nivel/configuracion.h"
#include "nivel/preferencias.h"
#include "screens/botones.h"
#include "screens/pagina_controles.h"

TSprite* Opciones = nullptr;
TSprite* Seleccion = nullptr;
TSprite* TituloIngles = nullptr;
TSprite* RadioButton = nullptr;
TSprite* BotonVolver = nullptr;

namespace {
constexpr std::uint32_t kEsperaClick = 100;  // ms between accepted clicks

// A screen rectangle from (x1, y1) to (x2, y2), tested through Dentro.
struct TZona {
  int x1, y1, x2, y2;
  bool Contiene(int x, int y) const { return Dentro(x, y, x1, y1, x2, y2); }
};
constexpr TZona kBarraVolumen{210, 155, 422, 187};
constexpr TZona kBarraEfectos{210, 108, 422, 146};
constexpr TZona kControles{548, 300, 631, 370};
constexpr TZona kVolver{548, 406, 631, 477};
constexpr TZona kCompleta{370, 220, 499, 335};
constexpr TZona kVentana{145, 220, 274, 335};
constexpr TZona kEspanol{370, 350, 478, 465};
constexpr TZona kIngles{145, 350, 274, 465};

// Sprites die with the GL context, so they are freed before the switch and rebuilt after it.
// A mode that cannot be set leaves the previous one.
void CambiarModo(bool completa) {
  // TicksClick is reset before the rebuild, so the same press is not taken again on the first
  // frames after the switch.
  TicksClick = Ticks();
  SonidoClick();
  LiberarOpciones();
  CambiarModoVideo(completa);
  CargarOpciones();
}

// Writes the three settings files, then closes the curtain towards the title without a sound fade.
void Volver() {
  TicksClick = Ticks();
  GuardarConfiguracion();
  GuardarPreferencias();
  GuardarAjustesImagen();
  SonidoClick();
  Destino = kDestinoTituloDesdeOpciones;
  CerrarTelon(false);
}

// True when the frame's drawing ends here (the video mode changed).
bool Clicks() {
  // Input is ignored while the curtain moves.
  if (Cerrando || Abriendo) return false;
  if (Teclado && Teclado->Escape) {
    Volver();
    return false;
  }
  // The image-options panel gets the click first; when it uses the click, nothing else reacts.
  if (ClickOpcionesImagen(Raton->X, Raton->Y, Raton->BotonIzquierdo)) return false;
  if (!Raton->BotonIzquierdo || !EsperaClickCumplida(kEsperaClick)) return false;
  const int x = Raton->X, y = Raton->Y;
  if (kBarraVolumen.Contiene(x, y)) {
    // TicksClick stays: dragging along the bar keeps changing the volume.
    Volumen = (x - 210) / 25;
    if (Sonido) Sonido->AplicarVolumenes(Volumen, Preferencias.VolumenSonidos);
  }
  if (kBarraEfectos.Contiene(x, y)) {
    // The sound-effects bar uses the same mapping, over y 108..146.
    Preferencias.VolumenSonidos = (x - 210) / 25;
    if (Sonido) Sonido->AplicarVolumenes(Volumen, Preferencias.VolumenSonidos);
  }
  if (kControles.Contiene(x, y)) {
    TicksClick = Ticks();
    SonidoClick();
    AbrirPaginaControles();
    return false;
  }
  if (kVolver.Contiene(x, y)) Volver();
  // A click counts only when it asks for the other mode. It then returns true, because the sprites
  // were just rebuilt and the caller must not keep drawing with the old ones.
  if (kCompleta.Contiene(x, y) && !PantallaCompleta) {
    CambiarModo(true);
    return true;
  }
  if (kVentana.Contiene(x, y) && PantallaCompleta) {
    CambiarModo(false);
    return true;
  }
  // Each language box only switches to the other language, so clicking the current one does
  // nothing.
  if (kEspanol.Contiene(x, y) && Idioma == "I") {
    TicksClick = Ticks();
    SonidoClick();
    Idioma = "E";
  }
  if (kIngles.Contiene(x, y) && Idioma == "E") {
    TicksClick = Ticks();
    SonidoClick();
    Idioma = "I";
  }
  return false;
}

void DibujarResaltado() {
  const int x = Raton->X, y = Raton->Y;
  const TZona* cajas[] = {&kCompleta, &kVentana, &kEspanol, &kIngles};
  const TZona* sobre = nullptr;
  for (const TZona* c : cajas)
    if (c->Contiene(x, y)) sobre = c;
  if (!sobre) return;
  Seleccion->X = sobre->x1;
  Seleccion->Y = sobre->y1;
  // Texture 2 is the second texture added in CargarOpciones, the hover frame.
  Seleccion->TexturaElegida = 2;
  Seleccion->Dibujar();
}

void DibujarBotonVolver() {
  double s = ZoomDerecho;
  const bool dentro = kVolver.Contiene(Raton->X, Raton->Y);
  // When PasoZoom returns false, the button is not drawn this frame.
  if (!PasoZoom(ZoomDerecho, dentro, s)) return;
  // Growing it hugs the corner a little further out than shrinking.
  BotonVolver->X = (dentro ? 635 : 631) - Redondear(88 * s);
  // Anchored to the bottom-right corner. For example, at scale 1 with the pointer inside, the
  // button sits at (547, 401).
  BotonVolver->Y = 474 - Redondear(73 * s);
  BotonVolver->EscalaX = BotonVolver->EscalaY = ZoomDerecho;
  BotonVolver->TexturaElegida = 1;
  BotonVolver->Dibujar();
}
}  // namespace

void AlternarPantallaCompleta() {
  // The choice is saved only when the mode change succeeds.
  if (CambiarModoVideo(!PantallaCompleta)) GuardarPantallaCompleta();
}

void IniciarOpciones() {
  PantallaActual = kPantallaOpciones;
  CargarOpciones();
  AbrirTelon();
}

void CargarOpciones() {
  Opciones = new TSprite("Opciones", false, 640, 480, 0, 0);
  Cursor = new TSprite("Cursor", false, 48, 48, 0, 0);
  Seleccion = new TSprite("Seleccion", true, 130, 234, 130, 117);
  TituloIngles = new TSprite("Options", false, 437, 62, 0, 0);
  RadioButton = new TSprite("RadioButton", false, 30, 30, 0, 0);
  BotonVolver = new TSprite("Botones", true, 264, 73, 88, 73);
  auto archivo = AbrirArchivo("gfcs\\opciones.gfcs");
  CargarImagen(*archivo, "opciones.png", Opciones, false, 0, 0);
  CargarImagen(*archivo, "cursor.png", Cursor, false, 0, 0);
  CargarImagen(*archivo, "seleccion.png", Seleccion, true, 130, 117);
  CargarImagen(*archivo, "titulo_options.png", TituloIngles, false, 0, 0);
  CargarImagen(*archivo, "radiobutton.png", RadioButton, false, 0, 0);
  CargarImagen(*archivo, "botones_on.png", BotonVolver, true, 88, 73);
  // The background is drawn opaque and split for drawing.
  Opciones->Transparente = false;
  DividirFondo(*Opciones);
  Seleccion->AgregarTextura(0, 0, 256, 128, 0, 0, 130, 117);    // mark
  Seleccion->AgregarTextura(0, 117, 256, 128, 0, 0, 130, 117);  // hover
  Seleccion->LiberarImagen();
  TituloIngles->AgregarTextura(0, 0, 256, 64, 0, 0, 256, 62);
  // The 437-pixel title is cut into two textures, 256 plus 181 pixels wide.
  TituloIngles->AgregarTextura(256, 0, 256, 64, 255, 0, 181, 62);
  TituloIngles->LiberarImagen();
  RadioButton->AgregarTextura(0, 0, 32, 32, 0, 0, 30, 30);
  RadioButton->LiberarImagen();
  BotonVolver->AgregarTextura(176, 0, 128, 128, 0, 0, 88, 73);
  BotonVolver->LiberarImagen();
  CargarOpcionesImagen(*archivo);
  PrepararCursor();
}

void LiberarOpciones() {
  // The controls page is closed first, so it does not stay open across a rebuild.
  CerrarPaginaControles();
  Liberar(Opciones);
  Liberar(Cursor);
  Liberar(Seleccion);
  Liberar(TituloIngles);
  Liberar(RadioButton);
  Liberar(BotonVolver);
  LiberarOpcionesImagen();
}

void DibujarOpciones() {
  if (!Opciones || !Raton) return;
  // While the controls page is open, it replaces the whole screen, clicks included.
  if (PaginaControlesAbierta()) {
    DibujarPaginaControles();
    return;
  }
  Opciones->Dibujar();
  if (Clicks()) return;
  DibujarResaltado();
  // A volume out of 0..8 from a hand-edited settings file puts the mark off the bar.
  for (const auto& [volumen, y] :
       {std::pair{Preferencias.VolumenSonidos, 112}, std::pair{Volumen, 155}}) {
    // x = volume*25 + 203, so 0 gives 203 and 8 gives 403. The 64-bit clamp keeps a huge stored
    // volume from overflowing.
    RadioButton->X = static_cast<int>(std::clamp(volumen * 25LL + 203, -1000LL, 1000LL));
    RadioButton->Y = y;
    RadioButton->Dibujar();
  }
  // Texture 1, the mark, goes over the box of the current display mode.
  Seleccion->X = PantallaCompleta ? 370 : 145;
  Seleccion->Y = 220;
  Seleccion->TexturaElegida = 1;
  Seleccion->Dibujar();
  // The English title is drawn over the background in any language except Spanish.
  if (Idioma != "E") {
    TituloIngles->X = 107;
    TituloIngles->Y = 29;
    TituloIngles->Dibujar();
  }
  // Marks the current language's box, using the same mark texture.
  Seleccion->X = Idioma != "E" ? 145 : 370;
  Seleccion->Y = 350;
  Seleccion->Dibujar();
  DibujarOpcionesImagen();
  DibujarBotonVolver();
  DibujarCursor();
}
