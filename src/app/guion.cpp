/*
 * Parses an input script into a TGuion, answers which names and mouse position are held at a given
 * frame, and writes that input onto the keyboard, joystick and mouse objects. LeerGuion reads one
 * line at a time, checks each instruction, and stops at the first bad one. TGuion::Entrada merges
 * every range that covers a frame. AplicarEntrada then overwrites each input field, so nothing
 * held on the previous frame carries over unless the script names it again. PedirFase and
 * PedirTransicion set the shared Destino and close the curtain.
 */
#include "app/guion.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "app/pantallas.h"
#include "catalogo/destinos.h"
#include "engine/joystick.h"
#include "engine/raton.h"
#include "engine/teclado.h"
#include "nivel/configuracion.h"

namespace {

// Built once on first use: the 22 listed names plus f1..f12, 0..9 and joy0..joy9, 54 in all.
const std::set<std::string>& NombresValidos() {
  static const std::set<std::string> nombres = [] {
    std::set<std::string> n = {"up",       "down",      "left",  "right",  "space",  "return",
                               "ctrl",     "alt",       "shift", "escape", "tab",    "a",
                               "s",        "z",         "x",     "p",      "joy-up", "joy-down",
                               "joy-left", "joy-right", "click", "rclick"};
    for (int i = 1; i <= 12; ++i) n.insert("f" + std::to_string(i));
    for (int i = 0; i <= 9; ++i) n.insert(std::to_string(i)), n.insert("joy" + std::to_string(i));
    return n;
  }();
  return nombres;
}

bool LeerEntero(const std::string& s, int& v) {
  // Accepts digits only, at most 9 of them, so stoi cannot overflow an int. A sign or an empty
  // word is refused, so values are never negative.
  if (s.empty() || s.size() > 9 || !std::all_of(s.begin(), s.end(), ::isdigit)) return false;
  v = std::stoi(s);
  return true;
}

bool LeerRango(const std::string& s, int& a, int& b) {
  const auto guion = s.find('-');
  // A lone number A stands for the range A-A; frame 0 is refused.
  if (guion == std::string::npos) return LeerEntero(s, a) && LeerEntero(s, b) && a >= 1;
  // For example, "3-5" gives 3 and 5, and "5-3" is refused.
  return LeerEntero(s.substr(0, guion), a) && LeerEntero(s.substr(guion + 1), b) && a >= 1 &&
         b >= a;
}

}  // namespace

TEntradaFrame TGuion::Entrada(int frame) const {
  TEntradaFrame e;
  for (const TTramo& t : Tramos) {
    // Both ends are inclusive.
    if (frame < t.Desde || frame > t.Hasta) continue;
    e.Teclas.insert(e.Teclas.end(), t.Nombres.begin(), t.Nombres.end());
    // When several covering ranges set the mouse, the one listed last wins.
    if (t.Raton) e.Raton = t.Raton;
  }
  return e;
}

