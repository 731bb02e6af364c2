// The instruments: one note of a pitched instrument, and the hits of the drum kits.
#include <algorithm>
#include <cmath>
#include <memory>

#include "tools/forja/musica.h"
#include "tools/forja/sintetizador_voz.h"

namespace {
// Length of a note with its release; a percussive envelope stops when it has decayed.
double Sonando(const TEnvolvente& e, double duracion) {
  // An envelope with no sustain is percussive, so its hold is capped at attack plus decay, with
  // the attack at least 1 ms. For example, ataque 0.01, decaida 0.3 and duracion 2 give 0.31 s,
  // and then at least 2 ms of release is added.
  if (e.sostenido <= 0.0) duracion = std::min(duracion, std::max(e.ataque, 0.001) + e.decaida);
  return duracion + std::max(e.relajacion, 0.002);
}

// Karplus-Strong: a burst of filtered noise circulating in a delay line one period long.
class TCuerda {
 public:
  // periodo_ is the fractional number of samples per cycle. The buffer keeps four spare slots so
  // that the tap at periodo_ + 0.5 samples back stays inside it.
  TCuerda(double hz, double brillo, double caida, TRuido& azar)
      : periodo_(kMuestreo / hz), b_(static_cast<std::size_t>(periodo_) + 4, 0.0) {
    TPasoBajo1 pulsacion;
    // Brightness in the range 0..1 maps the pluck's low-pass cutoff to 300..7300 Hz. A duller
    // pluck starts with fewer high harmonics.
    pulsacion.Ajustar(300.0 + brillo * 7000.0);
    for (std::size_t i = 0; i < static_cast<std::size_t>(periodo_); ++i)
      b_[i] = pulsacion.Procesar(azar.Blanco());
    escritura_ = static_cast<std::size_t>(periodo_);
    // Each trip round the loop multiplies by perdida_. After caida·kMuestreo/periodo_ trips the
    // product is 10^-3, which is 60 dB down after caida seconds.
    perdida_ = std::pow(10.0, -3.0 * periodo_ / (caida * kMuestreo));
  }
  double Paso() {
    const std::size_t n = b_.size();
    // Reads half a sample either side of one period back; their mean is exactly one period.
    auto leer = [&](double atras) {
      // Adding n keeps the position positive before the modulo. With a fractional period the two
      // taps fall between samples and are linearly interpolated.
      const double pos = static_cast<double>(escritura_) + n - atras;
      const std::size_t i = static_cast<std::size_t>(pos);
      const double u = pos - i;
      return b_[i % n] * (1.0 - u) + b_[(i + 1) % n] * u;
    };
    // Averaging the two taps is a gentle low-pass, so higher harmonics die away faster than the
    // fundamental, as in a plucked string.
    const double y = perdida_ * 0.5 * (leer(periodo_ - 0.5) + leer(periodo_ + 0.5));
    b_[escritura_] = y;
    escritura_ = (escritura_ + 1) % n;
    return y;
  }

 private:
  double periodo_;
  std::vector<double> b_;
  std::size_t escritura_;
  double perdida_;
};
}  // namespace

