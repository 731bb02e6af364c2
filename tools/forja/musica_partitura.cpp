// Reading the instrument library and the scores, and turning a voice's patterns into notes.
#include <algorithm>
#include <cstring>

#include "tools/forja/musica.h"
#include "tools/forja/sintetizador_voz.h"

namespace {
// Applies each body line of an instrument block to ins, keyed by its first word; n(i) reads the
// number at word i, and o(i, d) falls back to d when that word is absent. Any setting that no line
// names keeps the value ins already holds, and a later line overrides an earlier one.
void LeerInstrumento(const TFuente& f, const TBloque& b, TInstrumento& ins) {
  using TClase = TInstrumento::TClase;
  for (const TLinea& l : b.cuerpo) {
    const std::string& clave = l.palabras[0];
    auto n = [&](std::size_t i) { return f.Numero(l, i); };
    auto o = [&](std::size_t i, double omision) { return f.Numero(l, i, omision); };
    if (clave == "onda") {
      const std::string& onda = f.Palabra(l, 1);
      if (onda == "fm") {
        ins.clase = TClase::Fm;
        // An fm wave needs its ratio and index; the fall defaults to 0.
        ins.fmRazon = n(2), ins.fmIndice = n(3), ins.fmCaida = o(4, 0.0);
      } else if (onda == "cuerda") {
        ins.clase = TClase::Cuerda;
        // Leaving the decay out keeps whatever caidaCuerda already holds.
        ins.brillo = n(2), ins.caidaCuerda = o(3, ins.caidaCuerda);
      } else if (onda == "voz") {
        ins.clase = TClase::Voz;
        const std::string& v = f.Palabra(l, 2);
        TVocal vocal;
        // Only a single letter that VocalDeLetra accepts passes; the instrument keeps the letter
        // itself, not the parsed vowel.
        if (v.size() != 1 || !VocalDeLetra(v[0], vocal))
          f.Error(l, "a voice sings a, e, i, o or u");
        ins.vocal = v[0], ins.escalaVoz = o(3, 1.0);
      } else if (onda == "bateria") {
        ins.clase = TClase::Bateria;
        ins.tonoBateria = o(2, 1.0), ins.decaidaBateria = o(3, 1.0), ins.brilloBateria = o(4, 1.0);
      } else if (OndaDeNombre(onda, ins.onda)) {
        ins.clase = TClase::Oscilador;
        ins.ancho = o(2, 0.5);
      } else {
        f.Error(l, "unknown wave '" + onda + "'");
      }
    } else if (clave == "osciladores") {
      // The oscillator count is cut to 1..3, so 'osciladores 5' gives 3; the detune defaults to 8.
      ins.osciladores = std::clamp(static_cast<int>(n(1)), 1, 3), ins.desafinar = o(2, 8.0);
    } else if (clave == "sub") {
      ins.sub = n(1);
    } else if (clave == "ruido") {
      ins.ruido = n(1);
    } else if (clave == "envolvente") {
      // All four envelope values are required, in this order.
      ins.envolvente = {n(1), n(2), n(3), n(4)};
    } else if (clave == "filtro") {
      if (!FiltroDeNombre(f.Palabra(l, 1), ins.filtro)) f.Error(l, "unknown filter");
      // Naming a filter switches filtering on; resonance defaults to 0.1.
      ins.filtrado = true, ins.corte = n(2), ins.resonancia = o(3, 0.1);
    } else if (clave == "filtro_env") {
      ins.filtroOctavas = n(1), ins.filtroCaida = n(2);
    } else if (clave == "seguir") {
      ins.seguir = n(1);
    } else if (clave == "vibrato") {
      ins.vibratoHz = n(1), ins.vibrato = n(2), ins.vibratoRetardo = o(3, 0.0);
    } else if (clave == "ganancia") {
      ins.ganancia = n(1);
    } else {
      f.Error(l, "unknown instrument setting '" + clave + "'");
    }
  }
}

// One word of a pattern: a note, a chord, a drum hit or a rest, with length and strength marks.
void LeerPalabra(const TFuente& f, const TLinea& l, const std::string& palabra, int& largo,
                 TPatron& p) {
  std::string cuerpo = palabra;
  // Unmarked words play at 0.8; '!' raises that to 1.0 and '?' lowers it to 0.5.
  double fuerza = 0.8;
  auto marca = [&] {  // "S!:4" and "S:4!" both play strong
    if (cuerpo.back() == '!')
      fuerza = 1.0, cuerpo.pop_back();
    else if (cuerpo.back() == '?')
      fuerza = 0.5, cuerpo.pop_back();
  };
  // This first call strips a mark that ends the word, as in 'S:4!'; the second call, after the
  // colon is removed, handles 'S!:4'.
  marca();
  const std::size_t dos = cuerpo.find(':');
  if (dos != std::string::npos) {
    const std::string n = cuerpo.substr(dos + 1);
    // Only plain digits count: an empty or signed length becomes 0, which the range check rejects
    // along with anything over 512. The length goes back through largo, so it carries over to the
    // words that follow.
    largo = n.empty() || n.find_first_not_of("0123456789") != std::string::npos ? 0 : std::stoi(n);
    if (largo <= 0 || largo > 512) f.Error(l, "bad length in '" + palabra + "'");
    cuerpo.erase(dos);
    // The guard keeps back() off an empty body; a word such as ':4' is then rejected just below.
    if (!cuerpo.empty()) marca();
  }
  if (cuerpo.empty()) f.Error(l, "'" + palabra + "' is neither a note nor a hit");
  // A rest only advances the step count by the current length and adds no event.
  if (cuerpo == "r") {
    p.pasos += largo;
    return;
  }
  TEvento e{p.pasos, largo, {}, fuerza};
  std::size_t desde = 0;
  // Splits the body on '+' into chord members, so 'c4+e4+g4' yields c4, e4 and g4. The last part
  // ends at the body's end, after which desde passes size() and the loop stops.
  while (desde <= cuerpo.size()) {
    const std::size_t mas = std::min(cuerpo.find('+', desde), cuerpo.size());
    const std::string parte = cuerpo.substr(desde, mas - desde);
    // A note always carries its octave, so a lone capital is a drum hit.
    int nota = 0;
    // A drum hit is stored as the character code of its letter.
    const bool golpe = parte.size() == 1 && std::strchr(kPiezasBateria, parte[0]);
    if (golpe)
      nota = parte[0];
    else if (!NotaDeNombre(parte, nota))
      f.Error(l, "'" + palabra + "' is neither a note nor a hit");
    // The very first part of the first event decides whether the pattern is drums; every later
    // part, including the rest of that first chord, must agree.
    if (!p.eventos.empty() || e.notas.size() > 0) {
      if (golpe != p.bateria) f.Error(l, "a pattern holds notes or drum hits, not both");
    } else {
      p.bateria = golpe;
    }
    e.notas.push_back(nota);
    desde = mas + 1;
  }
  p.eventos.push_back(e);
  p.pasos += largo;
}

// Builds a pattern from the words of all body lines in order, with p.pasos as the running step
// count. compas is the bar length in steps; 0 or less turns every bar check off.
TPatron LeerPatron(const TFuente& f, const TBloque& b, int compas) {
  TPatron p;
  int largo = 1;  // a length, once written, holds for the words that follow
  for (const TLinea& l : b.cuerpo) {
    for (const std::string& palabra : l.palabras) {
      if (palabra == "|") {
        // A bar line adds no steps; it only checks that the count sits on a bar boundary.
        if (compas > 0 && p.pasos % compas != 0)
          f.Error(l, "bar line at step " + std::to_string(p.pasos) + ", not on a bar");
      } else if (palabra == ".") {
        // '.' is always one silent step, whatever length is in force, unlike 'r'.
        p.pasos += 1;
      } else if (palabra == "-") {
        // '-' extends the last event only if that event ends exactly here. After 'c4:2' at step 0,
        // p.pasos is 2 = 0 + 2, so '-' makes the note 3 steps long; a rest or '.' in between
        // breaks the tie.
        if (p.eventos.empty() || p.eventos.back().paso + p.eventos.back().pasos != p.pasos)
          f.Error(l, "'-' holds only the note just before it");
        p.eventos.back().pasos += 1;
        p.pasos += 1;
      } else {
        LeerPalabra(f, l, palabra, largo, p);
      }
    }
  }
  if (p.pasos == 0) f.Error(b.cabecera, "empty pattern");
  if (compas > 0 && p.pasos % compas != 0)
    f.Error(b.cabecera, "pattern of " + std::to_string(p.pasos) + " steps is not whole bars");
  return p;
}

// Reads 'voz NAME INSTRUMENT' followed by key/value pairs from word 3 on. The instrument must
// already be known, and its class alone decides whether the voice plays drums.
void LeerVoz(const TFuente& f, const TLinea& l, const TInstrumentos& instrumentos, TPieza& pieza) {
  TVozMusical v;
  v.nombre = f.Palabra(l, 1);
  v.instrumento = f.Palabra(l, 2);
  if (!instrumentos.count(v.instrumento)) f.Error(l, "no instrument '" + v.instrumento + "'");
  v.bateria = instrumentos.at(v.instrumento).clase == TInstrumento::TClase::Bateria;
  for (std::size_t i = 3; i < l.palabras.size(); i += 2) {
    const std::string& clave = l.palabras[i];
    if (clave == "modo") {
      const std::string& m = f.Palabra(l, i + 1);
      // Maps sube, baja and alterna to 0, 1 and 2; any other word gives -1 and is rejected.
      v.modoArpegio = m == "sube" ? 0 : m == "baja" ? 1 : m == "alterna" ? 2 : -1;
      if (v.modoArpegio < 0) f.Error(l, "arpeggio modes: sube, baja, alterna");
      continue;
    }
    // Every other key takes one number. octava and transponer both add into transponer, so 'octava
    // -1 transponer 3' gives -9 semitones.
    const double x = f.Numero(l, i + 1);
    if (clave == "volumen")
      v.volumen = x;
    else if (clave == "panorama")
      v.panorama = x;
    else if (clave == "reverb")
      v.reverb = x;
    else if (clave == "octava")
      v.transponer += 12 * static_cast<int>(x);
    else if (clave == "transponer")
      v.transponer += static_cast<int>(x);
    else if (clave == "arpegio")
      v.arpegio = static_cast<int>(x);
    else if (clave == "articulacion")
      v.articulacion = x;
    else if (clave == "eco") {
      // eco takes three numbers (steps, feedback, mix); the extra i += 2, plus the loop's own
      // step, moves past all of them.
      v.ecoPasos = x, v.ecoRealimentacion = f.Numero(l, i + 2), v.ecoMezcla = f.Numero(l, i + 3);
      i += 2;
    } else
      f.Error(l, "unknown voice setting '" + clave + "'");
  }
  // A duplicate voice name is caught only after the whole line is read; voices are kept in file
  // order.
  for (const TVozMusical& otra : pieza.voces)
    if (otra.nombre == v.nombre) f.Error(l, "voice '" + v.nombre + "' twice");
  pieza.voces.push_back(v);
}

// Parses a reference such as 'name^-2*3', where the number after '*' is the repeat count and the
// one after '^' a transposition. Each number must run to the end of what remains, and the text is
// then cut at its mark, so '*' is read first. That makes 'a^2*3' valid but 'a*3^2' an error,
// because '3^2' is not a whole number.
TReferencia LeerReferencia(const TFuente& f, const TLinea& l, std::string texto) {
  TReferencia r;
  auto numero = [&](char marca, int& destino) {
    const std::size_t i = texto.find(marca);
    if (i == std::string::npos) return;
    const std::string n = texto.substr(i + 1);
    try {
      std::size_t usados = 0;
      destino = std::stoi(n, &usados);
      // stoi accepting only a prefix counts as bad; the catch also handles stoi's own errors for
      // non-numbers and out-of-range values.
      if (usados != n.size()) throw std::invalid_argument(n);
    } catch (const std::exception&) {
      f.Error(l, "bad number after '" + std::string(1, marca) + "' in '" + texto + "'");
    }
    texto.erase(i);
  };
  numero('*', r.veces);
  numero('^', r.transponer);
  if (r.veces < 1) f.Error(l, "a pattern plays at least once");
  // '-' names no pattern, so it adds neither steps nor notes.
  r.patron = texto == "-" ? "" : texto;
  return r;
}

// The header 'seccion NAME ...' may carry parts after its name; those words become one more line
// placed before the body, so the header and the body are read alike. Voices and patterns named
// here must be declared earlier in the file.
void LeerSeccion(const TFuente& f, const TBloque& b, TPieza& pieza) {
  TSeccion s;
  std::vector<TLinea> lineas = b.cuerpo;
  TLinea cabecera = b.cabecera;
  const std::string nombre = f.Palabra(cabecera, 1);
  cabecera.palabras.erase(cabecera.palabras.begin(), cabecera.palabras.begin() + 2);
  lineas.insert(lineas.begin(), cabecera);
  for (const TLinea& l : lineas) {
    for (const std::string& parte : l.palabras) {
      const std::size_t dos = parte.find(':');
      if (dos == std::string::npos) f.Error(l, "'" + parte + "' is not voice:pattern");
      const std::string voz = parte.substr(0, dos);
      const auto v = std::find_if(pieza.voces.begin(), pieza.voces.end(),
                                  [&](const TVozMusical& x) { return x.nombre == voz; });
      if (v == pieza.voces.end()) f.Error(l, "no voice '" + voz + "'");
      std::string resto = parte.substr(dos + 1);
      // Walks the comma-separated references: each pass erases up to and including the comma, and
      // when no comma is left, erasing from npos clears the rest and ends the loop.
      for (std::size_t coma; !resto.empty();
           resto.erase(0, coma == std::string::npos ? coma : coma + 1)) {
        coma = resto.find(',');
        const TReferencia r = LeerReferencia(f, l, resto.substr(0, coma));
        const auto patron = pieza.patrones.find(r.patron);
        if (!r.patron.empty() && patron == pieza.patrones.end())
          f.Error(l, "no pattern '" + r.patron + "'");
        // A drum voice takes only drum patterns, and a note voice takes only note patterns.
        if (!r.patron.empty() && patron->second.bateria != v->bateria)
          f.Error(l, "pattern '" + r.patron + "' does not suit the instrument of '" + voz + "'");
        // A voice named twice in a section gets the later references appended to the earlier ones.
        s.partes[voz].push_back(r);
      }
    }
  }
  // A second section with the same name replaces the first.
  pieza.secciones[nombre] = s;
}
}  // namespace

