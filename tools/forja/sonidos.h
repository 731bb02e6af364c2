// Sound effects of the content build: each is a stack of layers (tones, noise, voices) described
// in assets/sonidos/*.txt, rendered by the synthesiser into a short WAV.
#pragma once

#include <string>
#include <vector>

#include "tools/forja/sintetizador.h"
#include "tools/forja/sintetizador_texto.h"

struct TCapa {
  enum class TFuenteCapa { Oscilador, Voz } fuente = TFuenteCapa::Oscilador;
  TOnda onda = TOnda::Seno;
  double ancho = 0.5;         // pulse duty cycle
  std::string vocales = "a";  // voice: the vowels met in turn over the note
  double escalaVoz = 1.0, aliento = 0.1;
  double inicio = 0.0;                 // s
  double duracion = 0.1;               // s held; the release follows
  std::vector<double> tono = {440.0};  // Hz, points spread evenly over the whole layer
  bool tonoLineal = false;             // else the pitch moves evenly in octaves
  std::vector<double> notas;           // midi notes played in turn (replaces `tono`)
  double pasoNotas = 0.1;              // s between notes
  double deslizar = 0.0;               // semitones each note bends over its length
  double vibratoHz = 0.0, vibrato = 0.0, vibratoFin = -1.0;  // semitones, start and end
  double tremoloHz = 0.0, tremolo = 0.0;                     // depth 0..1
  double fmRazon = 0.0, fmIndice = 0.0, fmIndiceFin = -1.0;
  TEnvolvente envolvente;
  bool filtrado = false;
  TTipoFiltro filtro = TTipoFiltro::PasoBajo;
  double corte = 1000.0, corteFin = -1.0, resonancia = 0.1;
  double granos = 0.0;  // short grains per second; 0 = a continuous sound
  double volumen = 1.0, panorama = 0.0;
  int repeticiones = 1;
  double pasoRepeticion = 0.1, azarTono = 0.0, azarPanorama = 0.0, azarTiempo = 0.0;
  double atenuar = 1.0;  // volume factor from one repetition to the next
};

struct TEfecto {
  std::string nombre;  // member name, "salto.wav"
  std::vector<std::string> archivos;
  double picoDb = -1.0;  // the peak is normalised to this level
  int canales = 1;
  double reverb = 0.0;  // wet mix
  TParametrosReverb sala;
  double ancho = 1.0;
  double largo = 0.0;  // s; when set, the sound is cut (and faded) there
  std::vector<TCapa> capas;
};

TEfecto LeerEfecto(const std::string& ruta);  // throws TErrorFuente
// The finished sound: layers mixed, reverb, DC removed, silence trimmed, faded, peak normalised.
TEstereo RenderizarEfecto(const TEfecto& efecto);
