/*
 * Runs lienzo::ComprobarLetras first, then each interface group's forging function in turn, all
 * given the same TForja.
 */
#include "tools/forja/interfaz.h"

void ForjarInterfaz(TForja& forja) {
  lienzo::ComprobarLetras();
  interfaz::ForjarPresentacion(forja);
  interfaz::ForjarOpciones(forja);
  interfaz::ForjarAjustesImagen(forja);
  interfaz::ForjarMapa(forja);
  interfaz::ForjarJuego(forja);
  interfaz::ForjarPlusmarcas(forja);
  interfaz::ForjarEscenas(forja);
  interfaz::ForjarLanzador(forja);
  interfaz::ForjarIconos(forja);
}
