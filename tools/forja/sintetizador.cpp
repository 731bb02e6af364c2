/*
 * Sound-building helpers: a xorshift noise source and a string hash for seeding, name-to-enum
 * lookups, an oscillator with smoothed edges, an attack-decay-sustain-release envelope, a resonant
 * two-pole filter and a one-pole low pass. It also provides equal-power panning into a stereo
 * buffer and conversions between decibels, amplitude and MIDI notes. TOscilador, TFiltro and
 * TRuido keep state between calls, so each is stepped once per sample, in order. TFiltro::Procesar
 * uses the coefficients left by the last Ajustar.
 */
#include "tools/forja/sintetizador.h"

#include <algorithm>
#include <cmath>
#include <map>

std::uint32_t TRuido::Siguiente() {
  // Xorshift with shifts 13, 17 and 5; a state of 0 stays 0 forever.
  estado_ ^= estado_ << 13;
  estado_ ^= estado_ >> 17;
  estado_ ^= estado_ << 5;
  return estado_;
}

std::uint32_t Semilla(const std::string& texto) {
  std::uint32_t h = 2166136261u;
  // Each byte is xored in and the result multiplied, so the seed depends on byte order. An empty
  // string returns the starting value.
  for (const unsigned char c : texto) h = (h ^ c) * 16777619u;
  return h;
}

bool OndaDeNombre(const std::string& nombre, TOnda& onda) {
  static const std::map<std::string, TOnda> nombres = {
      {"seno", TOnda::Seno},         {"triangulo", TOnda::Triangulo}, {"sierra", TOnda::Sierra},
      {"cuadrado", TOnda::Cuadrado}, {"pulso", TOnda::Pulso},         {"ruido", TOnda::Ruido}};
  const auto i = nombres.find(nombre);
  // An unknown name returns false and leaves onda untouched.
  if (i == nombres.end()) return false;
  onda = i->second;
  return true;
}

