// Plays the heroine against the boss from the keyboard, on a walkway across the last screen of a
// two-screen level above his path (row 7: her centre in row 6, the coconuts in rows 4 and 5):
// out of the way of every throw, and otherwise under the coconut, jumping to knock it down when he
// will be beneath it as it lands.
#pragma once

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "actors/grumbolt.h"
#include "actors/heroe.h"
#include "catalogo/codigos.h"
#include "nivel/rejilla.h"

// The cells of screen `pantalla` that hold a coconut.
inline std::vector<std::pair<int, int>> CocosEn(int pantalla) {
  std::vector<std::pair<int, int>> v;
  for (int c = 1; c <= 16; ++c)
    for (int r = 1; r <= 12; ++r)
      if (Rejilla[pantalla].CapaObjetos[c][r] == kObjetoCoco) v.emplace_back(c, r);
  return v;
}

class TPilotoJefe {
 public:
  std::vector<std::string> Teclas(const TGrumbolt& j) {
    const double x = Heroe->X;  // level x
    bool vuelan = false;
    for (int i = 1; i <= 3; ++i) vuelan = vuelan || j.Proyectiles[i].Activo;
    // Each stop throws from where he stands, the way he faces; a stop may begin while the last
    // throw still flies.
    if (j.EstadoJefe == JefeParado) {
      amenaza_ = true;
      borde_ = 640 + j.XReal;
      sentido_ = j.Retroceso ? -1 : 1;
    } else if (!vuelan) {
      amenaza_ = false;
    }
    if (amenaza_) return Apartarse(x);
    if (j.EstadoJefe == JefeDerrotado) return {};
    const auto cocos = CocosEn(2);
    if (cocos.empty()) return {};
    const double celda = 640 + (cocos[0].first - 1) * 40, centro = x + 32;
    if (centro < celda + 8) return {"right"};
    if (centro > celda + 31) return {"left"};
    if (Heroe->Estado != HeroeEnSuelo) return {};
    // Frames from the jump to the coconut reaching his top: her rise to its cell, then its fall.
    const int fila = cocos[0].second;
    const double t = (fila == 4 ? 13 : 10) + Caida((fila - 1) * 40, j.Y);
    double bx = 640 + j.XReal;
    if (j.EstadoJefe == JefeCaminando) bx += (j.Retroceso ? -2 : 2) * t;
    return std::abs(bx + 61 - (celda + 20)) <= 40 ? std::vector<std::string>{"space"}
                                                  : std::vector<std::string>{};
  }

 private:
  // Frames a coconut dropped with its top at y takes to reach a top at `hasta` (it starts at 1
  // pixel a frame and gains one a frame up to 10).
  static int Caida(double y, double hasta) {
    int frames = 0;
    for (double v = 1; y + 40 < hasta; ++frames) {
      y += v;
      if (v < 10) v += 1;
    }
    return frames;
  }

  // The creatures cross her height over these x of hers (the turtle only at the top of its arc
  // when he stands on a higher floor); she stays on his screen, or he would stand waiting for her.
  std::vector<std::string> Apartarse(double x) const {
    const double desde = sentido_ < 0 ? borde_ - 370 : borde_ - 30;
    const double hasta = sentido_ < 0 ? borde_ + 5 : borde_ + 350;
    if (x <= desde || x >= hasta) return {};
    const bool izquierda = sentido_ < 0 ? desde >= 615 && x - desde < hasta - x
                                        : hasta > 1210 || x - desde < hasta - x;
    return {izquierda ? "left" : "right"};
  }

  bool amenaza_ = false;
  double borde_ = 0;
  int sentido_ = 0;
};
