#include "launcher/lanzador.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_PNG_Image.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <tuple>

#include "engine/plataforma.h"
#include "launcher/envoltorio.h"
#include "launcher/lanzador_ayuda.h"
#include "launcher/lanzador_mando.h"

namespace {

// DejaVu Sans Bold stands in for the launcher's Tahoma bold, at the same pixel sizes. FLTK's
// leading 'B' asks fontconfig for the bold face of the family.
constexpr Fl_Font kFuente = FL_FREE_FONT;
constexpr const char* kNombreFuente = "BDejaVu Sans";
// The manual's lines were laid out for Tahoma's narrow letters: the condensed face keeps them
// whole in the help box instead of breaking a word or two onto a line of its own.
constexpr Fl_Font kFuenteAyuda = FL_FREE_FONT + 1;
constexpr const char* kNombreFuenteAyuda = "BDejaVu Sans Condensed";
constexpr const char* kTituloVentana = "Tobolino Adventures";  // seen only in the task bar

Fl_Color ColorFl(const TColor c) {
  return fl_rgb_color(c.R, c.G, c.B);
}

Fl_Cursor CursorFl(const TCursor c) {
  switch (c) {
    case TCursor::Mano:
      return FL_CURSOR_HAND;
    case TCursor::Mover:
      return FL_CURSOR_MOVE;
    case TCursor::Flecha:
      break;
  }
  return FL_CURSOR_DEFAULT;
}

// The manual's read-only text box. FLTK's text display would show an I-beam; it keeps the arrow.
class TCajaAyuda : public Fl_Text_Display {
 public:
  TCajaAyuda(int x, int y, int ancho, int alto) : Fl_Text_Display(x, y, ancho, alto) {}
  int handle(int evento) override {
    const int r = Fl_Text_Display::handle(evento);
    if (window()) window()->cursor(FL_CURSOR_DEFAULT);
    return r;
  }
  void ColorBarra(Fl_Color c) { mVScrollBar->color(c); }
  void Desplazar(int lineas) { scroll(std::max(1, mTopLineNum + lineas), 0); }
};

class TVentanaLanzador : public Fl_Double_Window {
 public:
  TVentanaLanzador(int x, int y, TFEnvoltorio& envoltorio);
  ~TVentanaLanzador() override { delete ayuda_; }  // before the buffer it shows

  void Mostrar() {
    envoltorio_.FormShow();
    Sincronizar();
    show();
    TomarFoco();
  }
  void AtenderMando(TMandoLanzador& mando) {
    if (const int lineas = mando.Atender(envoltorio_)) ayuda_->Desplazar(lineas);
    if (mando.Actuo()) Sincronizar();
  }

 protected:
  void draw() override;
  int handle(int evento) override;

 private:
  Fl_Image* Bitmap(const TComponente& c);
  void Dibujar(const TComponente& c, int x, int y);
  void Sincronizar();
  void TomarFoco();

