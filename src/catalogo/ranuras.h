// The sound manager's slots the game uses: effect slots and music slots. Owns no state.
#pragma once

enum RanuraEfecto : int {
  kEfectoSalto = 1,
  kEfectoSueloHierba = 2,
  kEfectoLlave = 3,
  kEfectoCerradura = 4,
  kEfectoAyuda = 5,
  kEfectoFresa = 6,
  kEfectoEstrellas = 7,
  kEfectoVidaExtra = 8,
  kEfectoMuerte = 9,
  kEfectoSueloSolido = 10,
  kEfectoSueloArena = 11,
  kEfectoClick = 12,
  kEfectoAmigos = 13,
  kEfectoRisa = 14,
  kEfectoCaptura = 15,  // also the boss's throw
  kEfectoGolpe = 16,
  kEfectoDerrota = 17,
  kEfectoMuelle = 18,
  kEfectoPausa = 19,
};

enum RanuraMusica : int {
  kMusicaPrincipal = 1,  // the screen's or the world's piece
  kMusicaEscena = 2,     // the door, the intro, the ending
  kMusicaIntro2 = 3,     // the intro's second piece
};
