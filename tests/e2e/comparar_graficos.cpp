// Draws one scene of overlapping sprites in the real window with OpenGL while the recording
// backend keeps the same draws, reads the window back and compares it with the software painting.
// Usage: comparar_graficos OUTPUT_DIR. Writes opengl.png, grabadora.png and diferencia.png there;
// exit status 0 when the pictures agree, 1 when they differ, 2 when no window could be opened.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "app/pantallas.h"
#include "engine/grabadora.h"
#include "engine/graficos.h"
#include "engine/plataforma.h"
#include "engine/sprite.h"
#include "engine/video.h"
#include "tests/imagen_memoria.h"

namespace {

// A channel may differ by this much: texture filtering in 8-bit fixed point and blending round
// differently from the painter's doubles, by a few units at most.
constexpr int kToleranciaCanal = 8;
// Share of pixels allowed past that: edge pixels of scaled quads, whose coverage is decided by
// the rasterisers' own rounding of vertex positions.
constexpr double kFraccionPermitida = 0.005;

// Sends every call to OpenGL and to a recorder, translating texture ids between them.
class TDoble final : public TBackendGraficos {
 public:
  explicit TDoble(std::unique_ptr<TBackendGraficos> gl) : gl_(std::move(gl)) {}
  unsigned CrearTextura(int ancho, int alto, const std::uint8_t* rgba) override {
    const unsigned id = gl_->CrearTextura(ancho, alto, rgba);
    ids_[id] = Grabadora.CrearTextura(ancho, alto, rgba);
    return id;
  }
  void BorrarTextura(unsigned id) override {
    gl_->BorrarTextura(id);
    if (const auto it = ids_.find(id); it != ids_.end()) {
      Grabadora.BorrarTextura(it->second);
      ids_.erase(it);
    }
  }
  void Borrar() override {
    gl_->Borrar();
    Grabadora.Borrar();
  }
  void Mezcla(bool activa) override {
    gl_->Mezcla(activa);
    Grabadora.Mezcla(activa);
  }
  void Color(float r, float g, float b, float a) override {
    gl_->Color(r, g, b, a);
    Grabadora.Color(r, g, b, a);
  }
  void Triangulo(unsigned textura, const TVerticeDibujo (&v)[3]) override {
    gl_->Triangulo(textura, v);
    Grabadora.Triangulo(textura ? ids_.at(textura) : 0, v);
  }
  void Presentar() override {
    gl_->Presentar();
    Grabadora.Presentar();
  }
  TGrabadora Grabadora;

 private:
  std::unique_ptr<TBackendGraficos> gl_;
  std::map<unsigned, unsigned> ids_;
};

constexpr TPixelPrueba kMagenta{255, 0, 255, 255};

std::uint8_t Byte(double x) {
  return static_cast<std::uint8_t>(std::clamp(x, 0.0, 255.0));
}

TPixelPrueba Fondo(int x, int y) {
  for (const auto& [cx, cy] : {std::pair{120, 380}, std::pair{330, 300}, std::pair{560, 90}})
    if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < 900) return kMagenta;
  if (y > 340 + 30 * std::sin(x / 50.0))  // hills, with fine stripes
    return {Byte(40 + (x % 8 < 4 ? 30 : 0)), Byte(140 + y / 8), 50, 255};
  return {Byte(60 + y / 3), Byte(120 + y / 4), 230, 255};
}

// Three 88 x 73 frames: a ring of its own colour, magenta around it, a soft alpha rim.
TPixelPrueba Hoja(int x, int y) {
  const int f = x / 88;
  const double dx = x % 88 - 44, dy = y - 36, d = std::hypot(dx, dy);
  if (d > 34) return kMagenta;
  const TPixelPrueba colores[] = {{230, 60, 40, 255}, {50, 200, 80, 255}, {60, 90, 240, 255}};
  TPixelPrueba c = d < 12 ? TPixelPrueba{255, 255, 255, 255} : colores[f];
  if (std::fabs(dx) < 3) c = {20, 20, 20, 255};  // a bar to show orientation
  c[3] = Byte((34 - d) * 80);
  return c;
}

