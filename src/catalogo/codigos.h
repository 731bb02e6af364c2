// The object layer's codes: what each cell of a level's second layer holds. Owns no state.
#pragma once

enum CodigoObjeto : int {
  kObjetoVacio = 0,
  kObjetoInicioDerecha = 1,    // start marker, facing right
  kObjetoInicioIzquierda = 2,  // start marker, facing left
  kObjetoLlave = 3,
  kObjetoFresa = 4,
  kObjetoJaula = 6,  // a friend's cage, with the help bubble
  kObjetoPuerta = 8,
  // The open door: its 2 x 2 picture, the door's cell being the lower right one.
  kObjetoPuertaAbiertaArribaIzquierda = 9,
  kObjetoPuertaAbiertaArribaDerecha = 10,
  kObjetoPuertaAbiertaAbajoIzquierda = 11,
  kObjetoPuertaAbiertaAbajoDerecha = 12,
  kObjetoGiro = 13,  // invisible: enemies and platforms turn back there
  kPrimerObjetoEnemigo = 14,
  kUltimoObjetoEnemigo = 63,
  kPrimeraPlataforma = 64,  // eight letters: width, direction and the first way they go
  kUltimaPlataforma = 71,
  kObjetoGrumbolt = 72,
  kObjetoCoco = 73,
  kObjetoEscudo = 74,
  kObjetoMuelle = 75,
  kObjetoMuellePulsado = 76,
  kObjetoReloj = 77,  // the hourglass that freezes the enemies
};

// The castle's last level: the only one where the boss may stand.
constexpr int kFaseJefe = 30;

constexpr bool EsObjetoEnemigo(int codigo) {
  return (codigo >= kPrimerObjetoEnemigo && codigo <= kUltimoObjetoEnemigo) ||
         codigo == kObjetoGrumbolt;
}
constexpr bool EsObjetoPlataforma(int codigo) {
  return codigo >= kPrimeraPlataforma && codigo <= kUltimaPlataforma;
}
constexpr bool EsMarcaInicio(int codigo) {
  return codigo == kObjetoInicioDerecha || codigo == kObjetoInicioIzquierda;
}
