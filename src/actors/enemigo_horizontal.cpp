#include "actors/enemigo_horizontal.h"

void THorizontal::Actualizar() {
  Fila = Retroceso ? 1 : 0;
  AvanzarX();
  const int y = Redondear(YReal);
  Y = y + Vaiven;
  // Looks 1 pixel behind going left and 50 ahead going right, at its feet's row.
  GirarEnFila(1, 50, (y + 15) / 40 + 1);
  Balancear();
  AvanzarFotograma();
}
