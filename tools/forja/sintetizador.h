// The content build's small synthesiser: oscillators, seeded noise, envelopes, filters, a stereo
// reverb and width, the level tools (peak, loudness, fades, limiter) and the WAV writer. Every
// object owns only its own phase, filter or delay state; nothing is global, so pieces can be
// rendered on several threads and the same input always gives the same samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kMuestreo = 22050;  // samples per second, the mixer's rate
constexpr double kPi = 3.14159265358979323846;

// Deterministic noise (xorshift32); the seed usually comes from a name.
class TRuido {
 public:
  explicit TRuido(std::uint32_t semilla) : estado_(semilla ? semilla : 0x9E3779B9u) {}
  std::uint32_t Siguiente();
  double Uniforme() { return (Siguiente() >> 8) * (1.0 / 16777216.0); }  // 0..1
  double Blanco() { return Uniforme() * 2.0 - 1.0; }                     // -1..1

 private:
  std::uint32_t estado_;
};
std::uint32_t Semilla(const std::string& texto);  // FNV-1a of the text

enum class TOnda { Seno, Triangulo, Sierra, Cuadrado, Pulso, Ruido };
bool OndaDeNombre(const std::string& nombre, TOnda& onda);

// Band-limited oscillator: polyBLEP on the edges of saw and pulse; the triangle is the integral
// of the band-limited square.
class TOscilador {
 public:
  // Advances one sample at `hz` and returns -1..1. `ancho` is the pulse's duty cycle (0..1).
  double Paso(double hz, TOnda onda, double ancho = 0.5);
  double fase = 0.0;  // 0..1

 private:
  double integrador_ = 0.0;
  TRuido ruido_{0x1234567u};
};

// Attack, decay to a sustain level, release after the note ends. Times in seconds.
struct TEnvolvente {
  double ataque = 0.005;
  double decaida = 0.1;
  double sostenido = 0.8;  // 0..1
  double relajacion = 0.05;
  // Level at `t` seconds after the note started, for a note held `nota` seconds.
  double Valor(double t, double nota) const;
};

enum class TTipoFiltro { PasoBajo, PasoAlto, PasoBanda };
bool FiltroDeNombre(const std::string& nombre, TTipoFiltro& tipo);

// State-variable filter (trapezoidal integration): stable at any cutoff, cheap to retune.
class TFiltro {
 public:
  void Ajustar(double corteHz, double resonancia);  // resonance 0..1 (1 = self-oscillation)
  double Procesar(double x, TTipoFiltro tipo);

 private:
  double a1_ = 1, a2_ = 0, a3_ = 0, k_ = 2;
  double ic1_ = 0, ic2_ = 0;
};

// One-pole low-pass, for smoothing and damping.
class TPasoBajo1 {
 public:
  void Ajustar(double corteHz);
  double Procesar(double x) { return y_ += c_ * (x - y_); }

 private:
  double c_ = 1, y_ = 0;
};

// A stereo buffer of float samples at kMuestreo.
struct TEstereo {
  std::vector<float> izq, der;
  explicit TEstereo(std::size_t n = 0) : izq(n, 0.0f), der(n, 0.0f) {}
  std::size_t Muestras() const { return izq.size(); }
  void Redimensionar(std::size_t n) { izq.resize(n, 0.0f), der.resize(n, 0.0f); }
  void Sumar(std::size_t i, double valor, double panorama);  // panorama -1 (left) .. 1 (right)
};
// Equal-power gains for a panorama -1..1.
void GananciasPanorama(double panorama, double& izq, double& der);

// Stereo room: eight combs and four all-passes per side, the sides tuned apart.
struct TParametrosReverb {
  double sala = 0.75;          // 0..1, length of the tail
  double amortiguacion = 0.4;  // 0..1, how fast the highs die
};
void AplicarReverb(const TEstereo& envio, TEstereo& destino, const TParametrosReverb& p,
                   double mezcla);
// Samples a reverb tail of this room needs to fall below -60 dB.
std::size_t ColaReverb(const TParametrosReverb& p);

// Widens (ancho > 1) or narrows (< 1) the stereo image by scaling the side signal.
void Ensanchar(TEstereo& sonido, double ancho);

// Level tools.
double Pico(const TEstereo& sonido);
// Integrated loudness, in LUFS, of a K-weighted, gated measure (400 ms blocks, 75 % overlap).
double Sonoridad(const TEstereo& sonido);
void Ganancia(TEstereo& sonido, double factor);
// Removes DC and rumble below 20 Hz.
void QuitarContinua(TEstereo& sonido);
// Raised-cosine fades at both ends, in samples.
void Fundidos(TEstereo& sonido, std::size_t entrada, std::size_t salida);
// Keeps every sample under `techo` with a look-ahead gain that moves smoothly; `circular` treats
// the buffer as a loop so the gain is continuous across the seam.
void Limitar(TEstereo& sonido, double techo, bool circular);

double Decibelios(double amplitud);
double Amplitud(double decibelios);
double FrecuenciaNota(double midi);  // A4 = 69 = 440 Hz

// RIFF WAVE, 16-bit PCM at kMuestreo, mono (the mean of both sides) or stereo.
std::vector<std::uint8_t> CodificarWAV(const TEstereo& sonido, int canales);
