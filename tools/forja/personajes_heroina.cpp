// Tobolino: a round pink-orange creature with big eyes, a leaf sprout and little red feet; her
// sheet, her dust puff and her bubble shield.
#include <algorithm>
#include <cmath>

#include "tools/forja/lienzo.h"
#include "tools/forja/personajes.h"

using namespace lienzo;

namespace {
constexpr int kAncho = 67, kAlto = 60;
constexpr double kCx = 33.5;

const TColor kPiel = Hex(0xFF9470), kPanza = Hex(0xFFE2CC), kPies = Hex(0xE4483C),
             kHoja = Hex(0x5CC74A), kIris = Hex(0x5A3424), kMejilla = Hex(0xFF4F6E, 0.55);

enum class TCara { Normal, Abierta, Alegre, Agachada };

// One pose, facing right: feet (x offset from the centre, lift in pixels, tilt), arms (angle from
// hanging down, forward positive), the body ellipse and the face.
struct TPose {
  double PieLejosX = -7, PieLejosAlto = 0, PieLejosGiro = 0;
  double PieCercaX = 7, PieCercaAlto = 0, PieCercaGiro = 0;
  double BrazoLejos = 0.35, BrazoCerca = -0.2;
  double CuerpoY = 34, RadioX = 21.5, RadioY = 20.5;
  TCara Cara = TCara::Normal;
};

void Pie(cairo_t* cr, double x, double alto, double giro, bool lejos) {
  cairo_save(cr);
  cairo_translate(cr, kCx + x, 55 - alto);
  cairo_rotate(cr, giro);
  Elipse(cr, 0.8, 0, 7, 4);
  Sombreado(cr, lejos ? Oscuro(kPies, 0.18) : kPies, 1.6);
  cairo_restore(cr);
}

void Brazo(cairo_t* cr, double hombroX, double hombroY, double angulo, bool lejos) {
  cairo_save(cr);
  // A raised arm starts higher on the body and reaches out above it.
  const double alzado = std::clamp((std::fabs(angulo) - 1.2) / 1.4, 0.0, 1.0);
  cairo_translate(cr, hombroX - (hombroX > kCx ? 4 : -4) * alzado, hombroY - 13 * alzado);
  cairo_rotate(cr, -angulo);
  Elipse(cr, 0, 4.5 + 3 * alzado, 3.7, 5.6 + 1.2 * alzado);
  Sombreado(cr, lejos ? Oscuro(kPiel, 0.15) : kPiel, 1.6);
  cairo_restore(cr);
}

void Brote(cairo_t* cr, double baseY, double aplastado) {
  const double altura = 6 * aplastado;
  cairo_move_to(cr, kCx - 1, baseY + 1);
  cairo_curve_to(cr, kCx - 1, baseY - altura * 0.5, kCx - 3, baseY - altura * 0.8, kCx - 2,
                 baseY - altura);
  Linea(cr, Borde(kHoja), 3.2);
  cairo_move_to(cr, kCx - 1, baseY + 1);
  cairo_curve_to(cr, kCx - 1, baseY - altura * 0.5, kCx - 3, baseY - altura * 0.8, kCx - 2,
                 baseY - altura);
  Linea(cr, kHoja, 1.6);
  Hoja(cr, kCx - 2, baseY - altura, -2.55 + (1 - aplastado) * 0.5, 9, kHoja, Borde(kHoja));
  Hoja(cr, kCx - 2, baseY - altura, -0.5 - (1 - aplastado) * 0.4, 10, kHoja, Borde(kHoja));
}

void CajaCuerpo(const TPose& p, double& x, double& y, double& w, double& h) {
  x = kCx - p.RadioX;
  y = p.CuerpoY - p.RadioY;
  w = 2 * p.RadioX;
  h = 2 * p.RadioY;
}

// Eye centres of a pose (near eye first); the blink overlay uses the same ones.
void Ojos(const TPose& p, double& yOjos, double& cercaX, double& lejosX) {
  yOjos = p.CuerpoY - 4 + (p.Cara == TCara::Agachada ? 1 : 0);
  cercaX = kCx + 10;
  lejosX = kCx - 2.5;
}

void Cara(cairo_t* cr, const TPose& p) {
  double y, cerca, lejos;
  Ojos(p, y, cerca, lejos);
  const TColor tinta = Hex(0x2A1035);
  Rubor(cr, cerca + 6, y + 8.5, 4.5, 2.8, kMejilla);
  Rubor(cr, lejos - 5, y + 8.5, 3.8, 2.6, kMejilla);
  if (p.Cara == TCara::Alegre) {
    OjoCerrado(cr, cerca, y + 1, 4.2, true, 1.9);
    OjoCerrado(cr, lejos, y + 1, 3.8, true, 1.9);
    // Wide open smile.
    cairo_move_to(cr, kCx + 0.5, y + 8);
    cairo_curve_to(cr, kCx + 2, y + 16, kCx + 11, y + 16, kCx + 12.5, y + 8);
    cairo_close_path(cr);
    Fuente(cr, Hex(0x8A1E2E));
    cairo_fill_preserve(cr);
    Linea(cr, tinta, 1.4);
    Elipse(cr, kCx + 6.5, y + 12.6, 3.2, 1.6);
    Plano(cr, Hex(0xFF7F8E));
    return;
  }
  const double ry = p.Cara == TCara::Agachada ? 5.6 : 7.2;
  Ojo(cr, lejos, y, 4.6, ry - 0.4, 0.55, p.Cara == TCara::Agachada ? -0.3 : 0, kIris);
  Ojo(cr, cerca, y, 5.3, ry, 0.55, p.Cara == TCara::Agachada ? -0.3 : 0, kIris);
  if (p.Cara == TCara::Abierta) {
    Elipse(cr, kCx + 6, y + 11, 2.4, 2.8);
    Fuente(cr, Hex(0x8A1E2E));
    cairo_fill_preserve(cr);
    Linea(cr, tinta, 1.3);
  } else if (p.Cara == TCara::Agachada) {
    cairo_move_to(cr, kCx + 3.5, y + 9);
    cairo_line_to(cr, kCx + 8.5, y + 8.6);
    Linea(cr, tinta, 1.4);
  } else {
    cairo_new_sub_path(cr);
    cairo_arc(cr, kCx + 6, y + 7.5, 3.6, 0.2 * M_PI, 0.85 * M_PI);
    Linea(cr, tinta, 1.5);
  }
}

void Tobolino(cairo_t* cr, const TPose& p) {
  double bx, by, bw, bh;
  CajaCuerpo(p, bx, by, bw, bh);
  const bool agachada = p.Cara == TCara::Agachada;
  // Far side first: foot and arm behind the body.
  Pie(cr, p.PieLejosX, p.PieLejosAlto, p.PieLejosGiro, true);
  if (!agachada) Brazo(cr, kCx - 18, p.CuerpoY + 3, p.BrazoLejos, true);
  Brote(cr, by + 1.5, agachada ? 0.55 : p.RadioY > 21 ? 0.8 : 1.0);
  Elipse(cr, kCx, p.CuerpoY, p.RadioX, p.RadioY);
  SombreadoEn(cr, kPiel, bx, by, bw, bh, 2.0);
  // Belly patch, clipped to the body.
  cairo_save(cr);
  Elipse(cr, kCx, p.CuerpoY, p.RadioX - 1, p.RadioY - 1);
  cairo_clip(cr);
  Elipse(cr, kCx + 4, p.CuerpoY + p.RadioY * 0.62, p.RadioX * 0.58, p.RadioY * 0.42);
  Plano(cr, ConAlfa(kPanza, 0.8));
  cairo_restore(cr);
  Cara(cr, p);
  Pie(cr, p.PieCercaX, p.PieCercaAlto, p.PieCercaGiro, false);
  if (!agachada) Brazo(cr, kCx + 18.5, p.CuerpoY + 4, p.BrazoCerca, false);
}

// The closed lids drawn over the standing eyes.
void Parpado(cairo_t* cr, const TPose& p) {
  double bx, by, bw, bh, y, cerca, lejos;
  CajaCuerpo(p, bx, by, bw, bh);
  Ojos(p, y, cerca, lejos);
  Elipse(cr, lejos, y, 5.8, 8.3);
  Elipse(cr, cerca, y, 6.5, 8.9);
  SombreadoEn(cr, kPiel, bx, by, bw, bh, 0);
  OjoCerrado(cr, lejos, y + 1, 3.8, false, 1.8);
  OjoCerrado(cr, cerca, y + 1, 4.3, false, 1.8);
}

TPose Paso(int columna) {
  TPose p;
  switch (columna) {
    case 1:
      p.PieCercaX = 11, p.PieCercaAlto = 2, p.PieCercaGiro = -0.25;
      p.PieLejosX = -10, p.PieLejosAlto = 0.5;
      p.BrazoCerca = -0.6, p.BrazoLejos = 0.7;
      break;
    case 2:
      p.PieCercaX = 14, p.PieCercaAlto = 3.5, p.PieCercaGiro = -0.35;
      p.PieLejosX = -13, p.PieLejosAlto = 0.5, p.PieLejosGiro = 0.2;
      p.BrazoCerca = -0.95, p.BrazoLejos = 1.0;
      break;
    case 3:
      p.PieLejosX = 9, p.PieLejosAlto = 2, p.PieLejosGiro = -0.25;
      p.PieCercaX = -9, p.PieCercaAlto = 0.5;
      p.BrazoCerca = 0.55, p.BrazoLejos = -0.3;
      break;
    case 4:
      p.PieLejosX = 12, p.PieLejosAlto = 3.5, p.PieLejosGiro = -0.35;
      p.PieCercaX = -12, p.PieCercaAlto = 0.5, p.PieCercaGiro = 0.2;
      p.BrazoCerca = 0.95, p.BrazoLejos = -0.6;
      break;
    default:
      break;
  }
  return p;
}

TPose Agachada() {
  TPose p;
  p.CuerpoY = 44, p.RadioX = 24, p.RadioY = 15;
  p.PieLejosX = -14, p.PieCercaX = 13;
  p.Cara = TCara::Agachada;
  return p;
}

TPose EnElAire() {
  TPose p;
  p.CuerpoY = 32, p.RadioX = 20.5, p.RadioY = 21.2;
  p.PieLejosX = -6, p.PieLejosAlto = 5, p.PieLejosGiro = 0.35;
  p.PieCercaX = 7, p.PieCercaAlto = 3, p.PieCercaGiro = 0.45;
  p.BrazoCerca = 2.4, p.BrazoLejos = -2.3;
  p.Cara = TCara::Abierta;
  return p;
}

TPose Festejo() {
  TPose p;
  p.CuerpoY = 33;
  p.PieLejosX = -8, p.PieLejosAlto = 1;
  p.PieCercaX = 10, p.PieCercaAlto = 4, p.PieCercaGiro = -0.4;
  p.BrazoCerca = 2.75, p.BrazoLejos = -2.6;
  p.Cara = TCara::Alegre;
  return p;
}

void Celda(cairo_t* cr, int columna, int fila, bool espejo, const TPose& p, bool parpado) {
  AbrirCelda(cr, columna * kAncho, fila * kAlto, kAncho, kAlto, espejo);
  if (parpado)
    Parpado(cr, p);
  else
    Tobolino(cr, p);
  CerrarCelda(cr);
}
}  // namespace