std::optional<TGuion> LeerGuion(const std::string& texto, std::string& error) {
  TGuion g;
  // Starts at 1, so a script that names no frames runs one frame.
  int ultimo = 1;
  bool framesDados = false;
  std::istringstream entrada(texto);
  std::string linea;
  for (int n = 1; std::getline(entrada, linea); ++n) {
    // Everything from '#' to the end of the line is dropped before the line is split on
    // whitespace.
    if (const auto c = linea.find('#'); c != std::string::npos) linea.erase(c);
    std::istringstream palabras(linea);
    std::vector<std::string> p;
    for (std::string w; palabras >> w;) p.push_back(w);
    if (p.empty()) continue;
    // The nullopt it returns converts to an empty optional<TGuion>.
    auto fallo = [&](const std::string& motivo) {
      error = "line " + std::to_string(n) + ": " + motivo;
      return std::nullopt;
    };
    if (p[0] == "frames") {
      if (p.size() != 2 || !LeerEntero(p[1], g.Frames) || g.Frames < 1)
        return fallo("expected 'frames N'");
      framesDados = true;
    } else if (p[0] == "fase") {
      // 32 and 33 are scenery: they have no door and would never end.
      if (p.size() != 2 || !LeerEntero(p[1], g.Fase) || g.Fase < 1 || g.Fase > 31)
        return fallo("expected 'fase N' with N in 1..31");
    } else if (p[0] == "destino") {
      if (p.size() != 2 || !LeerEntero(p[1], g.Destino) ||
          (g.Destino != kDestinoGameOver && g.Destino != kDestinoFinal &&
           g.Destino != kDestinoFinal2))
        return fallo("expected 'destino N' with N 8, 11 or 14");
    } else if (p[0] == "idioma") {
      if (p.size() != 2 || (p[1] != "E" && p[1] != "I"))
        return fallo("expected 'idioma E' or 'idioma I'");
      g.Idioma = p[1];
    } else if (p[0] == "pantalla") {
      if (p.size() != 2 || !LeerEntero(p[1], g.Pantalla) || g.Pantalla < 1 || g.Pantalla > 1000)
        return fallo("expected 'pantalla HZ' with HZ in 1..1000");
    } else if (p[0] == "shot") {
      TCaptura c;
      if (p.size() < 2 || p.size() > 3 || !LeerEntero(p[1], c.Frame) || c.Frame < 1)
        return fallo("expected 'shot FRAME [file.png]'");
      // Left empty when the instruction gives no file.
      c.Archivo = p.size() == 3 ? p[2] : "";
      if (c.Archivo.find('/') != std::string::npos) return fallo("a shot's file has no folder");
      g.Capturas.push_back(c);
      // Shot frames lengthen the default run as well as ranges do.
      ultimo = std::max(ultimo, c.Frame);
    } else {
      TGuion::TTramo t;
      if (!LeerRango(p[0], t.Desde, t.Hasta)) return fallo("expected a frame or a range A-B");
      for (std::size_t i = 1; i < p.size(); ++i) {
        int x = 0, y = 0;
        if (p[i].rfind("mouse=", 0) == 0) {
          const std::string xy = p[i].substr(6);
          const auto coma = xy.find(',');
          // LeerEntero already keeps x and y at 0 or more, so only the upper bounds of the 640 x
          // 480 screen need checking.
          if (coma == std::string::npos || !LeerEntero(xy.substr(0, coma), x) ||
              !LeerEntero(xy.substr(coma + 1), y) || x > 639 || y > 479)
            return fallo("mouse=X,Y within 640 x 480");
          t.Raton = std::make_pair(x, y);
        } else if (NombresValidos().count(p[i])) {
          t.Nombres.push_back(p[i]);
        } else {
          return fallo("unknown input '" + p[i] + "'");
        }
      }
      ultimo = std::max(ultimo, t.Hasta);
      g.Tramos.push_back(t);
    }
    // Checked after every line, so the error is reported on whichever of the two comes second.
    if (g.Fase && g.Destino) return fallo("'fase' and 'destino' exclude each other");
  }
  // An explicit frames count is kept even when it is shorter than the last frame named.
  if (!framesDados) g.Frames = ultimo;
  return g;
}

void AplicarEntrada(const TEntradaFrame& e) {
  TTeclado& t = *Teclado;
  TJoystick& j = *Joystick;
  auto h = [&](const char* nombre) {
    // Names are compared as strings, so a name held twice has the same effect as once.
    return std::find(e.Teclas.begin(), e.Teclas.end(), nombre) != e.Teclas.end();
  };
  t.Arriba = h("up");
  t.Abajo = h("down");
  t.Izquierda = h("left");
  t.Derecha = h("right");
  t.Espacio = h("space");
  t.Intro = h("return");
  t.Control = h("ctrl");
  t.Alt = h("alt");
  t.Mayusculas = h("shift");
  t.Escape = h("escape");
  t.Tabulador = h("tab");
  t.TeclaA = h("a");
  t.TeclaS = h("s");
  t.TeclaZ = h("z");
  t.TeclaX = h("x");
  t.TeclaP = h("p");
  // Keys with no script name are cleared on every frame.
  std::fill(std::begin(t.OtrasTeclas), std::end(t.OtrasTeclas), 0);
  for (int i = 1; i <= 12; ++i) t.F[i] = h(("f" + std::to_string(i)).c_str());
  for (int i = 0; i <= 9; ++i) {
    t.Digito[i] = h(std::to_string(i).c_str());
    j.Botones[i] = h(("joy" + std::to_string(i)).c_str());
  }
  j.Arriba = h("joy-up");
  j.Abajo = h("joy-down");
  j.Izquierda = h("joy-left");
  j.Derecha = h("joy-right");
  // The pointer moves only when a range covering this frame gives a position.
  if (e.Raton) {
    Raton->X = e.Raton->first;
    Raton->Y = e.Raton->second;
  }
  Raton->BotonIzquierdo = h("click");
  Raton->BotonDerecho = h("rclick");
}

void PedirFase(int fase) {
  FaseActual = fase;
  Destino = kDestinoFase;
  CerrarTelon(true);
}

void PedirTransicion(int destino) {
  Destino = destino;
  // The curtain closes with the sound fade for every destination except 14.
  CerrarTelon(destino != 14);
}
