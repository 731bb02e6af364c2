// The launcher window's layout and behaviour, apart from any toolkit: its components in painting
// order, which one lies under the pointer, and the handlers for hover, clicks, tabs and the press
// animation. Owns: the components' positions, visibility and caption colours, the selected page
// and the outcome (Jugar, closed); it lives as long as the launcher window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TColor {
  std::uint8_t R = 0, G = 0, B = 0;
  bool operator==(const TColor&) const = default;
};

inline constexpr TColor kBlanco{255, 255, 255};
inline constexpr TColor kNegro{0, 0, 0};
inline constexpr TColor kPlata{192, 192, 192};

enum class TTipoComponente { Forma, Imagen, Etiqueta, Paginas, Memo };
enum class TCursor { Flecha, Mano, Mover };

class TFEnvoltorio;
using TManejador = void (TFEnvoltorio::*)();  // an event handler of the window

struct TComponente {
  std::string Nombre;
  TTipoComponente Tipo = TTipoComponente::Forma;
  int X = 0, Y = 0, Ancho = 0, Alto = 0;  // pixels; on a page, relative to the page
  int Pagina = -1;                        // the page holding it, -1 on the window
  bool Visible = true;
  // Shapes: the outline is drawn inside the bounds, Grosor pixels wide (0: none).
  bool ConRelleno = false;
  TColor Relleno{};
  TColor Borde{};
  int Grosor = 0;
  // Pictures: a bitmap file of the launcher folder, empty for none.
  std::string Imagen;
  bool Estirar = false;  // stretched to the bounds; otherwise drawn from its top-left, cropped
  // Labels: transparent, top-left aligned unless Centrado.
  std::string Texto;
  TColor ColorTexto = kBlanco;
  int Tamano = 0;  // character height in pixels
  bool Centrado = false;
  // Paginas and Memo use Relleno as their background colour.
  TCursor Cursor = TCursor::Flecha;
  TManejador AlMover = nullptr;   // mouse move
  TManejador AlPulsar = nullptr;  // left click
  bool Arrastra = false;          // a press here starts moving the window
};

class TFEnvoltorio {
 public:
  static constexpr int kAncho = 606;  // client size, pixels
  static constexpr int kAlto = 497;

  // Builds the components as designed and runs FormCreate.
  TFEnvoltorio();

  void FormCreate();
  void FormShow();
  void FormClose() {}

  void MarcoMouseMove();
  void ECerrarClick();
  void ECerrarMouseMove();
  void EGameClick();
  void EGameMouseMove();
  void EHelpClick();
  void EHelpMouseMove();
  void EPlayClick();
  void EPlayMouseMove();
  void EExitClick();
  void EExitMouseMove();

  // Pointer input in client pixels. MoverRaton returns whether a caption changed colour;
  // PulsarRaton returns whether the press starts a window move (any button); a left press and
  // release on the same component is a click.
  bool MoverRaton(int x, int y);
  bool PulsarRaton(int x, int y, bool izquierdo);
  void SoltarRaton(int x, int y, bool izquierdo);

  // The topmost visible component at a client point; nullptr for the bare window.
  const TComponente* ComponenteEn(int x, int y) const;
  TCursor CursorEn(int x, int y) const;

  // Client position of a component (pages are offset by the page container).
  int XAbsoluta(const TComponente& c) const;
  int YAbsoluta(const TComponente& c) const;

  TComponente& operator[](std::string_view nombre);
  const TComponente& operator[](std::string_view nombre) const;
  const std::vector<TComponente>& Componentes() const { return componentes_; }

  int Pagina() const { return pagina_; }
  bool Jugar() const { return jugar_; }
  bool Cerrada() const { return cerrada_; }

  // The toolkit's repaint, and the wait of the press animation (ms).
  std::function<void()> Repintar = [] {};
  std::function<void(std::uint32_t)> Esperar;

 private:
  void SeleccionarPestana(std::string_view fondo, int pagina);
  void AnimarPulsacion(TComponente& etiqueta, TComponente& boton, bool repintarAlSubir);
  void Oscurecer(std::string_view etiqueta);
  void Cerrar() { cerrada_ = true; }

  std::vector<TComponente> componentes_;
  const TComponente* pulsado_ = nullptr;
  int pagina_ = 0;
  bool jugar_ = false;
  bool cerrada_ = false;
  bool cambio_ = false;  // a caption changed colour in the current mouse move
};
