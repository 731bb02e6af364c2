// How the picture reaches the screen and what play shows besides the game: the scaling (fit, or
// whole multiples), smooth motion between logic steps, and the visit's running time. Owns those
// three settings, alive for the whole run, kept in section "IMAGEN" of "tobolino.ini" beside the
// other settings; a missing or unreadable value keeps its default.
#pragma once

#include <string>

enum class TEscalado { Ajustar = 0, Enteros = 1 };

struct TAjustesImagen {
  TEscalado Escalado = TEscalado::Ajustar;
  bool MovimientoSuave = false;  // off: a player who changes nothing sees each step as drawn
  bool Cronometro = false;
};
extern TAjustesImagen AjustesImagen;

void LeerAjustesImagen();
void GuardarAjustesImagen();
// The settings from a settings file's text, and that text with them written in.
TAjustesImagen AjustesImagenDe(const std::string& texto);
std::string EscribirAjustesImagen(const std::string& texto, const TAjustesImagen& ajustes);
