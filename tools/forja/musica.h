// Music of the content build: scores in assets/musica/*.txt (voices, patterns, sections, tempo)
// played by instruments from assets/musica/instrumentos.txt, rendered to stereo, looped without a
// seam, brought to one loudness and encoded as Ogg Vorbis. A piece owns its parsed score; the
// instrument library is read once and shared read-only by the render threads.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/forja/sintetizador.h"
#include "tools/forja/sintetizador_texto.h"

struct TInstrumento {
  enum class TClase { Oscilador, Fm, Cuerda, Voz, Bateria } clase = TClase::Oscilador;
  TOnda onda = TOnda::Triangulo;
  double ancho = 0.5;
  int osciladores = 1;     // 2 or 3 detuned copies spread across the stereo field
  double desafinar = 0.0;  // cents between the copies
  double sub = 0.0;        // a sine an octave down
  double ruido = 0.0;      // breath or hiss mixed in
  double fmRazon = 1.0, fmIndice = 0.0, fmCaida = 0.0;  // the index decays over fmCaida s
  double brillo = 0.5;       // plucked string: brightness of the pluck, 0..1
  double caidaCuerda = 1.5;  // plucked string: seconds to fall 60 dB
  char vocal = 'o';
  double escalaVoz = 1.0;
  TEnvolvente envolvente;
  bool filtrado = false;
  TTipoFiltro filtro = TTipoFiltro::PasoBajo;
  double corte = 2000.0, resonancia = 0.1;
  double filtroOctavas = 0.0, filtroCaida = 0.2;  // the cutoff opens this much at the attack
  double seguir = 0.0;  // 0..1: how far the cutoff follows the note's pitch
  double vibratoHz = 0.0, vibrato = 0.0, vibratoRetardo = 0.0;
  double ganancia = 1.0;
  double tonoBateria = 1.0, decaidaBateria = 1.0, brilloBateria = 1.0;  // drum kit scaling
};
using TInstrumentos = std::map<std::string, TInstrumento>;

// Drum kit pieces, by the letter that writes them in a drum pattern.
constexpr const char* kPiezasBateria = "BSHAPTMGCRKXWDZ";

struct TEvento {
  int paso = 0, pasos = 1;  // start and length in steps
  std::vector<int> notas;   // midi notes, or drum letters
  double fuerza = 0.8;      // velocity 0..1
};

struct TPatron {
  int pasos = 0;
  bool bateria = false;  // written in drum letters (a pattern holds notes or hits, never both)
  std::vector<TEvento> eventos;
};

struct TVozMusical {
  std::string nombre;
  std::string instrumento;
  bool bateria = false;  // its patterns are written in drum letters
  double volumen = 0.5, panorama = 0.0, reverb = 0.2;
  int transponer = 0;          // semitones (octava n = 12 n)
  int arpegio = 0;             // chords broken into notes this many steps long
  int modoArpegio = 0;         // 0 up, 1 down, 2 up and down
  double articulacion = 0.95;  // share of the written length that the note is held
  double ecoPasos = 0.0, ecoRealimentacion = 0.0, ecoMezcla = 0.0;  // ping-pong echo
};

struct TReferencia {
  std::string patron;  // empty: silent
  int transponer = 0, veces = 1;
};

struct TSeccion {
  std::map<std::string, std::vector<TReferencia>> partes;  // by voice
};

struct TPieza {
  std::string fuente;    // the score file, for messages
  std::string fichero;   // "msc\\presentacion.dat"
  double tempo = 120.0;  // quarter notes a minute
  int pasosPulso = 4;    // steps per quarter note
  int compas = 16;       // steps per bar, 0 = no bar check
  double swing = 0.0;    // share of a step that every second step is late
  bool bucle = false;
  double cola = 2.0;  // s of tail kept after the end of a piece that does not loop
  double reverb = 0.2;
  TParametrosReverb sala;
  std::vector<TVozMusical> voces;
  std::map<std::string, TPatron> patrones;  // shared by the voices: a lead and its double
  std::map<std::string, TSeccion> secciones;
  std::vector<std::string> orden;
  double SegundosPaso() const { return 60.0 / tempo / pasosPulso; }
};

// A note ready to sound: seconds and midi, after arpeggios, swing and articulation.
struct TNotaSonora {
  double inicio, duracion;
  int nota;
  double fuerza;
};

TInstrumentos LeerInstrumentos(const std::string& ruta);  // throw TErrorFuente
TPieza LeerPieza(const std::string& ruta, const TInstrumentos& instrumentos);

// The notes of one voice over the whole piece; `largo` gets the piece's length in seconds.
std::vector<TNotaSonora> NotasDeVoz(const TPieza& pieza, const TVozMusical& voz, double& largo);

// Adds one note of a pitched instrument into `destino`, growing it when the note outlasts it.
void TocarNota(const TInstrumento& ins, const TNotaSonora& nota, double panorama,
               std::uint32_t semilla, TEstereo& destino);
// One hit of a drum kit piece, rendered at full strength (mono).
std::vector<float> GolpeBateria(const TInstrumento& kit, char pieza);

struct TMedidas {
  double segundos = 0.0, sonoridad = 0.0, picoDb = 0.0;
};
// The finished piece: rendered, looped, at the common loudness.
TEstereo RenderizarPieza(const TPieza& pieza, const TInstrumentos& instrumentos, TMedidas& medidas);

// Ogg Vorbis at kMuestreo, stereo; the same samples always give the same bytes.
std::vector<std::uint8_t> CodificarVorbis(const TEstereo& sonido, const std::string& titulo);
