#include "play/enganches.h"

#include "actors/enemigos.h"
#include "actors/heroe.h"
#include "actors/plataformas.h"
#include "nivel/plusmarcas.h"
#include "nivel/rejilla.h"
#include "play/dibujo.h"
#include "play/sesion.h"

namespace {
void EmpezarVisita() {
  PantallaHeroina = 1;
  Camara = 0;
  EmpezarVisitaCronometrada(FaseCargada);
  if (!Heroe) return;
  // A level starts with no key held: a key taken and not used belonged to the level left.
  Heroe->TieneLlave = false;
  Heroe->Llaves = 0;
}

void PrepararHeroina() {
  if (!Heroe) return;
  Heroe->FresasNivel = 0;
  Heroe->Estado = HeroeEnSuelo;
  Heroe->Escudo = Heroe->EscudoAcabando = Heroe->Congelacion = false;
  // A spring pressed as she left would spring back into a cell of this level.
  Heroe->MuellePulsado = false;
  Heroe->ContadorMuelle = 0;
  Heroe->Plataforma = 0;
  // A coconut still falling when she left hangs until play is drawn again: not in this level.
  Coco.Cayendo = false;
}

void LiberarActores() {
  LiberarEnemigos();
  LiberarPlataformas();
}

void CrearActores(int pantalla) {
  CrearEnemigos(pantalla);
  CrearPlataformas(pantalla);
}

void ColocarHeroina() {
  if (Heroe) Heroe->ColocarEnInicio();
}

void SituarCamara() {
  if (!Heroe) return;
  CentrarCamara();
  SituarActores();
}

TEnganchesFase enganches = {EmpezarVisita, PrepararHeroina, LiberarActores,
                            CrearActores,  ColocarHeroina,  SituarCamara};
}  // namespace

const TEnganchesFase& EnganchesFase() {
  return enganches;
}

TEnganchesFase SustituirEnganchesFase(const TEnganchesFase& nuevos) {
  const TEnganchesFase anteriores = enganches;
  enganches = nuevos;
  return anteriores;
}
