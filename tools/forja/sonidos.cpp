// The game's sound effects: read every description in assets/sonidos/, render it, and add the WAV
// to each archive it names.
#include "tools/forja/sonidos.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tools/forja/forja.h"
#include "tools/forja/sintetizador_voz.h"

namespace {
// Applies each body line of a 'capa' block to the layer: the first word picks the setting, and
// later lines override earlier ones. Numeric words are checked by the TFuente readers, which throw
// with the line.
void LeerCapa(const TFuente& f, const TBloque& b, TCapa& c) {
  for (const TLinea& l : b.cuerpo) {
    const std::string& clave = l.palabras[0];
    auto n = [&](std::size_t i) { return f.Numero(l, i); };
    auto o = [&](std::size_t i, double omision) { return f.Numero(l, i, omision); };
    if (clave == "onda") {
      const std::string& nombre = f.Palabra(l, 1);
      // 'onda voz' switches the source to the voice. Any other word must name a wave, and the
      // optional third word sets the pulse width.
      if (nombre == "voz") {
        c.fuente = TCapa::TFuenteCapa::Voz;
      } else if (!OndaDeNombre(nombre, c.onda)) {
        f.Error(l, "unknown wave '" + nombre + "'");
      }
      c.ancho = o(2, 0.5);
    } else if (clave == "vocales") {
      c.vocales = f.Palabra(l, 1);
      TVocal v;
      // Each letter is checked here, so rendering can count on every vowel being known.
      for (const char letra : c.vocales)
        if (!VocalDeLetra(letra, v)) f.Error(l, "vowels are a, e, i, o, u");
    } else if (clave == "voz") {
      // Breath keeps its previous value when the third word is absent.
      c.escalaVoz = n(1), c.aliento = o(2, c.aliento);
    } else if (clave == "inicio") {
      c.inicio = n(1);
    } else if (clave == "duracion") {
      c.duracion = n(1);
    } else if (clave == "tono" || clave == "tono_lineal") {
      // Each 'tono' line replaces the whole list rather than adding to it.
      c.tono.clear();
      for (std::size_t i = 1; i < l.palabras.size(); ++i) c.tono.push_back(n(i));
      if (c.tono.empty()) f.Error(l, "'tono' needs at least one frequency");
      c.tonoLineal = clave == "tono_lineal";
    } else if (clave == "notas") {
      c.pasoNotas = n(1);
      c.notas.clear();
      for (std::size_t i = 2; i < l.palabras.size(); ++i) {
        int midi = 0;
        if (!NotaDeNombre(l.palabras[i], midi)) f.Error(l, "bad note '" + l.palabras[i] + "'");
        c.notas.push_back(midi);
      }
      if (c.notas.empty()) f.Error(l, "'notas' needs a step and at least one note");
    } else if (clave == "deslizar") {
      c.deslizar = n(1);
    } else if (clave == "vibrato") {
      // The -1 default for the end means no sweep; the renderer then keeps the start depth.
      c.vibratoHz = n(1), c.vibrato = n(2), c.vibratoFin = o(3, -1.0);
    } else if (clave == "tremolo") {
      c.tremoloHz = n(1), c.tremolo = n(2);
    } else if (clave == "fm") {
      c.fmRazon = n(1), c.fmIndice = n(2), c.fmIndiceFin = o(3, -1.0);
    } else if (clave == "envolvente") {
      c.envolvente = {n(1), n(2), n(3), n(4)};
    } else if (clave == "filtro") {
      if (!FiltroDeNombre(f.Palabra(l, 1), c.filtro)) f.Error(l, "unknown filter");
      c.filtrado = true;
      c.corte = n(2), c.resonancia = o(3, 0.1), c.corteFin = o(4, -1.0);
    } else if (clave == "granos") {
      c.granos = n(1);
    } else if (clave == "volumen") {
      c.volumen = n(1);
    } else if (clave == "panorama") {
      c.panorama = n(1);
    } else if (clave == "repetir") {
      // The count is truncated toward zero before the range check, so 2.9 means two repetitions
      // and 0.5 is an error.
      c.repeticiones = static_cast<int>(n(1));
      c.pasoRepeticion = n(2);
      if (c.repeticiones < 1 || c.repeticiones > 200) f.Error(l, "1 to 200 repetitions");
    } else if (clave == "azar") {
      c.azarTono = n(1), c.azarPanorama = o(2, 0.0), c.azarTiempo = o(3, 0.0);
    } else if (clave == "atenuar") {
      c.atenuar = n(1);
    } else {
      f.Error(l, "unknown layer setting '" + clave + "'");
    }
  }
  // Checked after all lines and reported against the header line. A duration must be above 0 and
  // at most 4 s.
  if (c.duracion <= 0.0 || c.duracion > 4.0) f.Error(b.cabecera, "a layer lasts 0 to 4 s");
}
}  // namespace