void TocarNota(const TInstrumento& ins, const TNotaSonora& nota, double panorama,
               std::uint32_t semilla, TEstereo& destino) {
  using TClase = TInstrumento::TClase;
  const double hz = FrecuenciaNota(nota.nota);
  const std::size_t n =
      static_cast<std::size_t>(Sonando(ins.envolvente, nota.duracion) * kMuestreo);
  // The start is rounded to the nearest sample. The note is added into what is already there, so
  // overlapping notes mix.
  const std::size_t desde = static_cast<std::size_t>(std::nearbyint(nota.inicio * kMuestreo));
  if (destino.Muestras() < desde + n) destino.Redimensionar(desde + n);
  TRuido azar(semilla);

  // Detuned copies spread across the field.
  const int copias = ins.clase == TClase::Oscilador ? ins.osciladores : 1;
  TOscilador osc[3], sub;
  double razon[3], gi[3], gd[3];
  for (int k = 0; k < copias; ++k) {
    // c spreads the copies evenly over -1..1: three copies give -1, 0 and 1, two give -1 and 1.
    // Each copy is detuned by c·desafinar/2 cents and panned 0.6·c away. With desafinar 10, the
    // outer copies sit 5 cents flat and 5 cents sharp. copias must be at most 3 to fit these
    // arrays.
    const double c = copias == 1 ? 0.0 : (k - (copias - 1) / 2.0) / ((copias - 1) / 2.0);
    razon[k] = std::pow(2.0, c * ins.desafinar / 2.0 / 1200.0);
    GananciasPanorama(panorama + 0.6 * c, gi[k], gd[k]);
    osc[k].fase = azar.Uniforme();
  }
  double ci, cd;
  GananciasPanorama(panorama, ci, cd);
  double faseFm = 0.0, faseMod = 0.0;
  TVoz voz;
  voz.Sembrar(semilla);
  TVocal vocal;
  VocalDeLetra(ins.vocal, vocal);
  std::unique_ptr<TCuerda> cuerda;
  if (ins.clase == TClase::Cuerda)
    cuerda = std::make_unique<TCuerda>(hz, ins.brillo, ins.caidaCuerda, azar);
  TFiltro filtroI, filtroD;
  // With seguir 0 the cutoff ignores pitch. With seguir 1 it scales with the note against 261.63
  // Hz, so a note an octave above doubles the cutoff.
  const double seguimiento = std::pow(hz / 261.63, ins.seguir);
  const double amplitud = nota.fuerza * ins.ganancia;

  // Pitch wobble and envelope move slowly: computed every kControl samples and interpolated.
  constexpr std::size_t kControl = 16;
  // The depth is in semitones and fades in over 0.25 s once the delay has passed.
  auto vibrato = [&](double t) {
    if (ins.vibrato <= 0.0 || t <= ins.vibratoRetardo) return 1.0;
    const double entrada = std::min(1.0, (t - ins.vibratoRetardo) / 0.25);
    return std::pow(2.0, ins.vibrato * entrada * std::sin(2.0 * kPi * ins.vibratoHz * t) / 12.0);
  };
  double vib0 = 1.0, vib1 = 1.0, env0 = 0.0, env1 = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = double(i) / kMuestreo;
    const std::size_t fase = i % kControl;
    // At each block start, vibrato and envelope are computed for this block's first and last
    // instant. Between those points u blends them linearly.
    if (fase == 0) {
      const double siguiente = double(i + kControl) / kMuestreo;
      vib0 = vibrato(t), vib1 = vibrato(siguiente);
      env0 = ins.envolvente.Valor(t, nota.duracion);
      env1 = ins.envolvente.Valor(siguiente, nota.duracion);
    }
    const double u = double(fase) / kControl;
    const double f = hz * (vib0 + (vib1 - vib0) * u);
    double l = 0.0, r = 0.0, centro = 0.0;
    switch (ins.clase) {
      case TClase::Oscilador:
        for (int k = 0; k < copias; ++k) {
          // Noise as an instrument is a wash, not a buzz at the note's pitch.
          const double y =
              osc[k].Paso(ins.onda == TOnda::Ruido ? kMuestreo : f * razon[k], ins.onda, ins.ancho);
          l += y * gi[k], r += y * gd[k];
        }
        // Dividing by the square root of the copy count keeps the summed loudness close to one
        // copy's.
        if (copias > 1) l /= std::sqrt(copias), r /= std::sqrt(copias);
        break;
      case TClase::Fm: {
        // The modulation index decays over fmCaida. Velocity scales it from half strength at 0 to
        // full strength at 1, so soft notes sound duller.
        const double indice = ins.fmIndice *
                              (ins.fmCaida > 0.0 ? std::exp(-t / ins.fmCaida) : 1.0) *
                              (0.5 + 0.5 * nota.fuerza);
        centro = std::sin(2.0 * kPi * faseFm + indice * std::sin(2.0 * kPi * faseMod));
        faseFm = std::fmod(faseFm + f / kMuestreo, 1.0);
        faseMod = std::fmod(faseMod + f * ins.fmRazon / kMuestreo, 1.0);
        break;
      }
      case TClase::Cuerda:
        centro = cuerda->Paso();
        break;
      case TClase::Voz:
        centro = voz.Paso(f, vocal, ins.escalaVoz, ins.ruido);
        break;
      // Drum kits render nothing here. The destination may already have been lengthened above.
      case TClase::Bateria:
        return;
    }
    if (ins.sub > 0.0) centro += ins.sub * sub.Paso(f * 0.5, TOnda::Seno);
    if (ins.ruido > 0.0 && ins.clase != TClase::Voz) centro += ins.ruido * azar.Blanco();
    l += centro * ci, r += centro * cd;
    if (ins.filtrado) {
      // The filter is retuned every 32 samples. For example, filtroOctavas 2 at full velocity and
      // t = 0 multiplies the cutoff by 4, and this opening falls over filtroCaida.
      if (i % 32 == 0) {
        const double apertura = ins.filtroOctavas * nota.fuerza * std::exp(-t / ins.filtroCaida);
        const double corte = ins.corte * seguimiento * std::pow(2.0, apertura);
        filtroI.Ajustar(corte, ins.resonancia);
        filtroD.Ajustar(corte, ins.resonancia);
      }
      l = filtroI.Procesar(l, ins.filtro);
      r = filtroD.Procesar(r, ins.filtro);
    }
    const double a = (env0 + (env1 - env0) * u) * amplitud;
    destino.izq[desde + i] += static_cast<float>(l * a);
    destino.der[desde + i] += static_cast<float>(r * a);
  }
}

