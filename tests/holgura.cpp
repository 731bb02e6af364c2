// The checker's slack: how far each press and release of a found way can move and the level still
// be won, on small levels whose windows are known.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actors/heroe.h"
#include "escenario.h"
#include "tools/comprobador/busqueda.h"
#include "tools/comprobador/foto.h"
#include "tools/comprobador/holgura.h"
#include "tools/comprobador/partida.h"

namespace {
constexpr int kMeta = 640 + 200;  // her centre on the second screen

// Two screens: a floor of rows 11-12 with a pit `ancho` cells wide from column 8 of screen 1
// (deadly cells at its bottom) and the floor beyond it `subida` rows higher; she starts at
// column 2.
std::vector<std::vector<std::string>> Foso(int ancho, int subida = 0) {
  std::vector<std::string> p(9, "................");
  std::string suelo = "################";
  std::string fondo = suelo;
  for (int c = 7; c < 7 + ancho; ++c) {
    suelo[c] = '.';
    fondo[c] = '^';
  }
  p.push_back(".R..............");
  p.push_back(suelo);
  p.push_back(fondo);
  for (int r = 10 - subida; r < 10; ++r)
    for (int c = 7 + ancho; c < 16; ++c) p[r][c] = '#';
  std::vector<std::string> q(10, "................");
  q.push_back("################");
  q.push_back("################");
  return {p, q};
}

// One replay of a way from her start through the game's frame step; true when she gets there.
bool Gana(const std::vector<TTramo>& tramos, int xMeta) {
  const TLlegada llegada(xMeta);
  for (const TTramo& t : tramos)
    for (int f = 0; f < t.Frames; ++f) {
      PasoBusqueda(t.Accion);
      if (llegada()) return true;
      if (Heroe->Estado == HeroeMuriendo) return false;
    }
  return false;
}

struct TMedida {
  THolgura Holgura;
  bool AnchaGana = false;  // the widened way, replayed from her start, wins
};

TMedida Medir(const std::vector<std::vector<std::string>>& nivel, bool ensanchar = true) {
  TEscenario e(nivel);
  TCapasBase base;
  base.Tomar();
  TFoto inicio;
  inicio.Tomar(base);
  TOpcionesBusqueda ob;
  ob.XMeta = kMeta;
  const TPrueba p = BuscarPrueba(ob);
  EXPECT_TRUE(p.Hallada) << p.Motivo;
  inicio.Poner(base);
  TOpcionesHolgura oh;
  oh.XMeta = ob.XMeta;
  oh.Ensanchar = ensanchar;
  TMedida m{MedirHolgura(p.Tramos, oh)};
  inicio.Poner(base);
  m.AnchaGana = Gana(m.Holgura.Tramos, kMeta);
  return m;
}

TEST(Holgura, AJumpThatOnlyJustClearsAPitOntoAStepHasNoSlack) {
  // Three cells wide with the far side a row higher: only two frames of the run-up clear it.
  const THolgura h = Medir(Foso(3, 1)).Holgura;
  EXPECT_EQ(h.Holgura, 0);
  EXPECT_LT(h.Holgura, 1);  // so `--holgura 1` fails the level
  EXPECT_EQ(h.TeclaEstrecha, "space");
  EXPECT_TRUE(h.Pulsacion);
  EXPECT_EQ(std::min(h.Antes, h.Despues), 0);
  EXPECT_EQ(h.XEstrecho / 40 + 1, 8);  // her centre just past the edge, her back foot on it
  EXPECT_LT(h.GanadasAzar, 20);
}

TEST(Holgura, ANarrowPitLeavesRoomEitherWayOnceTheWayIsWidened) {
  for (const int ancho : {1, 2}) {
    SCOPED_TRACE(ancho);
    const TMedida m = Medir(Foso(ancho));
    const THolgura& h = m.Holgura;
    EXPECT_GE(h.Holgura, 3);
    EXPECT_EQ(h.GanadasAzar, 20);
    // The search keeps the first way that survives: it jumps at the last possible frame.
    EXPECT_EQ(Medir(Foso(ancho), false).Holgura.Holgura, 0);
    // The widened way is a way of its own: from the start it still wins.
    EXPECT_TRUE(m.AnchaGana);
  }
}
}  // namespace