// Only 'capa' may have a body, and a repeated setting takes its last value. Each 'capa' appends a
// new layer in order. Throws TErrorFuente on any problem, including an unreadable file.
TEfecto LeerEfecto(const std::string& ruta) {
  const TFuente f(ruta);
  TEfecto e;
  for (const TBloque& b : f.Bloques()) {
    const TLinea& l = b.cabecera;
    const std::string& clave = l.palabras[0];
    if (clave != "capa" && !b.cuerpo.empty()) f.Error(b.cuerpo[0], "only a layer has a body");
    if (clave == "efecto") {
      e.nombre = f.Palabra(l, 1);
    } else if (clave == "archivos") {
      // Every word after 'archivos' names an archive; an empty list is caught only at the end.
      e.archivos.assign(l.palabras.begin() + 1, l.palabras.end());
    } else if (clave == "pico") {
      e.picoDb = f.Numero(l, 1);
    } else if (clave == "canales") {
      e.canales = static_cast<int>(f.Numero(l, 1));
      if (e.canales != 1 && e.canales != 2) f.Error(l, "1 or 2 channels");
    } else if (clave == "reverb") {
      e.reverb = f.Numero(l, 1);
      e.sala.sala = f.Numero(l, 2, e.sala.sala);
      e.sala.amortiguacion = f.Numero(l, 3, e.sala.amortiguacion);
    } else if (clave == "ancho") {
      e.ancho = f.Numero(l, 1);
    } else if (clave == "largo") {
      e.largo = f.Numero(l, 1);
    } else if (clave == "capa") {
      e.capas.emplace_back();
      LeerCapa(f, b, e.capas.back());
    } else {
      f.Error(l, "unknown setting '" + clave + "'");
    }
  }
  if (e.nombre.empty() || e.archivos.empty() || e.capas.empty())
    throw TErrorFuente(ruta + ": an effect needs 'efecto', 'archivos' and a 'capa'");
  return e;
}

void ForjarSonidos(TForja& forja) {
  // Set to a folder to also get every effect as a loose WAV there, for listening and spectrograms.
  const char* revision = std::getenv("TOBOLINO_REVISION_SONIDO");
  // Files are processed in sorted order. Each effect's WAV is encoded once, and the same bytes go
  // to every archive it names. The first TErrorFuente prints its file and line and ends the
  // process with status 1; other exceptions pass through.
  try {
    for (const std::string& ruta : FicherosDe(CarpetaFuentes() + "/assets/sonidos", ".txt")) {
      const TEfecto efecto = LeerEfecto(ruta);
      const std::vector<std::uint8_t> wav = CodificarWAV(RenderizarEfecto(efecto), efecto.canales);
      for (const std::string& archivo : efecto.archivos) forja.Miembro(archivo, efecto.nombre, wav);
      // When the variable is set and non-empty, the folder is created if needed and each WAV is
      // also written there under the effect's name.
      if (revision && *revision) {
        std::filesystem::create_directories(revision);
        std::ofstream(std::string(revision) + "/" + efecto.nombre, std::ios::binary)
            .write(reinterpret_cast<const char*>(wav.data()), static_cast<long>(wav.size()));
      }
    }
  } catch (const TErrorFuente& e) {
    std::fprintf(stderr, "forja: %s\n", e.what());
    std::exit(1);
  }
}
