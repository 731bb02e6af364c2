// A small singing voice: a buzzing source with breath noise through three formant filters. Used
// for the friends' and the villain's voices and for the choir of the music. Owns its filters.
#pragma once

#include <string>

#include "tools/forja/sintetizador.h"

struct TVocal {
  double frecuencia[3];  // formant centres, Hz (an adult's voice)
  double ganancia[3];
};
// 'a', 'e', 'i', 'o', 'u'; false for any other letter.
bool VocalDeLetra(char letra, TVocal& vocal);
TVocal MezclarVocales(const TVocal& a, const TVocal& b, double x);  // x 0..1 from a to b

class TVoz {
 public:
  // One sample at pitch `hz`. `escala` moves the formants (1.4 a child, 0.85 a big villain),
  // `aliento` 0..1 mixes breath noise into the buzz.
  double Paso(double hz, const TVocal& vocal, double escala, double aliento);
  void Sembrar(std::uint32_t semilla) { ruido_ = TRuido(semilla); }

 private:
  TOscilador fuente_;
  TFiltro formantes_[3];
  TPasoBajo1 suavizado_;
  TRuido ruido_{77u};
  int cuenta_ = 0;
};