namespace {
// Six square waves at clashing ratios: the metal of cymbals and hats.
double Metal(double t, double escala) {
  static const double kHz[6] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
  double y = 0.0;
  // Each term is a square wave at twice hz·escala. Dividing by six keeps the sum within -1..1.
  for (const double hz : kHz) y += std::fmod(t * hz * escala * 2.0, 1.0) < 0.5 ? 1.0 : -1.0;
  return y / 6.0;
}
}  // namespace

std::vector<float> GolpeBateria(const TInstrumento& kit, char pieza) {
  const double tono = kit.tonoBateria, dec = kit.decaidaBateria, brillo = kit.brilloBateria;
  // The noise is seeded from the piece's letter, so each hit comes out the same on every build.
  TRuido azar(Semilla(std::string("bateria/") + pieza));
  double largo = 0.3;
  switch (pieza) {
    case 'B':
      largo = 0.45;
      break;
    case 'H':
    case 'X':
      largo = 0.08;
      break;
    case 'A':
    case 'R':
      largo = 0.8;
      break;
    case 'K':
    case 'W':
    case 'Z':
      largo = 0.15;
      break;
    case 'C':
      largo = 1.8;
      break;
    case 'D':
      largo = 1.6;
      break;
    default:
      break;
  }
  // decaidaBateria stretches the hit's length together with its decay times. For example, the
  // crash's 1.8 s becomes 3.6 s at 2.
  largo *= dec;
  const std::size_t n = static_cast<std::size_t>(largo * kMuestreo);
  std::vector<float> s(n);
  TFiltro f1, f2;
  double fase = 0.0;
  auto ruidoFiltrado = [&](TTipoFiltro tipo) { return f1.Procesar(azar.Blanco(), tipo); };
  switch (pieza) {
    case 'S':
    case 'K':
      f1.Ajustar((pieza == 'S' ? 3000.0 : 7000.0) * brillo, 0.2);
      break;
    case 'P':
      f1.Ajustar(1200.0 * brillo, 0.4);
      break;
    case 'H':
    case 'A':
    case 'C':
    case 'R':
      f1.Ajustar((pieza == 'C' ? 4000.0 : 6500.0) * brillo, 0.1);
      f2.Ajustar(9000.0, 0.1);
      break;
    default:
      f1.Ajustar(2500.0 * brillo, 0.2);
      break;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const double t = double(i) / kMuestreo;
    double y = 0.0, hz = 0.0;
    switch (pieza) {
      case 'B':  // kick: a sine that drops from a punch to a boom, and a click
        hz = tono * (48.0 + 110.0 * std::exp(-t / 0.035));
        y = std::sin(2 * kPi * fase) * std::exp(-t / (0.2 * dec)) +
            0.3 * ruidoFiltrado(TTipoFiltro::PasoBajo) * std::exp(-t / 0.003);
        break;
      case 'S':  // snare: two drum-head tones under a spray of wires
        y = 0.5 * std::sin(2 * kPi * 185 * tono * t) * std::exp(-t / 0.05) +
            0.25 * std::sin(2 * kPi * 330 * tono * t) * std::exp(-t / 0.035) +
            0.8 * ruidoFiltrado(TTipoFiltro::PasoBanda) * std::exp(-t / (0.09 * dec));
        break;
      case 'H':
      case 'A':
      case 'C':
      case 'R': {
        const double caida = pieza == 'H' ? 0.02 : pieza == 'A' ? 0.15 : pieza == 'R' ? 0.3 : 0.5;
        const double x = 0.6 * Metal(t, tono) + 0.5 * azar.Blanco() +
                         (pieza == 'R' ? 0.5 * std::sin(2 * kPi * 3100 * tono * t) : 0.0);
        y = f2.Procesar(f1.Procesar(x, TTipoFiltro::PasoAlto), TTipoFiltro::PasoBajo) *
            std::exp(-t / (caida * dec));
        break;
      }
      case 'P': {  // clap: three quick slaps and a short room
        const double r = ruidoFiltrado(TTipoFiltro::PasoBanda);
        // The room tail starts after 20 ms, and three 4 ms slaps begin at 0, 10 and 20 ms.
        double e = std::exp(-t / (0.08 * dec)) * (t > 0.02 ? 1.0 : 0.0);
        for (const double d : {0.0, 0.01, 0.02})
          if (t >= d) e += std::exp(-(t - d) / 0.004);
        y = r * e;
        break;
      }
      case 'T':
      case 'M':
      case 'G': {  // toms
        const double base = (pieza == 'T' ? 220.0 : pieza == 'M' ? 165.0 : 110.0) * tono;
        hz = base * (1.0 + 0.5 * std::exp(-t / 0.03));
        y = std::sin(2 * kPi * fase) * std::exp(-t / (0.2 * dec)) +
            0.2 * ruidoFiltrado(TTipoFiltro::PasoBajo) * std::exp(-t / 0.01);
        break;
      }
      case 'K':  // shaker: a soft swish
        y = ruidoFiltrado(TTipoFiltro::PasoBanda) * std::min(1.0, t / 0.008) *
            std::exp(-t / (0.04 * dec));
        break;
      case 'X':  // stick on the rim
        y = std::sin(2 * kPi * 1700 * tono * t) * std::exp(-t / 0.01) +
            0.6 * ruidoFiltrado(TTipoFiltro::PasoBanda) * std::exp(-t / 0.005);
        break;
      case 'W':  // wood block
        y = (std::sin(2 * kPi * 950 * tono * t) + 0.3 * std::sin(2 * kPi * 2570 * tono * t)) *
            std::exp(-t / (0.03 * dec));
        break;
      case 'D':  // kettle drum
        hz = 98.0 * tono * (1.0 + 0.04 * std::exp(-t / 0.1));
        y = (std::sin(2 * kPi * fase) + 0.5 * std::sin(2 * kPi * fase * 1.504) +
             0.3 * std::sin(2 * kPi * fase * 1.988)) *
                std::exp(-t / (0.6 * dec)) +
            0.3 * ruidoFiltrado(TTipoFiltro::PasoBajo) * std::exp(-t / 0.015);
        break;
      case 'Z':  // a water drop in a cave
        hz = tono * (500.0 + 900.0 * (1.0 - std::exp(-t / 0.02)));
        y = std::sin(2 * kPi * fase) * std::min(1.0, t / 0.002) * std::exp(-t / (0.05 * dec));
        break;
      default:
        break;
    }
    // The phase advances after the sample is made. Pieces that leave hz at 0 never move it.
    fase = std::fmod(fase + hz / kMuestreo, 1.0);
    s[i] = static_cast<float>(y * kit.ganancia);
  }
  // The last 5 ms (kMuestreo/200 samples, or fewer for a very short hit) fade linearly to zero,
  // ending on an exact zero so a cut-off hit does not click.
  const std::size_t salida = std::min<std::size_t>(n, kMuestreo / 200);
  for (std::size_t i = 0; i < salida; ++i) s[n - 1 - i] *= static_cast<float>(double(i) / salida);
  return s;
}
