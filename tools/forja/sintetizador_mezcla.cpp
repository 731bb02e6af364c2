// The synthesiser's stereo stage: reverb, width, levels, limiter and the WAV writer.
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

#include "tools/forja/sintetizador.h"

namespace {
// Delay lengths in samples at 22050 Hz; the right side is spread a little longer.
constexpr std::array<int, 8> kPeines = {558, 594, 638, 678, 711, 745, 778, 808};
// The all-pass lengths. Both sets of lengths get kSeparacion added for the right side, so the two
// sides' echoes fall at different times.
constexpr std::array<int, 4> kPasatodos = {278, 220, 170, 112};
constexpr int kSeparacion = 11;

// Feedback comb: it returns the sample written one buffer length ago and writes back the input
// plus that sample, low-passed and scaled by the feedback, so each trip round the loop loses level
// and highs.
class TPeine {
 public:
  explicit TPeine(int n) : b_(static_cast<std::size_t>(n), 0.0) {}
  double Procesar(double x, double realimentacion, double amortiguacion) {
    const double y = b_[i_];
    // One-pole low-pass inside the loop: with amortiguacion 0 the echo passes unchanged, and
    // higher values keep more of the previous filtered value, which dulls each repeat.
    filtro_ = y * (1.0 - amortiguacion) + filtro_ * amortiguacion;
    b_[i_] = x + filtro_ * realimentacion;
    if (++i_ == b_.size()) i_ = 0;
    return y;
  }

 private:
  std::vector<double> b_;
  std::size_t i_ = 0;
  double filtro_ = 0.0;
};

// Diffuser: a delay with a fixed 0.5 feedback whose output is the delayed sample minus the input;
// it smears the combs' echoes into a denser tail.
class TPasatodo {
 public:
  explicit TPasatodo(int n) : b_(static_cast<std::size_t>(n), 0.0) {}
  double Procesar(double x) {
    const double y = b_[i_];
    b_[i_] = x + y * 0.5;
    if (++i_ == b_.size()) i_ = 0;
    return y - x;
  }

 private:
  std::vector<double> b_;
  std::size_t i_ = 0;
};

// Comb feedback from room size: sala 0 gives 0.7 and sala 1 gives 0.98. Values outside 0..1 are
// clamped, so the loop gain stays under 1 and the tail always decays.
double Realimentacion(const TParametrosReverb& p) {
  return 0.7 + 0.28 * std::clamp(p.sala, 0.0, 1.0);
}

// Adds one side's wet signal into `salida`. The input is the sum of both sides, so a sound panned
// hard left still reverberates on the right. `salida` may be longer than `entrada`; past that end
// the input is silence and only the tail rings.
void ReverbLado(const std::vector<float>& entrada, const std::vector<float>& otra,
                std::vector<float>& salida, const TParametrosReverb& p, int separacion,
                double mezcla) {
  std::vector<TPeine> peines;
  std::vector<TPasatodo> pasatodos;
  // The delay lines are fresh on every call, so each side starts from silence; `separacion`
  // lengthens every line of the right side.
  for (const int n : kPeines) peines.emplace_back(n + separacion);
  for (const int n : kPasatodos) pasatodos.emplace_back(n + separacion);
  const double fb = Realimentacion(p);
  // Damping is scaled into 0..0.4, so even the dullest room passes 60 % of each echo straight
  // through the loop filter.
  const double am = std::clamp(p.amortiguacion, 0.0, 1.0) * 0.4;
  for (std::size_t i = 0; i < salida.size(); ++i) {
    const double x = i < entrada.size() ? (entrada[i] + otra[i]) * 0.015 : 0.0;
    double y = 0.0;
    for (TPeine& c : peines) y += c.Procesar(x, fb, am);
    for (TPasatodo& a : pasatodos) y = a.Procesar(y);
    // Added, not assigned: the caller's buffer keeps its dry signal and the wet tail is mixed on
    // top.
    salida[i] += static_cast<float>(y * mezcla * 3.0);
  }
}
}  // namespace