  TFEnvoltorio& envoltorio_;
  Fl_Text_Buffer texto_;
  TCajaAyuda* ayuda_ = nullptr;
  // Bitmaps by file name (null when missing or unreadable) and their stretched copies.
  std::map<std::string, std::unique_ptr<Fl_Image>> bitmaps_;
  std::map<std::tuple<std::string, int, int>, std::unique_ptr<Fl_Image>> estirados_;
  bool arrastrando_ = false;
  int raizInicialX_ = 0, raizInicialY_ = 0;  // pointer on the screen when the move began
  int ventanaInicialX_ = 0, ventanaInicialY_ = 0;
};

TVentanaLanzador::TVentanaLanzador(int x, int y, TFEnvoltorio& envoltorio)
    : Fl_Double_Window(x, y, TFEnvoltorio::kAncho, TFEnvoltorio::kAlto, kTituloVentana),
      envoltorio_(envoltorio) {
  clear_border();
  color(FL_BLACK);
  xclass("tobolino");
  const TComponente& caja = envoltorio_["Ayuda"];
  ayuda_ = new TCajaAyuda(envoltorio_.XAbsoluta(caja), envoltorio_.YAbsoluta(caja), caja.Ancho,
                          caja.Alto);
  texto_.text(TextoAyuda().c_str());
  ayuda_->buffer(&texto_);
  ayuda_->box(FL_FLAT_BOX);
  ayuda_->color(ColorFl(caja.Relleno));
  ayuda_->textcolor(ColorFl(caja.ColorTexto));
  ayuda_->textfont(kFuenteAyuda);
  ayuda_->textsize(caja.Tamano);
  ayuda_->wrap_mode(Fl_Text_Display::WRAP_AT_BOUNDS, 0);
  ayuda_->scrollbar_align(FL_ALIGN_RIGHT);
  ayuda_->ColorBarra(ColorFl(caja.Relleno));
  end();
  // The window manager's close request closes it like the cross (Escape is handled as Exit).
  callback([](Fl_Widget* ventana, void*) {
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
    ventana->hide();
  });
  envoltorio_.Repintar = [this] {
    redraw();
    Fl::flush();
  };
}

Fl_Image* TVentanaLanzador::Bitmap(const TComponente& c) {
  if (c.Imagen.empty()) return nullptr;
  auto hallado = bitmaps_.find(c.Imagen);
  if (hallado == bitmaps_.end()) {
    const std::string ruta = CarpetaLanzador() + c.Imagen;
    auto png = std::make_unique<Fl_PNG_Image>(ruta.c_str());
    if (png->fail() || png->w() <= 0 || png->h() <= 0) {
      std::fprintf(stderr, "Tobolino Adventures: missing launcher bitmap %s\n", ruta.c_str());
      png.reset();
    }
    hallado = bitmaps_.emplace(c.Imagen, std::move(png)).first;
  }
  Fl_Image* original = hallado->second.get();
  if (!original || !c.Estirar || (original->w() == c.Ancho && original->h() == c.Alto))
    return original;
  auto& estirado = estirados_[{c.Imagen, c.Ancho, c.Alto}];
  if (!estirado) estirado.reset(original->copy(c.Ancho, c.Alto));
  return estirado.get();
}

void TVentanaLanzador::Dibujar(const TComponente& c, int x, int y) {
  switch (c.Tipo) {
    case TTipoComponente::Forma:
      if (c.ConRelleno) fl_rectf(x, y, c.Ancho, c.Alto, ColorFl(c.Relleno));
      fl_color(ColorFl(c.Borde));
      for (int i = 0; i < c.Grosor && 2 * i < c.Ancho && 2 * i < c.Alto; ++i)
        fl_rect(x + i, y + i, c.Ancho - 2 * i, c.Alto - 2 * i);
      break;
    case TTipoComponente::Paginas:
      fl_rectf(x, y, c.Ancho, c.Alto, ColorFl(c.Relleno));
      break;
    case TTipoComponente::Imagen:
      if (Fl_Image* bitmap = Bitmap(c)) bitmap->draw(x, y, c.Ancho, c.Alto, 0, 0);
      break;
    case TTipoComponente::Etiqueta:
      fl_font(kFuente, c.Tamano);
      fl_color(ColorFl(c.ColorTexto));
      if (c.Centrado)
        fl_draw(c.Texto.c_str(), x, y, c.Ancho, c.Alto, FL_ALIGN_CENTER, nullptr, 0);
      else
        fl_draw(c.Texto.c_str(), x, y + fl_height() - fl_descent());
      break;
    case TTipoComponente::Memo:
      if (ayuda_->visible()) draw_child(*ayuda_);
      break;
  }
}

void TVentanaLanzador::draw() {
  fl_rectf(0, 0, w(), h(), FL_BLACK);
  const TComponente& paginas = envoltorio_["Paginas"];
  for (const TComponente& c : envoltorio_.Componentes()) {
    if (!c.Visible || (c.Pagina >= 0 && c.Pagina != envoltorio_.Pagina())) continue;
    // Page contents are clipped to their container.
    if (c.Pagina >= 0) fl_push_clip(paginas.X, paginas.Y, paginas.Ancho, paginas.Alto);
    Dibujar(c, envoltorio_.XAbsoluta(c), envoltorio_.YAbsoluta(c));
    if (c.Pagina >= 0) fl_pop_clip();
  }
}

// A borderless window is not given the keyboard by every window manager: once it is on the
// screen, ask for it (Return and Escape then work without a click first).
void TVentanaLanzador::TomarFoco() {
  for (int i = 0; i < 50 && !visible_r(); ++i) Fl::wait(0.02);
  XSync(fl_display, False);
  XWindowAttributes atributos;
  for (int i = 0; i < 50; ++i) {
    if (XGetWindowAttributes(fl_display, fl_xid(this), &atributos) &&
        atributos.map_state == IsViewable)
      break;
    Fl::wait(0.02);
  }
  if (atributos.map_state != IsViewable) return;
  XEvent activar{};
  activar.xclient.type = ClientMessage;
  activar.xclient.window = fl_xid(this);
  activar.xclient.message_type = XInternAtom(fl_display, "_NET_ACTIVE_WINDOW", False);
  activar.xclient.format = 32;
  activar.xclient.data.l[0] = 1;  // a request from an application
  activar.xclient.data.l[1] = CurrentTime;
  XSendEvent(fl_display, RootWindow(fl_display, fl_screen), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &activar);
  XRaiseWindow(fl_display, fl_xid(this));
  XSetInputFocus(fl_display, fl_xid(this), RevertToParent, CurrentTime);
  XFlush(fl_display);
  Fl::focus(this);
}

void TVentanaLanzador::Sincronizar() {
  const bool conAyuda = envoltorio_.Pagina() == envoltorio_["Ayuda"].Pagina;
  if (conAyuda && !ayuda_->visible()) ayuda_->show();
  if (!conAyuda && ayuda_->visible()) ayuda_->hide();
  redraw();
  if (envoltorio_.Cerrada()) hide();
}

int TVentanaLanzador::handle(int evento) {
  const int x = Fl::event_x();
  const int y = Fl::event_y();
  switch (evento) {
    case FL_ENTER:
    case FL_MOVE: {
      Fl_Double_Window::handle(evento);  // lets the text box follow the pointer
      if (envoltorio_.MoverRaton(x, y)) redraw();
      cursor(CursorFl(envoltorio_.CursorEn(x, y)));
      return 1;
    }
    case FL_PUSH: {
      const TComponente* bajo = envoltorio_.ComponenteEn(x, y);
      if (bajo && bajo->Tipo == TTipoComponente::Memo) return Fl_Double_Window::handle(evento);
      arrastrando_ = envoltorio_.PulsarRaton(x, y, Fl::event_button() == FL_LEFT_MOUSE);
      raizInicialX_ = Fl::event_x_root();
      raizInicialY_ = Fl::event_y_root();
      ventanaInicialX_ = this->x();
      ventanaInicialY_ = this->y();
      return 1;
    }
    case FL_DRAG:
      if (arrastrando_)
        position(ventanaInicialX_ + Fl::event_x_root() - raizInicialX_,
                 ventanaInicialY_ + Fl::event_y_root() - raizInicialY_);
      return 1;
    case FL_RELEASE:
      if (arrastrando_) {
        arrastrando_ = false;
        return 1;
      }
      envoltorio_.SoltarRaton(x, y, Fl::event_button() == FL_LEFT_MOUSE);
      Sincronizar();
      return 1;
    case FL_KEYBOARD:
    case FL_SHORTCUT: {
      // Return plays and Escape leaves, so a keyboard alone is enough.
      const int tecla = Fl::event_key();
      if (tecla != FL_Enter && tecla != FL_KP_Enter && tecla != FL_Escape) break;
      if (tecla == FL_Escape)
        envoltorio_.EExitClick();
      else
        envoltorio_.EPlayClick();
      Sincronizar();
      return 1;
    }
    default:
      break;
  }
  return Fl_Double_Window::handle(evento);
}

}  // namespace