// Two by two frames of 40 x 40: diamonds in four colours.
TPixelPrueba Rejilla(int x, int y) {
  const int f = (y / 40) * 2 + x / 40;
  const int dx = std::abs(x % 40 - 20), dy = std::abs(y % 40 - 20);
  if (dx + dy > 17) return kMagenta;
  const TPixelPrueba colores[] = {
      {250, 200, 0, 255}, {0, 220, 220, 255}, {220, 0, 160, 255}, {255, 120, 0, 255}};
  return dx + dy > 13 ? TPixelPrueba{30, 30, 30, 255} : colores[f];
}

// A rounded button whose alpha fades toward its edge, with a gradient and a checker.
TPixelPrueba Boton(int x, int y) {
  const double d = std::hypot(x - 31.5, y - 31.5);
  const std::uint8_t a = Byte((31 - d) * 40);
  if ((x / 8 + y / 8) % 2 == 0) return {255, 240, 200, a};
  return {Byte(100 + x * 2), 60, Byte(250 - y * 3), a};
}

// A five-pointed star on magenta.
TPixelPrueba Estrella(int x, int y) {
  const double dx = x - 49.5, dy = y - 49.5;
  const double r = std::hypot(dx, dy), ang = std::atan2(dy, dx);
  const double borde = 26 + 20 * std::cos(5 * ang);
  if (r > borde) return kMagenta;
  return r > borde - 4 ? TPixelPrueba{200, 90, 0, 255} : TPixelPrueba{255, 220, 40, 255};
}

std::unique_ptr<TSprite> Crear(const std::string& nombre, bool animado, int ancho, int alto,
                               int anchoFrame, int altoFrame, TPixelPrueba (*pixel)(int, int)) {
  auto s = std::make_unique<TSprite>(nombre, animado, ancho, alto, anchoFrame, altoFrame);
  s->AsignarImagen(LectorMemoria(CodificarPNG(ancho, alto, pixel)));
  return s;
}

struct TEscena {
  std::unique_ptr<TSprite> fondo, cortada, porTextura, rejilla, estrella, boton;

  TEscena() {
    fondo = Crear("fondo", false, 640, 480, 0, 0, Fondo);
    fondo->Transparente = false;
    DividirFondo(*fondo);
    cortada = Crear("cortada", true, 264, 73, 88, 73, Hoja);
    cortada->AgregarTextura(176, 0, 128, 128, 0, 0, 88, 73);
    cortada->LiberarImagen();
    porTextura = Crear("porTextura", true, 264, 73, 88, 73, Hoja);
    for (int k = 0; k < 3; ++k) porTextura->AgregarTextura(88 * k, 0, 128, 128, 0, 0, 88, 73);
    porTextura->LiberarImagen();
    rejilla = Crear("rejilla", true, 80, 80, 40, 40, Rejilla);
    rejilla->AgregarTextura(0, 0, 128, 128, 0, 0, 80, 80);
    rejilla->LiberarImagen();
    estrella = Crear("estrella", false, 100, 100, 0, 0, Estrella);
    estrella->AgregarTextura(0, 0, 128, 128, 0, 0, 100, 100);
    estrella->LiberarImagen();
    boton = Crear("boton", false, 64, 64, 0, 0, Boton);
    boton->AgregarTextura(0, 0, 64, 64, 0, 0, 64, 64);
    boton->LiberarImagen();
  }

  void Dibujar() const {
    fondo->Dibujar();
    Colocar(*cortada, 40, 60);  // the third frame, its texture's only one
    cortada->TexturaElegida = 1;
    cortada->Dibujar();
    Colocar(*porTextura, 110, 80);
    porTextura->TexturaElegida = 2;
    porTextura->Dibujar();
    Colocar(*rejilla, 250, 70);
    rejilla->FrameX = rejilla->FrameY = 1;
    rejilla->Dibujar();
    Colocar(*estrella, 90, 100);
    estrella->Dibujar();
    Colocar(*boton, 170, 110, 0.61);
    boton->Dibujar();
    Colocar(*boton, 300, 180);
    boton->Dibujar();
    Colocar(*estrella, 330, 250, 0.61);
    estrella->Dibujar();
    Colocar(*porTextura, 360, 300);  // covers the scaled star in part
    porTextura->TexturaElegida = 3;
    porTextura->Dibujar();
    PosTelon = 480;  // the curtain, opening, over the right edge
    DibujarTelon();
  }

  static void Colocar(TSprite& s, int x, int y, double escala = 1.0) {
    s.X = x;
    s.Y = y;
    s.EscalaX = s.EscalaY = escala;
  }
};

