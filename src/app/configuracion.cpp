#include "app/configuracion.h"

// Placeholder until the settings and progress files land: the defaults.
std::string Idioma = "I";
int Volumen = 5;
int FasesSuperadas = 0;
int FaseActual = 1;

void LeerConfiguracion() {}
void GuardarConfiguracion() {}
void LeerProgreso() {}
void GuardarProgreso() {}
std::uint32_t NumeroEquipo() {
  return 0;
}