// `destino` must be a separate buffer from `envio`, because the right pass reads the left input
// after the left pass has added into its output. The length of `destino` sets how long the tail
// runs.
void AplicarReverb(const TEstereo& envio, TEstereo& destino, const TParametrosReverb& p,
                   double mezcla) {
  ReverbLado(envio.izq, envio.der, destino.izq, p, 0, mezcla);
  ReverbLado(envio.der, envio.izq, destino.der, p, kSeparacion, mezcla);
}

std::size_t ColaReverb(const TParametrosReverb& p) {
  // Worked number: sala 0.75 gives feedback 0.91, and ln(0.001)/ln(0.91) ≈ 73 trips round the
  // 808-sample comb. That is ≈ 59,200 samples, plus a 2000-sample margin, or about 2.8 s.
  const double pasadas = std::log(0.001) / std::log(Realimentacion(p));
  return static_cast<std::size_t>(pasadas * kPeines.back()) + 2000;
}

void Ensanchar(TEstereo& sonido, double ancho) {
  for (std::size_t i = 0; i < sonido.Muestras(); ++i) {
    const double m = 0.5 * (sonido.izq[i] + sonido.der[i]);
    const double s = 0.5 * (sonido.izq[i] - sonido.der[i]) * ancho;
    sonido.izq[i] = static_cast<float>(m + s);
    sonido.der[i] = static_cast<float>(m - s);
  }
}

// The largest absolute sample over both sides; 0 for an empty buffer.
double Pico(const TEstereo& sonido) {
  double pico = 0.0;
  for (std::size_t i = 0; i < sonido.Muestras(); ++i)
    pico = std::max({pico, std::fabs(double(sonido.izq[i])), std::fabs(double(sonido.der[i]))});
  return pico;
}

void Ganancia(TEstereo& sonido, double factor) {
  for (float& x : sonido.izq) x = static_cast<float>(x * factor);
  for (float& x : sonido.der) x = static_cast<float>(x * factor);
}

