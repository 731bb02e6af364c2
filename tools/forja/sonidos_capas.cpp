// Rendering one effect: every layer, with its notes and repetitions, into a stereo buffer, then
// the finishing steps that every effect shares.
#include <algorithm>
#include <cmath>

#include "tools/forja/sintetizador_voz.h"
#include "tools/forja/sonidos.h"

namespace {
// One sounding of a layer: where it starts, its pitch and how loud and where it sits.
struct TToque {
  double inicio, hz, volumen, panorama;
  bool contorno;  // follow the layer's pitch points (else a fixed note with its bend)
};

// Lists every sounding of a layer: one contour sounding, or one per note spaced pasoNotas apart,
// each then repeated. Repetition 0 stays as written and draws nothing from `azar`. Later
// repetitions are delayed, detuned by up to ±azarTono semitones, re-panned and scaled by
// atenuar^r; for example, 0.5 at r = 2 gives a quarter of the volume. The draws come in a fixed
// order, so reordering them changes every later sounding.
std::vector<TToque> Toques(const TCapa& c, TRuido& azar) {
  std::vector<TToque> base;
  if (c.notas.empty()) {
    base.push_back({c.inicio, c.tono.front(), c.volumen, c.panorama, true});
  } else {
    for (std::size_t i = 0; i < c.notas.size(); ++i)
      base.push_back(
          {c.inicio + i * c.pasoNotas, FrecuenciaNota(c.notas[i]), c.volumen, c.panorama, false});
  }
  std::vector<TToque> toques;
  for (int r = 0; r < c.repeticiones; ++r) {
    for (TToque t : base) {
      if (r > 0) {
        // Timing jitter only adds delay, 0..azarTiempo seconds.
        t.inicio += r * c.pasoRepeticion + azar.Uniforme() * c.azarTiempo;
        t.hz *= std::pow(2.0, azar.Blanco() * c.azarTono / 12.0);
        t.panorama = std::clamp(t.panorama + azar.Blanco() * c.azarPanorama, -1.0, 1.0);
        t.volumen *= std::pow(c.atenuar, r);
      }
      toques.push_back(t);
    }
  }
  return toques;
}

// Pitch at progress x (0..1) through the layer's pitch points.
double Contorno(const TCapa& c, double x) {
  const std::size_t n = c.tono.size();
  if (n == 1) return c.tono[0];
  // Example: tono {200, 400, 800} at x 0.75 gives pos 1.5, i 1 and u 0.5, so 600 Hz linear or
  // 400·√2 ≈ 566 Hz in octaves. Capping i at n-2 makes x = 1 land on the last point with u = 1.
  const double pos = std::clamp(x, 0.0, 1.0) * (n - 1);
  const std::size_t i = std::min(static_cast<std::size_t>(pos), n - 2);
  const double u = pos - i;
  if (c.tonoLineal) return c.tono[i] + (c.tono[i + 1] - c.tono[i]) * u;
  return c.tono[i] * std::pow(c.tono[i + 1] / c.tono[i], u);
}

// Sum of short Hann grains at random places, for crunches, rustles and jingles.
std::vector<double> Granos(const TCapa& c, std::size_t n, TRuido& azar) {
  std::vector<double> g(n, 0.0);
  // Grains last 88 samples (4 ms), and their count is the rate times the sounding's length: 50 per
  // second over 0.5 s gives 25. Grains near the end are cut short, and overlapping grains add.
  const std::size_t largo = kMuestreo * 4 / 1000;
  const int cuantos = static_cast<int>(c.granos * n / kMuestreo);
  for (int k = 0; k < cuantos; ++k) {
    const std::size_t inicio = static_cast<std::size_t>(azar.Uniforme() * n);
    const double amplitud = 0.3 + 0.7 * azar.Uniforme();
    for (std::size_t i = 0; i < largo && inicio + i < n; ++i)
      g[inicio + i] += amplitud * (0.5 - 0.5 * std::cos(2.0 * kPi * i / largo));
  }
  return g;
}

void RenderizarToque(const TCapa& c, const TToque& t, std::uint32_t semilla, TEstereo& salida) {
  // A sounding lasts the held time plus the release. A negative start is clamped to 0, and the
  // shared buffer grows to fit.
  const double largo = c.duracion + c.envolvente.relajacion;
  const std::size_t n = static_cast<std::size_t>(largo * kMuestreo);
  const std::size_t desde = static_cast<std::size_t>(std::max(0.0, t.inicio) * kMuestreo);
  if (salida.Muestras() < desde + n) salida.Redimensionar(desde + n);
  TRuido azar(semilla);
  const std::vector<double> granos = c.granos > 0 ? Granos(c, n, azar) : std::vector<double>();
  TOscilador osc;
  // Each sounding gets a random start phase, so repetitions of one note don't begin identically.
  osc.fase = azar.Uniforme();
  double faseFm = 0.0, faseModulador = 0.0;
  TVoz voz;
  voz.Sembrar(semilla);
  std::vector<TVocal> vocales;
  for (const char letra : c.vocales) VocalDeLetra(letra, vocales.emplace_back());
  TFiltro filtro;
  double gi, gd;
  GananciasPanorama(t.panorama, gi, gd);
  for (std::size_t i = 0; i < n; ++i) {
    const double s = double(i) / kMuestreo, x = double(i) / n;
    // The contour is scaled by t.hz over the first pitch point, so a repetition's detune
    // transposes the whole contour. Fixed notes bend by deslizar semitones across the sounding.
    double hz = t.contorno ? Contorno(c, x) * (t.hz / c.tono.front())
                           : t.hz * std::pow(2.0, c.deslizar * x / 12.0);
    if (c.vibrato > 0.0 || c.vibratoFin > 0.0) {
      const double prof =
          c.vibratoFin >= 0.0 ? c.vibrato + (c.vibratoFin - c.vibrato) * x : c.vibrato;
      hz *= std::pow(2.0, prof * std::sin(2.0 * kPi * c.vibratoHz * s) / 12.0);
    }
    double y;
    if (c.fuente == TCapa::TFuenteCapa::Voz) {
      // Spreads the vowels evenly over the sounding and blends each neighbouring pair; with one
      // vowel, pos is 0 and that vowel holds throughout.
      const double pos = x * (vocales.size() - 1);
      const std::size_t k = std::min(static_cast<std::size_t>(pos), vocales.size() - 1);
      const TVocal v =
          k + 1 < vocales.size() ? MezclarVocales(vocales[k], vocales[k + 1], pos - k) : vocales[k];
      y = voz.Paso(hz, v, c.escalaVoz, c.aliento);
    } else if (c.fmIndice > 0.0) {
      const double indice =
          c.fmIndiceFin >= 0.0 ? c.fmIndice + (c.fmIndiceFin - c.fmIndice) * x : c.fmIndice;
      // Two-operator FM: the modulator runs at hz·fmRazon, and its sine, times the index, offsets
      // the carrier's phase. Both phases wrap into 0..1.
      y = std::sin(2.0 * kPi * faseFm + indice * std::sin(2.0 * kPi * faseModulador));
      faseFm = std::fmod(faseFm + hz / kMuestreo, 1.0);
      faseModulador = std::fmod(faseModulador + hz * c.fmRazon / kMuestreo, 1.0);
    } else {
      y = osc.Paso(hz, c.onda, c.ancho);
    }
    if (c.filtrado) {
      // The filter is retuned every 8 samples, and the cutoff moves exponentially from corte to
      // corteFin over the sounding.
      if (i % 8 == 0) {
        const double corte =
            c.corteFin > 0.0 ? c.corte * std::pow(c.corteFin / c.corte, x) : c.corte;
        filtro.Ajustar(corte, c.resonancia);
      }
      y = filtro.Procesar(y, c.filtro);
    }
    double a = c.envolvente.Valor(s, c.duracion) * t.volumen;
    // Tremolo dips from full level down to 1 - tremolo and back once per cycle.
    if (c.tremolo > 0.0) a *= 1.0 - c.tremolo * (0.5 - 0.5 * std::cos(2.0 * kPi * c.tremoloHz * s));
    // With grains, the level is multiplied by the grain sum, so the layer is silent between
    // grains.
    if (!granos.empty()) a *= granos[i];
    salida.izq[desde + i] += static_cast<float>(y * a * gi);
    salida.der[desde + i] += static_cast<float>(y * a * gd);
  }
}

// Drops the tail once it has fallen 45 dB under the peak: a short effect should stop cleanly.
void RecortarSilencio(TEstereo& s) {
  // Trailing samples are removed while both sides stay under the threshold. For silence the
  // threshold is 0, so nothing is removed.
  const double umbral = Pico(s) * 0.0056;
  std::size_t n = s.Muestras();
  while (n > 0 && std::fabs(s.izq[n - 1]) < umbral && std::fabs(s.der[n - 1]) < umbral) --n;
  s.Redimensionar(n);
}
}  // namespace

