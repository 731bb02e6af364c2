// The player's controls: for each action (left, right, crouch, jump, pause) the keyboard keys and
// pad buttons that do it, kept in the settings file's "CONTROLES" section. Owns Controles, alive
// for the whole run; the defaults are the game's classic keys, so a file without the section
// plays as before. Screens ask AccionPulsada and ConfirmarPulsado instead of naming keys.
#pragma once

#include <cstdint>
#include <string>

enum TAccion : int { AccionIzquierda, AccionDerecha, AccionAgacharse, AccionSaltar, AccionPausa };
constexpr int kNumAcciones = 5;
constexpr int kTeclasAccion = 3;   // jump has three keys by default
constexpr int kBotonesAccion = 2;  // and two pad buttons

struct TAsignacion {
  std::int32_t Teclas[kTeclasAccion] = {};  // SDL keycodes, 0 = none; the first is the main one
  int Botones[kBotonesAccion] = {-1, -1};   // pad buttons 0..9, -1 = none
};

struct TControles {
  TAsignacion Acciones[kNumAcciones];
  bool operator==(const TControles& o) const;
};

extern TControles Controles;

TControles ControlesPorDefecto();
void RestablecerControles();  // the defaults, saved at once

// Escape, F11, left Alt and F4 keep their fixed jobs (leave, full screen, Alt+Return, Alt+F4).
bool TeclaReservada(std::int32_t tecla);
// The action's keys become just `tecla`; another action that had it takes the action's old main
// key instead (a swap). A reserved key changes nothing and gives false. Saved at once.
bool AsignarTecla(TAccion accion, std::int32_t tecla);
// The same for pad buttons 0..9.
bool AsignarBoton(TAccion accion, int boton);
// The same rules on any set of controls, without saving (the two above use them).
bool CambiarTecla(TControles& c, TAccion accion, std::int32_t tecla);
bool CambiarBoton(TControles& c, TAccion accion, int boton);

// A key or button of the action is held; left, right and crouch also follow every pad's stick
// and d-pad.
bool AccionPulsada(TAccion accion);
// Menus, cutscenes and the logo go on with the main key of jump or of pause, or a jump button.
bool ConfirmarPulsado();

// The section in a settings text: missing or broken entries keep the defaults, reserved keys and
// keys already taken by an earlier action are dropped.
TControles LeerControles(const std::string& texto);
std::string EscribirControles(const std::string& texto, const TControles& c);