cairo_surface_t* PintarTobolino() {
  cairo_surface_t* s = Superficie(5 * kAncho, 4 * kAlto);
  cairo_t* cr = cairo_create(s);
  for (int fila = 0; fila < 2; ++fila)
    for (int c = 0; c < 5; ++c) Celda(cr, c, fila, fila == 1, Paso(c), false);
  Celda(cr, 0, 2, false, Agachada(), false);
  Celda(cr, 1, 2, true, Agachada(), false);
  Celda(cr, 2, 2, false, TPose{}, true);
  Celda(cr, 3, 2, true, TPose{}, true);
  Celda(cr, 0, 3, false, EnElAire(), false);
  Celda(cr, 1, 3, true, EnElAire(), false);
  for (int c = 2; c < 4; ++c) {
    AbrirCelda(cr, c * kAncho, 3 * kAlto, kAncho, kAlto, c == 3);
    Tobolino(cr, Festejo());
    Destello(cr, 9, 12, 4.5, Hex(0xFFE066));
    Destello(cr, 60, 20, 3.5, Hex(0xFFF3B0));
    Destello(cr, 56, 6, 2.5, Hex(0xFFE066));
    CerrarCelda(cr);
  }
  cairo_destroy(cr);
  return s;
}

cairo_surface_t* PintarHumo() {
  cairo_surface_t* s = Superficie(kAncho, 4 * kAlto);
  cairo_t* cr = cairo_create(s);
  const TColor nube = Hex(0xF6EEE2), sombra = Hex(0xC9B59C);
  for (int etapa = 0; etapa < 4; ++etapa) {
    AbrirCelda(cr, 0, etapa * kAlto, kAncho, kAlto, false);
    const double alfa = 1.0 - 0.22 * etapa;
    for (int lado = -1; lado <= 1; lado += 2)
      for (int k = 0; k < 3; ++k) {
        const double x = kCx + lado * (5 + 4 * etapa + 5 * k - k * (etapa == 0));
        const double r = (4.6 - 0.9 * k) * (1 + 0.2 * etapa);
        const double y = 55 - r * 0.6 - etapa * (1.5 + k * 1.2);
        Circulo(cr, x, y, r);
        Sombreado(cr, ConAlfa(nube, alfa), 1.2, ConAlfa(sombra, alfa));
      }
    CerrarCelda(cr);
  }
  cairo_destroy(cr);
  return s;
}

cairo_surface_t* PintarEscudo() {
  cairo_surface_t* s = Superficie(70, 68);
  cairo_t* cr = cairo_create(s);
  Pompa(cr, 35, 34, 32.5, 0.06, 0.7, Hex(0x4FB6F0, 0.9));
  Elipse(cr, 18, 19, 3.2, 2.2);
  Plano(cr, Hex(0xFFFFFF, 0.95));
  cairo_new_sub_path(cr);
  cairo_arc(cr, 35, 34, 28, 0.12 * M_PI, 0.3 * M_PI);
  Linea(cr, Hex(0xFFFFFF, 0.6), 2.0);
  cairo_destroy(cr);
  return s;
}