TImagenRGBA LeerVentana() {
  TImagenRGBA imagen;
  imagen.Ancho = kAnchoPantalla;
  imagen.Alto = kAltoPantalla;
  imagen.Pixeles.resize(static_cast<std::size_t>(kAnchoPantalla) * kAltoPantalla * 4);
  std::vector<std::uint8_t> filas(imagen.Pixeles.size());
  glFinish();
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, kAnchoPantalla, kAltoPantalla, GL_RGBA, GL_UNSIGNED_BYTE, filas.data());
  const std::size_t fila = static_cast<std::size_t>(kAnchoPantalla) * 4;
  for (int y = 0; y < kAltoPantalla; ++y)  // OpenGL reads the bottom row first
    std::copy_n(&filas[(kAltoPantalla - 1 - y) * fila], fila, &imagen.Pixeles[y * fila]);
  for (std::size_t i = 3; i < imagen.Pixeles.size(); i += 4) imagen.Pixeles[i] = 255;
  return imagen;
}

struct TComparacion {
  int fuera = 0, maxima = 0, negrosGL = 0, negrosGrabadora = 0;
  double media = 0;
  TImagenRGBA diferencia;
};

TComparacion Comparar(const TImagenRGBA& a, const TImagenRGBA& b) {
  TComparacion r;
  r.diferencia = a;
  long long suma = 0;
  const std::size_t n = a.Pixeles.size() / 4;
  for (std::size_t i = 0; i < n; ++i) {
    int peor = 0;
    for (int k = 0; k < 3; ++k) {
      const int d = std::abs(a.Pixeles[i * 4 + k] - b.Pixeles[i * 4 + k]);
      peor = std::max(peor, d);
      suma += d;
      r.diferencia.Pixeles[i * 4 + k] = Byte(d * 16.0);
    }
    r.fuera += peor > kToleranciaCanal;
    r.maxima = std::max(r.maxima, peor);
    auto negro = [&](const TImagenRGBA& m) {
      return m.Pixeles[i * 4] + m.Pixeles[i * 4 + 1] + m.Pixeles[i * 4 + 2] == 0;
    };
    r.negrosGL += negro(a);
    r.negrosGrabadora += negro(b);
  }
  r.media = static_cast<double>(suma) / (n * 3);
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string salida = argc > 1 ? std::string(argv[1]) + "/" : "./";
  IniciarSDL("Tobolino");
  if (!Salir) IniciarVideo(kAnchoPantalla, kAltoPantalla);
  if (Salir) return 2;
  std::printf("renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

  auto doble = std::make_unique<TDoble>(CrearGraficosOpenGL());
  TGrabadora& grabadora = doble->Grabadora;
  FijarGraficos(std::move(doble));
  int estado = 0;
  {
    const TEscena escena;
    BorrarPantalla();
    Profundidad = 0.0;
    escena.Dibujar();
    const TImagenRGBA gl = LeerVentana();
    Graficos().Presentar();
    const TImagenRGBA pintada = grabadora.Pintar();
    const TComparacion c = Comparar(gl, pintada);

    GuardarPNG(gl, salida + "opengl.png");
    GuardarPNG(pintada, salida + "grabadora.png");
    GuardarPNG(c.diferencia, salida + "diferencia.png");
    const int total = kAnchoPantalla * kAltoPantalla;
    std::printf(
        "draws: %zu; pixels off by more than %d: %d of %d (%.3f%%, allowed %.1f%%); largest "
        "difference %d; mean difference %.3f; black pixels: OpenGL %d, painter %d\n",
        grabadora.UltimoFrame().size(), kToleranciaCanal, c.fuera, total, 100.0 * c.fuera / total,
        100.0 * kFraccionPermitida, c.maxima, c.media, c.negrosGL, c.negrosGrabadora);
    // A blank window would agree with a blank painting: the scene must show.
    if (c.negrosGrabadora > total / 2 || c.negrosGL > total / 2) {
      std::printf("the scene is mostly black\n");
      estado = 1;
    }
    if (c.fuera > total * kFraccionPermitida) estado = 1;
    MostrarPantalla();
  }
  FinalizarSDL();
  std::printf("%s\n", estado == 0 ? "PASS" : "FAIL");
  return estado;
}