std::string CarpetaLanzador() {
  return CarpetaDatos() + "lanzador/";
}

bool EjecutarLanzador(const std::string& mapeosMandos) {
  // A busy X server now and then refuses a connection for a moment: try for about two seconds.
  Display* pantalla = XOpenDisplay(nullptr);
  for (int intento = 0; !pantalla && intento < 10 && !SalidaPedida(); ++intento) {
    Dormir(200);
    pantalla = XOpenDisplay(nullptr);
  }
  if (!pantalla)
    TerminarConError("Error al abrir la pantalla: " + std::string(XDisplayName(nullptr)));
  fl_open_display(pantalla);
  Fl::set_font(kFuente, kNombreFuente);
  Fl::set_font(kFuenteAyuda, kNombreFuenteAyuda);
  Fl_Image::RGB_scaling(FL_RGB_SCALING_BILINEAR);

  TFEnvoltorio envoltorio;
  {
    int sx, sy, sw, sh;
    Fl::screen_xywh(sx, sy, sw, sh, 0);
    TVentanaLanzador ventana(sx + (sw - TFEnvoltorio::kAncho) / 2,
                             sy + (sh - TFEnvoltorio::kAlto) / 2, envoltorio);
    TMandoLanzador mando(mapeosMandos);
    ventana.Mostrar();
    // The wait wakes for a signal; its timeout also reads the pads twenty times a second.
    while (ventana.shown() && !SalidaPedida()) {
      Fl::wait(0.05);
      ventana.AtenderMando(mando);
    }
    if (ventana.shown()) ventana.hide();
    envoltorio.FormClose();
  }
  // The launcher must be off the screen before the game's window opens.
  Fl::check();
  XSync(fl_display, False);
  return envoltorio.Jugar();
}

namespace {
// The alert waits for a click; a quit signal closes it as it closes the launcher.
void VigilarAviso(void*) {
  if (!SalidaPedida()) {
    Fl::repeat_timeout(0.2, VigilarAviso);
    return;
  }
  if (Fl_Window* aviso = Fl::modal()) aviso->hide();
}
}  // namespace

bool MostrarAvisoLanzador(const std::string& texto) {
  if (!fl_display) {
    // FLTK ends the process when it cannot open a display itself.
    Display* pantalla = XOpenDisplay(nullptr);
    if (!pantalla) return false;
    fl_open_display(pantalla);
  }
  fl_message_title("Tobolino Adventures");
  Fl::add_timeout(0.2, VigilarAviso);
  fl_alert("%s", texto.c_str());
  Fl::remove_timeout(VigilarAviso);
  return true;
}
