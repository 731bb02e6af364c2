// PROVISIONAL (replaced by the level files module).
#include "play/fase.h"

#include "play/rejilla.h"

TPantallaFase Rejilla[kMaxPantallas + 1];
int NumPantallas = 0;
int FaseCargada = 1;
TRecogido Recogidos[kMaxRecogidos + 1];
int NumRecogidos = 0;
int PiezasSuelo[51], PiezasSolidas[51], PiezasMortales[51];
int NumPiezasSuelo = 0, NumPiezasSolidas = 0, NumPiezasMortales = 0;

void CargarFase(int, bool, bool) {}

TCelda CeldaEn(int x, int y) {
  const int s = x / 640 + 1;
  const int local = x >= 0 ? x - (s - 1) * 640 : x;
  return {local / 40 + 1, s, y / 40 + 1};
}

bool DentroDeRejilla(const TCelda& c) {
  return c.Columna >= 1 && c.Columna <= 16 && c.Fila >= 1 && c.Fila <= 12 && c.Pantalla >= 1 &&
         c.Pantalla <= NumPantallas;
}

int PiezaEn(int x, int y) {
  const TCelda c = CeldaEn(x, y);
  if (c.Columna < 1 || c.Columna > 16 || c.Fila < 1 || c.Fila > 12 || c.Pantalla < 1 ||
      c.Pantalla > NumPantallas)
    return 0;
  return Rejilla[c.Pantalla].CapaPiezas[c.Columna][c.Fila];
}

std::uint8_t ObjetoEn(int pantalla, int columna, int fila) {
  return DentroDeRejilla({columna, pantalla, fila}) ? Rejilla[pantalla].CapaObjetos[columna][fila]
                                                    : 0;
}

namespace {
bool En(const int* lista, int n, int codigo) {
  for (int i = 1; i <= n && i <= 50; ++i)
    if (lista[i] == codigo) return true;
  return false;
}
}  // namespace

bool EsPiezaSolida(int codigo) { return En(PiezasSolidas, NumPiezasSolidas, codigo); }
bool EsPiezaSuelo(int codigo) { return En(PiezasSuelo, NumPiezasSuelo, codigo); }
bool EsPiezaMortal(int codigo) { return En(PiezasMortales, NumPiezasMortales, codigo); }
bool PiezaSolidaEn(int x, int y) { return EsPiezaSolida(PiezaEn(x, y)); }
