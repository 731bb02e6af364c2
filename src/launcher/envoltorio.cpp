/*
 * Builds the launcher's components in painting order and answers pointer input against them. The
 * constructor fills componentes_ through small builders that each take a TComponente by value and
 * return it changed, then FormCreate sets the start-up values. ComponenteEn is the hit test behind
 * MoverRaton, PulsarRaton, SoltarRaton and CursorEn, and handlers are reached through member
 * pointers stored on the components. Handlers change caption colours, the grey tab's place, the
 * selected page and the outcome flags, which the toolkit reads back to repaint or close; Repintar
 * comes from the toolkit, and Esperar defaults to Dormir.
 */
#include "launcher/envoltorio.h"

#include <stdexcept>

#include "engine/plataforma.h"

namespace {

constexpr TColor kGrisPie{89, 89, 89};
constexpr TColor kNaranjaMarco{255, 96, 0};
constexpr TColor kNaranjaSeparador{255, 128, 0};
constexpr TColor kGrisMarcoJuego{64, 67, 71};
constexpr TColor kBordeMarcoJuego{83, 86, 90};
constexpr TColor kGrisAyuda{128, 128, 128};

constexpr int kPaginaJuego = 0;
constexpr int kPaginaAyuda = 1;
constexpr std::uint32_t kPausaPulsacion = 60;  // ms, each half of the press animation
constexpr int kHundimiento = 2;                // pixels a pressed button moves down

// The captions that darken under the pointer.
constexpr std::string_view kEtiquetas[] = {"ECerrar", "EGame", "EHelp", "EPlay", "EExit"};

// Pagina -1 keeps the component on the window; any other value puts it on that page of the
// container, with X and Y then relative to the container.
TComponente Forma(const char* nombre, int x, int y, int ancho, int alto, int pagina = -1) {
  TComponente c;
  c.Nombre = nombre;
  c.Tipo = TTipoComponente::Forma;
  c.X = x;
  c.Y = y;
  c.Ancho = ancho;
  c.Alto = alto;
  c.Pagina = pagina;
  return c;
}

// Grosor is forced to 1, so a filled shape always gets a one-pixel outline.
TComponente Relleno(TComponente c, TColor relleno, TColor borde) {
  c.ConRelleno = true;
  c.Relleno = relleno;
  c.Borde = borde;
  c.Grosor = 1;
  return c;
}

// ConRelleno stays false, so the shape is only an outline Grosor pixels wide.
TComponente Contorno(TComponente c, TColor borde, int grosor) {
  c.Borde = borde;
  c.Grosor = grosor;
  return c;
}

TComponente Imagen(const char* nombre, int x, int y, int ancho, int alto, const char* archivo,
                   int pagina = -1) {
  TComponente c = Forma(nombre, x, y, ancho, alto, pagina);
  c.Tipo = TTipoComponente::Imagen;
  c.Imagen = archivo;
  return c;
}

TComponente Etiqueta(const char* nombre, int x, int y, int ancho, int alto, const char* texto,
                     int tamano, int pagina = -1) {
  TComponente c = Forma(nombre, x, y, ancho, alto, pagina);
  c.Tipo = TTipoComponente::Etiqueta;
  c.Texto = texto;
  c.Tamano = tamano;
  return c;
}

// Without alPulsar, SoltarRaton finds no handler, so the component answers hover but ignores
// clicks.
TComponente Eventos(TComponente c, TCursor cursor, TManejador alMover,
                    TManejador alPulsar = nullptr) {
  c.Cursor = cursor;
  c.AlMover = alMover;
  c.AlPulsar = alPulsar;
  return c;
}

// A press here makes PulsarRaton return true and record nothing, so such a component is never
// clicked.
TComponente Arrastre(TComponente c) {
  c.Arrastra = true;
  return c;
}

// Half-open bounds: with cx 3 and ancho 600, x from 3 to 602 is inside and 603 is not.
bool Contiene(int x, int y, int cx, int cy, int ancho, int alto) {
  return x >= cx && x < cx + ancho && y >= cy && y < cy + alto;
}

}  // namespace

