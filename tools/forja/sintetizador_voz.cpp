/*
 * Supplies the voice's vowels and its per-sample sound. A vowel is three formant centres with
 * gains, and vowels blend linearly. TVoz::Paso runs a smoothed saw, mixed with breath noise,
 * through three band-pass filters tuned to the current vowel.
 */
#include "tools/forja/sintetizador_voz.h"

#include <algorithm>
#include <cmath>

bool VocalDeLetra(char letra, TVocal& vocal) {
  switch (letra) {
    case 'a':
      vocal = {{800, 1150, 2900}, {1.0, 0.50, 0.10}};
      break;
    case 'e':
      vocal = {{400, 1700, 2600}, {1.0, 0.35, 0.15}};
      break;
    case 'i':
      vocal = {{280, 2250, 2900}, {1.0, 0.20, 0.12}};
      break;
    case 'o':
      vocal = {{450, 800, 2830}, {1.0, 0.35, 0.05}};
      break;
    case 'u':
      vocal = {{325, 700, 2530}, {1.0, 0.20, 0.03}};
      break;
    default:
      return false;
  }
  return true;
}

TVocal MezclarVocales(const TVocal& a, const TVocal& b, double x) {
  TVocal v;
  for (int i = 0; i < 3; ++i) {
    v.frecuencia[i] = a.frecuencia[i] + (b.frecuencia[i] - a.frecuencia[i]) * x;
    v.ganancia[i] = a.ganancia[i] + (b.ganancia[i] - a.ganancia[i]) * x;
  }
  return v;
}

double TVoz::Paso(double hz, const TVocal& vocal, double escala, double aliento) {
  if (cuenta_-- <= 0) {
    // Retuning happens only every 16 samples, so a vowel change takes effect at the next retune.
    // cuenta_ starts at 0, so the first call tunes.
    cuenta_ = 16;  // retune the formants every 16 samples
    for (int i = 0; i < 3; ++i) {
      const double f = vocal.frecuencia[i] * escala;
      // Example: a formant at 800 Hz gives q = 800/108 ≈ 7.4, which sets the resonance to ≈ 0.93.
      const double q = f / (60.0 + 0.06 * f);  // wider bands for the higher formants
      formantes_[i].Ajustar(f, 1.0 - 0.5 / q);
    }
    suavizado_.Ajustar(std::min(hz * 6.0, 4000.0));
  }
  // A softened saw stands in for the glottal pulse; breath adds the 'h' and the rasp.
  const double zumbido = suavizado_.Procesar(fuente_.Paso(hz, TOnda::Sierra));
  const double x = zumbido * (1.0 - aliento) + ruido_.Blanco() * aliento * 0.7;
  double y = 0.0;
  for (int i = 0; i < 3; ++i)
    y += formantes_[i].Procesar(x, TTipoFiltro::PasoBanda) * vocal.ganancia[i];
  return y * 1.8;
}