TInstrumentos LeerInstrumentos(const std::string& ruta) {
  const TFuente f(ruta);
  TInstrumentos instrumentos;
  for (const TBloque& b : f.Bloques()) {
    if (b.cabecera.palabras[0] != "instrumento") f.Error(b.cabecera, "expected 'instrumento NAME'");
    // operator[] creates the entry on first use, so a repeated name reopens the same instrument
    // and its second block adds to the first block's settings.
    LeerInstrumento(f, b, instrumentos[f.Palabra(b.cabecera, 1)]);
  }
  return instrumentos;
}

// Reads blocks in file order, so everything must be declared before use: 'compas' before the
// patterns it checks, voices and patterns before sections, and sections before 'orden'.
TPieza LeerPieza(const std::string& ruta, const TInstrumentos& instrumentos) {
  const TFuente f(ruta);
  TPieza p;
  p.fuente = ruta;
  for (const TBloque& b : f.Bloques()) {
    const TLinea& l = b.cabecera;
    const std::string& clave = l.palabras[0];
    if (clave != "patron" && clave != "seccion" && !b.cuerpo.empty())
      f.Error(b.cuerpo[0], "only patterns and sections have a body");
    if (clave == "pieza")
      p.fichero = f.Palabra(l, 1);
    else if (clave == "tempo")
      p.tempo = f.Numero(l, 1);
    else if (clave == "pasos")
      p.pasosPulso = static_cast<int>(f.Numero(l, 1));
    else if (clave == "compas")
      p.compas = static_cast<int>(f.Numero(l, 1));
    else if (clave == "swing")
      p.swing = f.Numero(l, 1);
    else if (clave == "bucle")
      p.bucle = true;
    else if (clave == "cola")
      p.cola = f.Numero(l, 1);
    else if (clave == "reverb") {
      p.reverb = f.Numero(l, 1);
      // Room size and damping keep their defaults when left out.
      p.sala.sala = f.Numero(l, 2, p.sala.sala);
      p.sala.amortiguacion = f.Numero(l, 3, p.sala.amortiguacion);
    } else if (clave == "voz") {
      LeerVoz(f, l, instrumentos, p);
    } else if (clave == "patron") {
      if (p.patrones.count(f.Palabra(l, 1))) f.Error(l, "pattern '" + l.palabras[1] + "' twice");
      p.patrones[l.palabras[1]] = LeerPatron(f, b, p.compas);
    } else if (clave == "seccion") {
      LeerSeccion(f, b, p);
    } else if (clave == "orden") {
      // Each word is a section reference expanded by its repeat count, so 'coro*2' appends coro
      // twice; further 'orden' lines keep appending.
      for (std::size_t i = 1; i < l.palabras.size(); ++i) {
        TReferencia r = LeerReferencia(f, l, l.palabras[i]);
        if (!p.secciones.count(r.patron)) f.Error(l, "no section '" + r.patron + "'");
        for (int k = 0; k < r.veces; ++k) p.orden.push_back(r.patron);
      }
    } else {
      f.Error(l, "unknown setting '" + clave + "'");
    }
  }
  if (p.fichero.empty() || p.orden.empty() || p.tempo <= 0 || p.pasosPulso <= 0)
    throw TErrorFuente(ruta + ": a piece needs 'pieza', a tempo, steps and an 'orden'");
  return p;
}