TFEnvoltorio::TFEnvoltorio() : Esperar(Dormir) {
  using enum TCursor;
  using F = TFEnvoltorio;
  auto& c = componentes_;
  // Window components in painting order; the page container and its pages paint last.
  c.push_back(Eventos(Relleno(Forma("Pie", 3, 467, 600, 30), kGrisPie, kGrisPie), Flecha,
                      &F::MarcoMouseMove));
  c.push_back(
      Eventos(Imagen("Logotipo", 157, 34, 317, 87, "logo.png"), Flecha, &F::MarcoMouseMove));
  // Zero-sized here, so it covers no point until FormCreate gives it the whole client area.
  c.push_back(
      Eventos(Contorno(Forma("Marco", 0, 0, 0, 0), kNaranjaMarco, 3), Flecha, &F::MarcoMouseMove));
  TComponente barra = Imagen("BarraTitulo", -2, 0, 605, 33, "barra_titulo.png");
  barra.Estirar = true;
  c.push_back(Arrastre(Eventos(barra, Mover, &F::MarcoMouseMove)));
  c.push_back(Arrastre(Eventos(Etiqueta("ETitulo", 16, 9, 224, 19, "Tobolino Adventures 1.0.0", 16),
                               Mover, &F::MarcoMouseMove)));
  c.push_back(Eventos(Etiqueta("ECerrar", 571, -3, 16, 33, "x", 27), Mano, &F::ECerrarMouseMove,
                      &F::ECerrarClick));
  TComponente pie = Etiqueta("ETextoPie", 8, 472, 371, 16,
                             "\u00a9 Tobolino Adventures. All rights reserved.", 13);
  pie.ColorTexto = kPlata;
  c.push_back(Arrastre(Eventos(pie, Flecha, &F::MarcoMouseMove)));
  c.push_back(Contorno(Forma("SeparadorPie", 2, 464, 603, 3), kNaranjaSeparador, 3));
  TComponente franja = Imagen("SeparadorGris", 3, 184, 600, 16, "franja_gris.png");
  franja.Estirar = true;
  c.push_back(franja);
  c.push_back(Eventos(Imagen("FondoGame", 3, 123, 100, 61, "pestana_naranja.png"), Mano,
                      &F::MarcoMouseMove, &F::EGameClick));
  // These tabs start with no picture; FormCreate copies FondoGame's picture into each of them.
  c.push_back(Eventos(Imagen("FondoHelp", 103, 123, 100, 61, ""), Mano, &F::MarcoMouseMove,
                      &F::EHelpClick));
  c.push_back(Eventos(Imagen("Fondo3", 203, 123, 100, 61, ""), Flecha, &F::MarcoMouseMove));
  c.push_back(Eventos(Imagen("Fondo4", 303, 123, 100, 61, ""), Flecha, &F::MarcoMouseMove));
  c.push_back(Eventos(Imagen("Fondo5", 403, 123, 100, 61, ""), Flecha, &F::MarcoMouseMove));
  c.push_back(Eventos(Imagen("Fondo6", 503, 123, 100, 61, ""), Flecha, &F::MarcoMouseMove));
  // Hidden until a tab is selected. It comes after the tab backgrounds and before the captions, so
  // it paints over a tab and under its caption; with no AlMover, hovering it leaves caption
  // colours as they are.
  TComponente gris =
      Eventos(Imagen("FondoGris", 487, 51, 100, 61, "pestana_gris.png"), Mano, nullptr);
  gris.Visible = false;
  c.push_back(gris);
  c.push_back(Eventos(Etiqueta("EGame", 30, 144, 47, 19, "Game", 16), Mano, &F::EGameMouseMove,
                      &F::EGameClick));
  c.push_back(Eventos(Etiqueta("EHelp", 134, 144, 37, 19, "Help", 16), Mano, &F::EHelpMouseMove,
                      &F::EHelpClick));
  // Pushed after every other window component, so everything that follows lies on a page and is
  // checked first by ComponenteEn's reverse walk.
  TComponente paginas = Eventos(Forma("Paginas", 3, 199, 600, 265), Flecha, &F::MarcoMouseMove);
  paginas.Tipo = TTipoComponente::Paginas;
  paginas.Relleno = kGrisPie;
  c.push_back(paginas);

  // Page "Game".
  const int j = kPaginaJuego;
  // Page coordinates: shp1 at 0,-1 lands at client 3,198 once the container's 3,199 is added.
  c.push_back(Relleno(Forma("shp1", 0, -1, 407, 266, j), kGrisMarcoJuego, kBordeMarcoJuego));
  c.push_back(Eventos(Imagen("Juego", 5, 1, 396, 259, "juego.png", j), Flecha, &F::MarcoMouseMove));
  // No picture yet; FormCreate assigns it.
  TComponente bExit = Imagen("BExit", 441, 184, 126, 45, "", j);
  bExit.Estirar = true;
  c.push_back(Eventos(bExit, Mano, &F::EExitMouseMove, &F::EExitClick));
  TComponente bPlay = Imagen("BPlay", 441, 40, 126, 45, "boton_verde.png", j);
  bPlay.Estirar = true;
  // Only a hover handler: the EPlay caption, which covers the button except for a thin rim,
  // carries the click.
  c.push_back(Eventos(bPlay, Mano, &F::EPlayMouseMove));
  TComponente ePlay = Etiqueta("EPlay", 443, 41, 122, 42, "Play", 16, j);
  ePlay.Centrado = true;
  c.push_back(Eventos(ePlay, Mano, &F::EPlayMouseMove, &F::EPlayClick));
  TComponente eExit = Etiqueta("EExit", 442, 186, 123, 41, "Exit", 16, j);
  eExit.Centrado = true;
  c.push_back(Eventos(eExit, Mano, &F::EExitMouseMove, &F::EExitClick));
  c.push_back(Relleno(Forma("shp2", 402, 260, 198, 5, j), kGrisMarcoJuego, kGrisMarcoJuego));

  // Page "Help": the manual's text box (drawn and scrolled by the toolkit).
  TComponente ayuda = Forma("Ayuda", 16, 16, 568, 233, kPaginaAyuda);
  ayuda.Tipo = TTipoComponente::Memo;
  ayuda.Relleno = kGrisAyuda;
  ayuda.ColorTexto = kBlanco;
  ayuda.Tamano = 13;
  c.push_back(ayuda);

  // Runs last because it looks components up by name, and operator[] throws for any name not yet
  // pushed.
  FormCreate();
}

