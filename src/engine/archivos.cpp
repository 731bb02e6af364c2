#include "engine/archivos.h"

#include <algorithm>
#include <cstring>

#include "engine/plataforma.h"

// Placeholder until the archive reader lands.
struct TArchivoAbierto {};
TArchivo::TArchivo() = default;
TArchivo::~TArchivo() = default;

std::size_t TFlujoMemoria::Leer(void* destino, std::size_t n) {
  const std::size_t resto = Posicion < Datos.size() ? Datos.size() - Posicion : 0;
  n = std::min(n, resto);
  if (n) std::memcpy(destino, Datos.data() + Posicion, n);
  Posicion += n;
  return n;
}

std::unique_ptr<TArchivo> AbrirArchivo(const std::string& rutaRelativa) {
  TerminarConError("Cannot open the archive " + rutaRelativa + ".");
}
void CargarImagen(TArchivo&, const std::string&, TSprite*, bool, int, int) {}
TFlujoMemoria& ExtraerFichero(TArchivo& archivo, const std::string&) {
  return archivo.Flujo;
}
void CargarEfecto(TArchivo&, const std::string&, int) {}