namespace {
// Sums pattern length times repeats over a part's references; '-' counts as 0.
int PasosDeParte(const TPieza& p, const std::vector<TReferencia>& refs) {
  int n = 0;
  for (const TReferencia& r : refs)
    n += r.patron.empty() ? 0 : p.patrones.at(r.patron).pasos * r.veces;
  return n;
}
}  // namespace

std::vector<TNotaSonora> NotasDeVoz(const TPieza& pieza, const TVozMusical& voz, double& largo) {
  const double dt = pieza.SegundosPaso();
  // Swing delays every odd step by a fraction of a step: with swing 0.25 and dt 0.1 s, step 1
  // starts at 0.125 s and step 2 at 0.2 s.
  auto segundos = [&](int paso) { return (paso + (paso % 2 ? pieza.swing : 0.0)) * dt; };
  std::vector<TNotaSonora> notas;
  auto anadir = [&](int paso, int pasos, int nota, double fuerza) {
    const double inicio = segundos(paso);
    // A note lasts from its swung start to its swung end, scaled by the voice's articulation.
    notas.push_back({inicio, (segundos(paso + pasos) - inicio) * voz.articulacion, nota, fuerza});
  };
  int inicioSeccion = 0;
  for (const std::string& nombre : pieza.orden) {
    const TSeccion& s = pieza.secciones.at(nombre);
    int largoSeccion = 0;
    // A section lasts as long as its longest part across all voices, so every voice moves on by
    // the same amount, even a voice absent from the section.
    for (const TVozMusical& v : pieza.voces)
      if (s.partes.count(v.nombre))
        largoSeccion = std::max(largoSeccion, PasosDeParte(pieza, s.partes.at(v.nombre)));
    const auto parte = s.partes.find(voz.nombre);
    // A part shorter than its section repeats until the section ends.
    const int propio = parte == s.partes.end() ? 0 : PasosDeParte(pieza, parte->second);
    // The whole reference list is replayed from desde until the section is filled; a part of 0
    // steps plays nothing.
    for (int desde = 0; propio > 0 && desde < largoSeccion;) {
      for (const TReferencia& r : parte->second) {
        for (int k = 0; !r.patron.empty() && k < r.veces; ++k) {
          const TPatron& p = pieza.patrones.at(r.patron);
          for (const TEvento& e : p.eventos) {
            const int paso = desde + e.paso;
            // Events come in ascending step order, so the first one past the section's end ends
            // this pattern, and lengths are clipped so they end with the section.
            if (paso >= largoSeccion) break;
            const int pasos = std::min(e.pasos, largoSeccion - paso);
            const int t = r.transponer + voz.transponer;
            // For an arpeggio, the chord is sorted upward, reversed for baja, and for alterna the
            // inner notes are appended downward, so c e g becomes c e g e. Each note lasts
            // voz.arpegio steps, the last one clipped; with arpegio 1 over 4 steps, sube plays c e
            // g c.
            if (voz.arpegio > 0 && e.notas.size() > 1) {
              std::vector<int> acorde = e.notas;
              std::sort(acorde.begin(), acorde.end());
              if (voz.modoArpegio == 1) std::reverse(acorde.begin(), acorde.end());
              if (voz.modoArpegio == 2)
                for (std::size_t i = acorde.size() - 1; i-- > 1;) acorde.push_back(acorde[i]);
              for (int a = 0, i = 0; a < pasos; a += voz.arpegio, ++i)
                anadir(inicioSeccion + paso + a, std::min(voz.arpegio, pasos - a),
                       acorde[i % acorde.size()] + t, e.fuerza);
            } else {
              // Drum hits are never transposed, since their value is a letter code, not a pitch.
              for (const int nota : e.notas)
                anadir(inicioSeccion + paso, pasos, voz.bateria ? nota : nota + t, e.fuerza);
            }
          }
          // desde moves by the full pattern length even when its tail was cut.
          desde += p.pasos;
        }
      }
    }
    inicioSeccion += largoSeccion;
  }
  // largo counts unswung steps, so every voice of a piece writes the same value.
  largo = inicioSeccion * dt;
  return notas;
}