TEstereo RenderizarEfecto(const TEfecto& e) {
  TEstereo seco;
  for (std::size_t k = 0; k < e.capas.size(); ++k) {
    const TCapa& c = e.capas[k];
    // Seeds come from the effect name, layer index and sounding index, so editing one layer leaves
    // every other layer's random draws unchanged.
    TRuido azar(Semilla(e.nombre + "/" + std::to_string(k)));
    const std::vector<TToque> toques = Toques(c, azar);
    for (std::size_t j = 0; j < toques.size(); ++j)
      RenderizarToque(c, toques[j],
                      Semilla(e.nombre + "/" + std::to_string(k) + "/" + std::to_string(j)), seco);
  }
  // The reverb reads the dry copy and adds into `sonido`, which is first lengthened by the tail
  // ColaReverb estimates.
  TEstereo sonido = seco;
  if (e.reverb > 0.0) {
    sonido.Redimensionar(seco.Muestras() + ColaReverb(e.sala));
    AplicarReverb(seco, sonido, e.sala, e.reverb);
  }
  if (e.canales == 2 && e.ancho != 1.0) Ensanchar(sonido, e.ancho);
  // The order matters. DC is removed before trimming, so an offset cannot hold the tail above the
  // threshold. The fades come after the cut at largo, so the cut end is faded.
  QuitarContinua(sonido);
  RecortarSilencio(sonido);
  if (e.largo > 0.0)
    sonido.Redimensionar(std::min(sonido.Muestras(), std::size_t(e.largo * kMuestreo)));
  // The fade-out lasts 60 ms (1323 samples), or a sixth of the sound if that is shorter; the
  // fade-in is 22 samples.
  const std::size_t salida = std::min<std::size_t>(kMuestreo * 6 / 100, sonido.Muestras() / 6);
  Fundidos(sonido, kMuestreo / 1000, salida);
  // The sides are averaged before the peak is measured, so normalisation matches what the mono
  // file will hold.
  if (e.canales == 1) {  // normalise what the mono file will hold
    for (std::size_t i = 0; i < sonido.Muestras(); ++i)
      sonido.izq[i] = sonido.der[i] = 0.5f * (sonido.izq[i] + sonido.der[i]);
  }
  const double pico = Pico(sonido);
  // Skipped for silence, which would otherwise divide by zero.
  if (pico > 0.0) Ganancia(sonido, Amplitud(e.picoDb) / pico);
  return sonido;
}
