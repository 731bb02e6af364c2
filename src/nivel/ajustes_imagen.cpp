/*
 * Reads and writes the three picture settings in the settings text's IMAGEN section.
 * AjustesImagenDe and EscribirAjustesImagen work on text only. LeerAjustesImagen and
 * GuardarAjustesImagen wrap them around the whole settings file, which is shared with other
 * modules through LeerTextoAjustes and EscribirTextoAjustes.
 */
#include "nivel/ajustes_imagen.h"

#include "nivel/configuracion.h"
#include "nivel/perfil.h"

TAjustesImagen AjustesImagen;

namespace {
constexpr const char* kSeccion = "IMAGEN";

// A missing or non-integer value gives porDefecto, and any nonzero integer means on.
bool Bandera(const std::string& texto, const char* clave, bool porDefecto) {
  const auto valor = LeerValorPerfil(texto, kSeccion, clave);
  if (!valor) return porDefecto;
  const auto n = EnteroPerfil(*valor);
  return n ? *n != 0 : porDefecto;
}
}  // namespace

TAjustesImagen AjustesImagenDe(const std::string& texto) {
  TAjustesImagen a;
  // When ESCALA_ENTERA is absent, scaling falls back to Ajustar.
  a.Escalado = Bandera(texto, "ESCALA_ENTERA", false) ? TEscalado::Enteros : TEscalado::Ajustar;
  a.MovimientoSuave = Bandera(texto, "MOVIMIENTO_SUAVE", a.MovimientoSuave);
  a.Cronometro = Bandera(texto, "CRONOMETRO", a.Cronometro);
  return a;
}

std::string EscribirAjustesImagen(const std::string& texto, const TAjustesImagen& a) {
  // Each write takes the text from the previous one, so the other keys and sections of the file
  // are kept.
  std::string t = EscribirValorPerfil(texto, kSeccion, "ESCALA_ENTERA",
                                      a.Escalado == TEscalado::Enteros ? "1" : "0");
  t = EscribirValorPerfil(t, kSeccion, "MOVIMIENTO_SUAVE", a.MovimientoSuave ? "1" : "0");
  return EscribirValorPerfil(t, kSeccion, "CRONOMETRO", a.Cronometro ? "1" : "0");
}

void LeerAjustesImagen() {
  AjustesImagen = AjustesImagenDe(LeerTextoAjustes());
}

void GuardarAjustesImagen() {
  EscribirTextoAjustes(EscribirAjustesImagen(LeerTextoAjustes(), AjustesImagen));
}