// Does not show FondoGris; that first happens in FormShow through EGameClick.
void TFEnvoltorio::FormCreate() {
  jugar_ = false;
  TComponente& marco = (*this)["Marco"];
  marco.X = marco.Y = 0;
  marco.Ancho = kAncho;
  marco.Alto = kAlto;
  pagina_ = kPaginaJuego;
  (*this)["BExit"].Imagen = "boton_naranja.png";
  // Every tab shares FondoGame's picture.
  const std::string pestana = (*this)["FondoGame"].Imagen;
  for (const char* fondo : {"FondoHelp", "Fondo3", "Fondo4", "Fondo5", "Fondo6"})
    (*this)[fondo].Imagen = pestana;
}

void TFEnvoltorio::FormShow() {
  EGameClick();
}

// Linear search that returns the first match and throws out_of_range for an unknown name. The
// vector is not grown after construction, so references and the pulsado_ pointer stay valid.
TComponente& TFEnvoltorio::operator[](std::string_view nombre) {
  for (TComponente& c : componentes_)
    if (c.Nombre == nombre) return c;
  throw std::out_of_range("no launcher component " + std::string(nombre));
}

const TComponente& TFEnvoltorio::operator[](std::string_view nombre) const {
  return const_cast<TFEnvoltorio&>(*this)[nombre];
}

int TFEnvoltorio::XAbsoluta(const TComponente& c) const {
  return c.Pagina < 0 ? c.X : (*this)["Paginas"].X + c.X;
}

int TFEnvoltorio::YAbsoluta(const TComponente& c) const {
  return c.Pagina < 0 ? c.Y : (*this)["Paginas"].Y + c.Y;
}

// Walks from last to first, so the topmost component wins. Page components count only on the
// selected page and only when the point is inside the container. The first window component
// reached while inside the container is the container itself, since it is the last one pushed, so
// the container is returned when no page component holds the point.
const TComponente* TFEnvoltorio::ComponenteEn(int x, int y) const {
  const TComponente& paginas = (*this)["Paginas"];
  const bool enPaginas = Contiene(x, y, paginas.X, paginas.Y, paginas.Ancho, paginas.Alto);
  for (auto c = componentes_.rbegin(); c != componentes_.rend(); ++c) {
    if (!c->Visible) continue;
    if (c->Pagina >= 0 && (c->Pagina != pagina_ || !enPaginas)) continue;
    // The page container paints over every window component.
    if (c->Pagina < 0 && enPaginas) return &paginas;
    if (Contiene(x, y, XAbsoluta(*c), YAbsoluta(*c), c->Ancho, c->Alto)) return &*c;
  }
  return nullptr;
}

TCursor TFEnvoltorio::CursorEn(int x, int y) const {
  const TComponente* c = ComponenteEn(x, y);
  return c ? c->Cursor : TCursor::Flecha;
}