namespace {
// Biquad in direct form I, with coefficients already divided by a0; the history starts at zero.
struct TBicuadratico {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double Procesar(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

// The two stages of the K weighting (a high shelf for the head, a high-pass for the ear),
// designed for our rate from their analogue parameters.
std::array<TBicuadratico, 2> PonderacionK() {
  // Rebuilt on every call from kMuestreo, so each caller gets filters with no history.
  const double fs = kMuestreo;
  double w0 = 2 * kPi * 1681.974450955533 / fs;
  const double a = std::pow(10.0, 3.999843853973347 / 40.0);
  double alfa = std::sin(w0) / (2 * 0.7071752369554196);
  double c = std::cos(w0);
  const double sa = 2 * std::sqrt(a) * alfa;
  double a0 = (a + 1) - (a - 1) * c + sa;
  TBicuadratico estante{a * ((a + 1) + (a - 1) * c + sa) / a0,
                        -2 * a * ((a - 1) + (a + 1) * c) / a0,
                        a * ((a + 1) + (a - 1) * c - sa) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
                        ((a + 1) - (a - 1) * c - sa) / a0};
  // The high-pass stage reuses w0, alfa and c with its own frequency and Q.
  w0 = 2 * kPi * 38.13547087602444 / fs;
  alfa = std::sin(w0) / (2 * 0.5003270373238773);
  c = std::cos(w0);
  a0 = 1 + alfa;
  TBicuadratico alto{(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0,
                     (1 - alfa) / a0};
  return {estante, alto};
}

std::vector<double> Ponderado(const std::vector<float>& lado) {
  auto f = PonderacionK();
  std::vector<double> y(lado.size());
  for (std::size_t i = 0; i < lado.size(); ++i) y[i] = f[1].Procesar(f[0].Procesar(lado[i]));
  return y;
}
}  // namespace

// Worked size: a 1 s sound of 22050 samples gives 8820-sample blocks every 2205 samples, starting
// at 0 through 13230, which makes seven blocks. A sound shorter than one block is measured as a
// single block of its full length.
double Sonoridad(const TEstereo& sonido) {
  const std::vector<double> l = Ponderado(sonido.izq), r = Ponderado(sonido.der);
  const std::size_t n = l.size();
  const std::size_t bloque = std::min<std::size_t>(n, kMuestreo * 4 / 10);
  const std::size_t paso = std::max<std::size_t>(1, bloque / 4);
  if (bloque == 0) return -70.0;
  std::vector<double> cuadrados;  // mean square of both sides per block
  for (std::size_t inicio = 0; inicio + bloque <= n; inicio += paso) {
    double s = 0.0;
    for (std::size_t i = inicio; i < inicio + bloque; ++i) s += l[i] * l[i] + r[i] * r[i];
    cuadrados.push_back(s / bloque);
  }
  // The 1e-12 floor keeps log10 finite; a silent block reads about -120.7.
  auto lufs = [](double z) { return -0.691 + 10.0 * std::log10(std::max(z, 1e-12)); };
  // If no block passes the gate, the 1e-12 floor is returned instead of dividing by zero.
  auto media = [&](double umbral) {
    double s = 0.0;
    int k = 0;
    for (const double z : cuadrados)
      if (lufs(z) > umbral) s += z, ++k;
    return k ? s / k : 1e-12;
  };
  // Two-pass gating. Blocks above -70 set a first level, and the result averages only the blocks
  // within 10 of it, so pauses and quiet tails don't drag the figure down.
  const double relativo = lufs(media(-70.0)) - 10.0;
  return lufs(media(relativo));
}

void QuitarContinua(TEstereo& sonido) {
  // Pole r = 1 - 2π·20/22050 ≈ 0.9943; the closer r is to 1, the lower the corner.
  const double r = 1.0 - 2.0 * kPi * 20.0 / kMuestreo;
  for (std::vector<float>* lado : {&sonido.izq, &sonido.der}) {
    double x1 = 0.0, y1 = 0.0;
    for (float& x : *lado) {
      const double y = x - x1 + r * y1;
      x1 = x, y1 = y;
      x = static_cast<float>(y);
    }
  }
}

void Fundidos(TEstereo& sonido, std::size_t entrada, std::size_t salida) {
  const std::size_t n = sonido.Muestras();
  // Both lengths are clamped to the buffer, and a zero length skips its loop, avoiding a division
  // by zero. Where the two fades overlap, samples get both gains.
  entrada = std::min(entrada, n), salida = std::min(salida, n);
  for (std::size_t i = 0; i < entrada; ++i) {
    const double g = 0.5 - 0.5 * std::cos(kPi * i / entrada);
    sonido.izq[i] = static_cast<float>(sonido.izq[i] * g);
    sonido.der[i] = static_cast<float>(sonido.der[i] * g);
  }
  for (std::size_t i = 0; i < salida; ++i) {
    const double g = 0.5 - 0.5 * std::cos(kPi * i / salida);  // 0 at the last sample
    sonido.izq[n - 1 - i] = static_cast<float>(sonido.izq[n - 1 - i] * g);
    sonido.der[n - 1 - i] = static_cast<float>(sonido.der[n - 1 - i] * g);
  }
}

// Works in three passes: first the gain each sample needs on its own, then the minimum of that
// need within ±kVentana, then a moving average of those minima. Example: with techo 0.9, a sample
// peaking at 1.2 needs 0.75, and neighbours within 5 ms are turned down smoothly around it.
void Limitar(TEstereo& sonido, double techo, bool circular) {
  const std::size_t n = sonido.Muestras();
  if (n == 0) return;
  // 22050/200 is 110 samples, so the averaging box spans 221 samples.
  constexpr std::size_t kVentana = kMuestreo / 200;  // 5 ms look-ahead, each side
  std::vector<double> necesaria(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double p = std::max(std::fabs(double(sonido.izq[i])), std::fabs(double(sonido.der[i])));
    necesaria[i] = p > techo ? techo / p : 1.0;
  }
  // Indices beyond the ends wrap when looping, else count as needing no reduction.
  const long total = static_cast<long>(n), w = static_cast<long>(kVentana);
  // The double modulo keeps negative indices in range when looping, so -1 maps to n-1.
  auto en = [&](long i) {
    if (circular) return necesaria[static_cast<std::size_t>(((i % total) + total) % total)];
    return i < 0 || i >= total ? 1.0 : necesaria[static_cast<std::size_t>(i)];
  };
  // Minimum over [i - w, i + w], then a box average of the same half-width: the average never
  // rises above the need of any sample inside it, so no peak escapes.
  std::vector<double> minimo(n + 2 * kVentana);
  std::deque<long> cola;
  // Monotonic deque: the back is dropped while it is no smaller than the new value, so the front
  // is the smallest need in the last 2w+1 indices. Starting at -2w fills centres from -w, which
  // the box around sample 0 needs.
  for (long j = -2 * w; j < total + 2 * w; ++j) {
    while (!cola.empty() && en(cola.back()) >= en(j)) cola.pop_back();
    cola.push_back(j);
    while (cola.front() < j - 2 * w) cola.pop_front();
    // The deque spans [j-2w, j], which is the window [centre-w, centre+w]. minimo is shifted by w,
    // so centre -w is stored at index 0.
    const long centro = j - w;
    if (centro >= -w && centro < total + w)
      minimo[static_cast<std::size_t>(centro + w)] = en(cola.front());
  }
  double suma = 0.0;
  // Seeds the running sum with the minima of centres -w..w, the box around sample 0.
  for (long j = 0; j < 2 * w + 1 && j < static_cast<long>(minimo.size()); ++j) suma += minimo[j];
  for (std::size_t i = 0; i < n; ++i) {
    const double g = suma / (2 * w + 1);
    sonido.izq[i] = static_cast<float>(sonido.izq[i] * g);
    sonido.der[i] = static_cast<float>(sonido.der[i] * g);
    // Slides the box by one sample: it adds the centre entering on the right and drops the one
    // leaving on the left.
    if (i + 2 * kVentana + 1 < minimo.size()) suma += minimo[i + 2 * kVentana + 1] - minimo[i];
  }
}

// Writes a 44-byte header followed by the samples; `entero` writes each multi-byte field
// little-endian through byte shifts. Stereo interleaves left then right.
std::vector<std::uint8_t> CodificarWAV(const TEstereo& sonido, int canales) {
  const std::uint32_t n = static_cast<std::uint32_t>(sonido.Muestras());
  const std::uint32_t c = static_cast<std::uint32_t>(canales);
  const std::uint32_t datos = n * 2u * c;
  std::vector<std::uint8_t> b(44 + static_cast<std::size_t>(datos));
  std::size_t p = 0;
  auto texto = [&](const char* s) {
    for (int i = 0; i < 4; ++i) b[p++] = static_cast<std::uint8_t>(s[i]);
  };
  auto entero = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b[p++] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  texto("RIFF");
  entero(36 + datos, 4);
  texto("WAVE");
  texto("fmt ");
  entero(16, 4);
  entero(1, 2);  // PCM
  entero(c, 2);
  entero(kMuestreo, 4);
  // Byte rate and block align: stereo gives 88200 bytes per second and 4 bytes per frame.
  entero(kMuestreo * 2u * c, 4);
  entero(2u * c, 2);
  entero(16, 2);
  texto("data");
  entero(datos, 4);
  auto muestra = [&](double x) {
    // Clamps to -1..1, scales by 32767 and rounds to nearest; the int32 cast then keeps the
    // two's-complement low 16 bits.
    const double v = std::nearbyint(std::clamp(x, -1.0, 1.0) * 32767.0);
    entero(static_cast<std::uint32_t>(static_cast<std::int32_t>(v)), 2);
  };
  for (std::uint32_t i = 0; i < n; ++i) {
    if (canales == 1) {
      muestra(0.5 * (sonido.izq[i] + sonido.der[i]));
    } else {
      muestra(sonido.izq[i]);
      muestra(sonido.der[i]);
    }
  }
  return b;
}
