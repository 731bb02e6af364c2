// The transition targets: what the curtain leads to once it covers the screen (`Destino`).
// Owns no state; the screen manager keeps the current target.
#pragma once

enum CodigoDestino : int {
  kDestinoSalir = 0,     // title: exit
  kDestinoTitulo = 1,    // logo: to the title
  kDestinoOpciones = 2,  // title: to the options
  kDestinoTituloDesdeOpciones = 3,
  kDestinoMapa = 4,  // title: a new game, to the world map
  kDestinoTituloDesdeMapa = 5,
  kDestinoFase = 6,           // map: the level chosen
  kDestinoMapaDesdeFase = 7,  // level: Escape, or the level won
  kDestinoGameOver = 8,       // death with no lives left
  kDestinoTituloDesdeGameOver = 9,
  kDestinoFinIntro = 10,    // intro: to level 1
  kDestinoFinal = 11,       // boss defeated: the ending's first part
  kDestinoReintentar = 12,  // death with lives left: the level again
  kDestinoTituloDesdeFinal = 13,
  kDestinoFinal2 = 14,  // the ending's second part
  kNumDestinos = 15,
};
