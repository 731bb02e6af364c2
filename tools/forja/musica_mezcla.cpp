// Rendering a piece: every voice into its own track (notes, drum hits, echo), the tracks mixed
// with a shared room, the tail folded back onto the start of a loop, then one common loudness.
#include <algorithm>
#include <cmath>
#include <map>

#include "tools/forja/musica.h"

namespace {
constexpr double kSonoridadObjetivo = -16.0;  // LUFS, every piece
constexpr double kTecho = 0.891;              // -1 dBFS

// A ping-pong echo, each repeat a little darker.
void Eco(TEstereo& s, double segundos, double realimentacion, double mezcla) {
  const std::size_t d = static_cast<std::size_t>(std::nearbyint(segundos * kMuestreo));
  if (d == 0 || mezcla <= 0.0) return;
  const double fb = std::clamp(realimentacion, 0.0, 0.95);
  const double repeticiones = fb > 0.0 ? std::ceil(std::log(0.001) / std::log(fb)) : 1.0;
  const std::size_t n = s.Muestras() + d * static_cast<std::size_t>(repeticiones);
  s.Redimensionar(n);
  std::vector<double> ei(n, 0.0), ed(n, 0.0);
  TPasoBajo1 oscuroI, oscuroD;
  oscuroI.Ajustar(3500.0);
  oscuroD.Ajustar(3500.0);
  for (std::size_t i = d; i < n; ++i) {
    ei[i] = oscuroI.Procesar(0.5 * (s.izq[i - d] + s.der[i - d]) + fb * ed[i - d]);
    ed[i] = oscuroD.Procesar(fb * ei[i - d]);
  }
  for (std::size_t i = 0; i < n; ++i) {
    s.izq[i] += static_cast<float>(mezcla * ei[i]);
    s.der[i] += static_cast<float>(mezcla * ed[i]);
  }
}

void SumarEn(TEstereo& destino, const TEstereo& pista, double factor) {
  if (destino.Muestras() < pista.Muestras()) destino.Redimensionar(pista.Muestras());
  for (std::size_t i = 0; i < pista.Muestras(); ++i) {
    destino.izq[i] += static_cast<float>(pista.izq[i] * factor);
    destino.der[i] += static_cast<float>(pista.der[i] * factor);
  }
}

TEstereo Pista(const TPieza& p, const TVozMusical& v, const TInstrumento& ins, double& largo) {
  const std::vector<TNotaSonora> notas = NotasDeVoz(p, v, largo);
  TEstereo pista;
  // Room for the whole piece and its last notes' tails, so the track never moves while it grows.
  const std::size_t previsto = static_cast<std::size_t>((largo + 8.0) * kMuestreo);
  pista.izq.reserve(previsto), pista.der.reserve(previsto);
  if (v.bateria) {
    std::map<int, std::vector<float>> golpes;
    double gi, gd;
    GananciasPanorama(v.panorama, gi, gd);
    for (const TNotaSonora& n : notas) {
      auto g = golpes.find(n.nota);
      if (g == golpes.end())
        g = golpes.emplace(n.nota, GolpeBateria(ins, static_cast<char>(n.nota))).first;
      const std::size_t desde = static_cast<std::size_t>(std::nearbyint(n.inicio * kMuestreo));
      if (pista.Muestras() < desde + g->second.size())
        pista.Redimensionar(desde + g->second.size());
      for (std::size_t i = 0; i < g->second.size(); ++i) {
        pista.izq[desde + i] += static_cast<float>(g->second[i] * n.fuerza * gi);
        pista.der[desde + i] += static_cast<float>(g->second[i] * n.fuerza * gd);
      }
    }
  } else {
    for (std::size_t j = 0; j < notas.size(); ++j)
      TocarNota(ins, notas[j], v.panorama,
                Semilla(p.fichero + "/" + v.nombre + "/" + std::to_string(j)), pista);
  }
  if (v.ecoMezcla > 0.0)
    Eco(pista, v.ecoPasos * p.SegundosPaso(), v.ecoRealimentacion, v.ecoMezcla);
  return pista;
}

// Brings the piece to the common loudness, limiting the peaks that the gain pushes too high.
TEstereo Nivelar(const TEstereo& mezcla, bool bucle) {
  double g = Amplitud(kSonoridadObjetivo - Sonoridad(mezcla));
  TEstereo salida;
  for (int intento = 0; intento < 4; ++intento) {
    salida = mezcla;
    Ganancia(salida, g);
    Limitar(salida, kTecho, bucle);
    const double error = kSonoridadObjetivo - Sonoridad(salida);
    if (std::fabs(error) < 0.05) break;
    g *= Amplitud(error);
  }
  return salida;
}
}  // namespace

TEstereo RenderizarPieza(const TPieza& p, const TInstrumentos& instrumentos, TMedidas& medidas) {
  TEstereo seco, envio;
  double largo = 0.0;
  for (const TVozMusical& v : p.voces) {
    const TEstereo pista = Pista(p, v, instrumentos.at(v.instrumento), largo);
    SumarEn(seco, pista, v.volumen);
    SumarEn(envio, pista, v.volumen * v.reverb);
  }
  const std::size_t n = static_cast<std::size_t>(std::nearbyint(largo * kMuestreo));
  TEstereo mezcla = seco;
  mezcla.Redimensionar(std::max(seco.Muestras(), n) + ColaReverb(p.sala));
  envio.Redimensionar(mezcla.Muestras());
  AplicarReverb(envio, mezcla, p.sala, p.reverb);
  if (p.bucle) {
    // What sounds past the end of the loop belongs to its next turn: fold it onto the start.
    for (std::size_t i = n; i < mezcla.Muestras(); ++i) {
      mezcla.izq[i % n] += mezcla.izq[i];
      mezcla.der[i % n] += mezcla.der[i];
    }
    mezcla.Redimensionar(n);
  } else {
    const std::size_t cola = static_cast<std::size_t>(p.cola * kMuestreo);
    mezcla.Redimensionar(std::min(mezcla.Muestras(), n + cola));
    Fundidos(mezcla, kMuestreo / 1000, std::min(cola, mezcla.Muestras()) / 2);
  }
  TEstereo final = Nivelar(mezcla, p.bucle);
  medidas.segundos = double(final.Muestras()) / kMuestreo;
  medidas.sonoridad = Sonoridad(final);
  medidas.picoDb = Decibelios(Pico(final));
  return final;
}
