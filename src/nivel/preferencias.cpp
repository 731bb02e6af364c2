/*
 * Reads and writes the PREFERENCIAS section of the settings text key by key through the profile
 * helpers, and keeps the live copy in Preferencias; GuardarPreferencias rewrites that section in
 * the stored settings text.
 */
#include "nivel/preferencias.h"

#include <algorithm>

#include "nivel/configuracion.h"
#include "nivel/perfil.h"

TPreferencias Preferencias;

namespace {
constexpr const char* kSeccion = "PREFERENCIAS";

// A key that is missing, or whose text EnteroPerfil gives no integer for, yields `defecto`.
int Entero(const std::string& texto, const char* clave, int defecto) {
  return EnteroPerfil(LeerValorPerfil(texto, kSeccion, clave).value_or("")).value_or(defecto);
}
}  // namespace

TPreferencias LeerPreferencias(const std::string& texto, int volumen) {
  TPreferencias p;
  p.PausaSinFoco = Entero(texto, "PAUSA_SIN_FOCO", 1) != 0;
  p.VolumenSonidos = Entero(texto, "VOLUMEN_EFECTOS", volumen);
  const int velocidad = Entero(texto, "VELOCIDAD", 100);
  // Only a listed speed is taken: a stored 90 leaves the default 100.
  if (std::find(std::begin(kVelocidades), std::end(kVelocidades), velocidad) !=
      std::end(kVelocidades))
    p.Velocidad = velocidad;
  p.VidasInfinitas = Entero(texto, "VIDAS_INFINITAS", 0) != 0;
  return p;
}

std::string EscribirPreferencias(const std::string& texto, const TPreferencias& p) {
  // Each write works on the text the previous one returned, so all four keys end up in the result.
  std::string t =
      EscribirValorPerfil(texto, kSeccion, "PAUSA_SIN_FOCO", p.PausaSinFoco ? "1" : "0");
  t = EscribirValorPerfil(t, kSeccion, "VOLUMEN_EFECTOS", std::to_string(p.VolumenSonidos));
  t = EscribirValorPerfil(t, kSeccion, "VELOCIDAD", std::to_string(p.Velocidad));
  return EscribirValorPerfil(t, kSeccion, "VIDAS_INFINITAS", p.VidasInfinitas ? "1" : "0");
}

void GuardarPreferencias() {
  EscribirTextoAjustes(EscribirPreferencias(LeerTextoAjustes(), Preferencias));
}