// A component with no AlMover, such as shp1 or the separators, runs nothing and reports no change.
bool TFEnvoltorio::MoverRaton(int x, int y) {
  cambio_ = false;
  const TComponente* c = ComponenteEn(x, y);
  // The bare window runs MarcoMouseMove too.
  const TManejador manejador = c ? c->AlMover : &TFEnvoltorio::MarcoMouseMove;
  if (manejador) (this->*manejador)();
  return cambio_;
}

// Clearing pulsado_ first drops a press that never saw its release. A left press on the bare
// window records nullptr, which SoltarRaton ignores.
bool TFEnvoltorio::PulsarRaton(int x, int y, bool izquierdo) {
  const TComponente* c = ComponenteEn(x, y);
  pulsado_ = nullptr;
  if (c && c->Arrastra) return true;
  if (izquierdo) pulsado_ = c;
  return false;
}

// A click needs a left release over the same component the left press hit: pressing EPlay and
// releasing over EExit runs neither handler.
void TFEnvoltorio::SoltarRaton(int x, int y, bool izquierdo) {
  const TComponente* c = pulsado_;
  pulsado_ = nullptr;
  if (!izquierdo || !c || ComponenteEn(x, y) != c) return;
  if (c->AlPulsar) (this->*(c->AlPulsar))();
}

// Only black captions are reset, so repeated moves over the frame report no change and cause no
// repaint.
void TFEnvoltorio::MarcoMouseMove() {
  for (const std::string_view nombre : kEtiquetas) {
    TComponente& e = (*this)[nombre];
    if (e.ColorTexto == kNegro) {
      e.ColorTexto = kBlanco;
      cambio_ = true;
    }
  }
}

// Only white turns black; a caption already dark, or of another colour, is left alone and reports
// no change.
void TFEnvoltorio::Oscurecer(std::string_view etiqueta) {
  TComponente& e = (*this)[etiqueta];
  if (e.ColorTexto == kBlanco) {
    e.ColorTexto = kNegro;
    cambio_ = true;
  }
}

void TFEnvoltorio::ECerrarMouseMove() {
  Oscurecer("ECerrar");
}
void TFEnvoltorio::EGameMouseMove() {
  Oscurecer("EGame");
}
void TFEnvoltorio::EHelpMouseMove() {
  Oscurecer("EHelp");
}
void TFEnvoltorio::EPlayMouseMove() {
  Oscurecer("EPlay");
}
void TFEnvoltorio::EExitMouseMove() {
  Oscurecer("EExit");
}

// jugar_ stays false, so closing by the cross reports no Play.
void TFEnvoltorio::ECerrarClick() {
  Cerrar();
}

// The grey tab takes the chosen tab's place, and the new page is what ComponenteEn and the
// toolkit's drawing then use.
void TFEnvoltorio::SeleccionarPestana(std::string_view fondo, int pagina) {
  TComponente& gris = (*this)["FondoGris"];
  const TComponente& pestana = (*this)[fondo];
  gris.X = pestana.X;
  gris.Y = pestana.Y;
  gris.Visible = true;
  pagina_ = pagina;
}

void TFEnvoltorio::EGameClick() {
  SeleccionarPestana("FondoGame", kPaginaJuego);
}

void TFEnvoltorio::EHelpClick() {
  SeleccionarPestana("FondoHelp", kPaginaAyuda);
}

// Each wait is kPausaPulsacion, 120 ms in all. With repintarAlSubir false, the raised position is
// not repainted here.
void TFEnvoltorio::AnimarPulsacion(TComponente& etiqueta, TComponente& boton,
                                   bool repintarAlSubir) {
  etiqueta.Y += kHundimiento;
  boton.Y += kHundimiento;
  Repintar();
  Esperar(kPausaPulsacion);
  etiqueta.Y -= kHundimiento;
  boton.Y -= kHundimiento;
  if (repintarAlSubir) Repintar();
  Esperar(kPausaPulsacion);
}

// jugar_ is set only after the animation; Cerrar then marks the window closed for the toolkit to
// hide.
void TFEnvoltorio::EPlayClick() {
  AnimarPulsacion((*this)["EPlay"], (*this)["BPlay"], false);
  jugar_ = true;
  Cerrar();
}

// Clears jugar_ in case it was set before the close is read.
void TFEnvoltorio::EExitClick() {
  AnimarPulsacion((*this)["EExit"], (*this)["BExit"], true);
  jugar_ = false;
  Cerrar();
}