namespace {
// Correction around a discontinuity of height 2 at phase 0, for a phase step dt.
double PolyBlep(double t, double dt) {
  // Within one step after the jump, t / dt runs 0 to 1 and the correction goes from -1 to 0.
  // Within one step before the jump, it rises from 0 to 1.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}
}  // namespace

double TOscilador::Paso(double hz, TOnda onda, double ancho) {
  // Negative rates freeze the phase, and steps are capped at half a cycle.
  const double dt = std::clamp(hz / kMuestreo, 0.0, 0.5);
  double y = 0.0;
  switch (onda) {
    case TOnda::Seno:
      y = std::sin(2.0 * kPi * fase);
      break;
    case TOnda::Triangulo:
      y = 1.0 - 4.0 * std::fabs(fase - 0.5);
      break;
    case TOnda::Sierra:
      y = 2.0 * fase - 1.0 - PolyBlep(fase, dt);
      break;
    case TOnda::Cuadrado:
    case TOnda::Pulso: {
      // Square is fixed at w = 0.5, and pulse width is held to 0.05–0.95. A width of 0.25 averages
      // 2 × 0.25 - 1 = -0.5, the offset removed below.
      const double w = onda == TOnda::Cuadrado ? 0.5 : std::clamp(ancho, 0.05, 0.95);
      y = (fase < w ? 1.0 : -1.0) + PolyBlep(fase, dt) -
          PolyBlep(std::fmod(fase + 1.0 - w, 1.0), dt);
      y -= 2.0 * w - 1.0;  // no DC for narrow pulses
      break;
    }
    case TOnda::Ruido:
      // A new value at every wrap: at high rates white noise, at low rates a stepped buzz.
      if (fase + dt >= 1.0 || hz <= 0.0 || hz >= kMuestreo) integrador_ = ruido_.Blanco();
      y = integrador_;
      break;
  }
  fase += dt;
  if (fase >= 1.0) fase -= 1.0;
  return y;
}

namespace {
// Exponential-looking fall from 1 at x = 0 to exactly 0 at x = 1.
double Caida(double x) {
  static const double fin = std::exp(-5.0);
  // Subtracting e^-5 and rescaling makes Caida(0) = 1 and Caida(1) = 0.
  return (std::exp(-5.0 * x) - fin) / (1.0 - fin);
}
}  // namespace

// t is the time since the note began and nota is its held length. Release starts from the level
// reached at nota, so a 0.05 s note with a 0.1 s attack releases from 0.5.
double TEnvolvente::Valor(double t, double nota) const {
  if (t < 0.0) return 0.0;
  const double a = std::max(ataque, 0.001);
  auto nivel = [&](double u) {
    if (u < a) return u / a;
    if (u < a + decaida) return sostenido + (1.0 - sostenido) * Caida((u - a) / decaida);
    return sostenido;
  };
  if (t < nota) return nivel(t);
  const double r = std::max(relajacion, 0.002);
  const double x = (t - nota) / r;
  return x >= 1.0 ? 0.0 : nivel(nota) * Caida(x);
}

bool FiltroDeNombre(const std::string& nombre, TTipoFiltro& tipo) {
  if (nombre == "pasobajo")
    tipo = TTipoFiltro::PasoBajo;
  else if (nombre == "pasoalto")
    tipo = TTipoFiltro::PasoAlto;
  else if (nombre == "pasobanda")
    tipo = TTipoFiltro::PasoBanda;
  else
    return false;
  return true;
}

void TFiltro::Ajustar(double corteHz, double resonancia) {
  const double fc = std::clamp(corteHz, 10.0, 0.45 * kMuestreo);
  const double g = std::tan(kPi * fc / kMuestreo);
  // Resonance 0 to 0.98 maps to damping k from 2 down to 0.04.
  k_ = 2.0 - 2.0 * std::clamp(resonancia, 0.0, 0.98);
  a1_ = 1.0 / (1.0 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

// Runs one sample through the trapezoidal state-variable filter, with ic1_ and ic2_ carrying its
// two integrator states to the next call.
double TFiltro::Procesar(double x, TTipoFiltro tipo) {
  const double v3 = x - ic2_;
  const double v1 = a1_ * ic1_ + a2_ * v3;
  const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  switch (tipo) {
    case TTipoFiltro::PasoBajo:
      return v2;
    case TTipoFiltro::PasoAlto:
      return x - k_ * v1 - v2;
    case TTipoFiltro::PasoBanda:
      return k_ * v1;  // unity gain at the centre
  }
  return v2;
}

void TPasoBajo1::Ajustar(double corteHz) {
  c_ = 1.0 - std::exp(-2.0 * kPi * std::clamp(corteHz, 1.0, 0.45 * kMuestreo) / kMuestreo);
}

void GananciasPanorama(double panorama, double& izq, double& der) {
  // Equal-power pan: centre gives cos(π/4) × √2 = 1 on both sides, and full left gives √2 and 0.
  const double p = (std::clamp(panorama, -1.0, 1.0) + 1.0) * 0.25 * kPi;
  izq = std::cos(p) * std::sqrt(2.0);
  der = std::sin(p) * std::sqrt(2.0);
}

void TEstereo::Sumar(std::size_t i, double valor, double panorama) {
  double gi, gd;
  GananciasPanorama(panorama, gi, gd);
  izq[i] += static_cast<float>(valor * gi);
  der[i] += static_cast<float>(valor * gd);
}

double Decibelios(double amplitud) {
  // Amplitudes are floored at 1e-9, so silence reads -180 dB rather than minus infinity.
  return 20.0 * std::log10(std::max(amplitud, 1e-9));
}

double Amplitud(double decibelios) {
  return std::pow(10.0, decibelios / 20.0);
}

double FrecuenciaNota(double midi) {
  // MIDI note 69 is 440 Hz, and each 12 steps doubles it, so 81 gives 880.
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}
