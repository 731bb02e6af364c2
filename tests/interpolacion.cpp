// Smooth motion: on a display faster than the 50 steps a second, the pictures between two steps
// place what moves between its two places; at 50 Hz nothing changes.
#include "engine/interpolacion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "app/guion.h"
#include "app/simulacion.h"
#include "engine/grabadora.h"
#include "engine/sprite.h"
#include "nivel/mundos.h"
#include "nivel/telon.h"
#include "play/sesion.h"
#include "tests/escenario.h"

namespace {
constexpr int kFase = 2;

// The grid's place on the last picture: where its tiles' corners fall within a cell.
float FaseRejilla() {
  std::set<unsigned> piezas;
  for (int i = 1; i <= SpritePiezas->NumTexturas; ++i)
    piezas.insert(SpritePiezas->Texturas[i]->IdTextura);
  for (const TDibujoGrabado& d : Grabadora()->UltimoFrame())
    if (piezas.count(d.Textura)) return std::fmod(d.V[0].X + 4000.0f, 40.0f);
  return -1;
}

struct TMuestra {
  int Camara;
  std::vector<float> Fases;  // one a picture shown after the step
  std::vector<std::vector<std::uint8_t>> Fotos;
};

// Level 2 from the map, then she walks right; one sample a step, with the pictures painted from
// step `desdeFotos` on (before she reaches the middle of the picture and the camera follows).
std::vector<TMuestra> Caminar(int hz, int pasos, int desdeFotos) {
  IniciarSimulacion(CarpetaJuegoPruebas());
  PedirFase(kFase);
  std::vector<TMuestra> m;
  for (int i = 0; i < 200 && !(PantallaActual == kPantallaJuego && !Abriendo && !Cerrando); ++i)
    FrameSimuladoAPantalla(hz);
  Pulsar({"right"});
  for (int i = 0; i < pasos; ++i) {
    TMuestra muestra;
    FrameSimuladoAPantalla(hz, [&] {
      muestra.Fases.push_back(FaseRejilla());
      muestra.Fotos.push_back(i >= desdeFotos ? Grabadora()->Pintar().Pixeles
                                              : std::vector<std::uint8_t>{});
    });
    muestra.Camara = Camara;
    m.push_back(std::move(muestra));
  }
  Pulsar({});
  FinalizarSimulacion();
  return m;
}
}  // namespace

TEST(Interpolacion, AScrollingWalkAdvancesByEvenStepsAt60And144Hz) {
  for (const int hz : {60, 144}) {
    const std::vector<TMuestra> m = Caminar(hz, 150, 60);
    // The longest steady part: the camera moves by the same amount every step.
    std::vector<float> fases, fasesTramo;
    std::vector<const std::vector<std::uint8_t>*> fotos, fotosTramo;
    int pasosFirmes = 0, pasosTramo = 0;
    for (std::size_t i = 2; i < m.size(); ++i) {
      const int d = m[i - 1].Camara - m[i].Camara;
      if (d <= 0 || d != m[i - 2].Camara - m[i - 1].Camara) {
        fasesTramo.clear();
        fotosTramo.clear();
        pasosTramo = 0;
        continue;
      }
      ++pasosTramo;
      for (std::size_t j = 0; j < m[i].Fases.size(); ++j) {
        fasesTramo.push_back(m[i].Fases[j]);
        fotosTramo.push_back(&m[i].Fotos[j]);
      }
      if (pasosTramo > pasosFirmes) {
        pasosFirmes = pasosTramo;
        fases = fasesTramo;
        fotos = fotosTramo;
      }
    }
    ASSERT_GE(pasosFirmes, 20) << hz << " Hz: she never walked steadily";
    ASSERT_FALSE(fotos.front()->empty()) << "the steady walk began before the pictures";
    std::vector<float> pasos;
    for (std::size_t j = 1; j < fases.size(); ++j) {
      float d = fases[j - 1] - fases[j];  // the grid goes left as the camera follows her
      if (d < -20) d += 40;
      if (d > 20) d -= 40;
      pasos.push_back(d);
      EXPECT_NE(*fotos[j - 1], *fotos[j]) << hz << " Hz: picture " << j << " shows nothing new";
    }
    ASSERT_GT(pasos.size(), 10u);
    const auto [menor, mayor] = std::minmax_element(pasos.begin(), pasos.end());
    EXPECT_GT(*menor, 0.0f) << hz << " Hz";
    EXPECT_LE(*mayor, 1.25f * *menor) << hz << " Hz: steps from " << *menor << " to " << *mayor;
  }
}

TEST(Interpolacion, At50HzThePicturesAreTheStepsOwn) {
  const auto fotos = [](bool suave) {
    IniciarSimulacion(CarpetaJuegoPruebas());
    PedirFase(kFase);
    std::vector<std::vector<std::uint8_t>> f;
    for (int i = 0; i < 160; ++i) {
      if (i == 60) Pulsar({"right"});
      if (i == 130) Pulsar({"right", "space"});
      if (suave)
        FrameSimuladoAPantalla(50);
      else
        FrameSimulado();
      if (i % 5 == 0) f.push_back(Grabadora()->Pintar().Pixeles);
    }
    Pulsar({});
    FinalizarSimulacion();
    return f;
  };
  const auto hoy = fotos(false), suaves = fotos(true);
  ASSERT_EQ(hoy.size(), suaves.size());
  for (std::size_t i = 0; i < hoy.size(); ++i) EXPECT_TRUE(hoy[i] == suaves[i]) << "step " << i * 5;
}

// A triangle whose partner is too far (a restart, a new screen) is drawn where it is; one with
// no partner moves as its texture's other triangles do.
TEST(Interpolacion, JumpsAreNotSlidAndNewcomersFollowTheirTexture) {
  auto destino = std::make_unique<TGrabadora>();
  TGrabadora& g = *destino;
  TInterpolador i(std::move(destino));
  const auto tri = [&](unsigned t, float x, float y) {
    const TVerticeDibujo v[3] = {{x, y, 0, 0, 1}, {x, y + 40, 0, 0, 0}, {x + 40, y + 40, 0, 1, 0}};
    i.Triangulo(t, v);
  };
  const auto paso = [&](float mover, float saltar) {
    i.Borrar();
    tri(1, 100 + mover, 100);
    tri(1, 140 + mover, 100);
    tri(2, 300 + saltar, 50);
    i.Presentar();
  };
  paso(0, 0);
  paso(-8, 0);
  i.Reproducir(0.5f);
  ASSERT_EQ(g.UltimoFrame().size(), 3u);
  EXPECT_FLOAT_EQ(g.UltimoFrame()[0].V[0].X, 96);
  EXPECT_FLOAT_EQ(g.UltimoFrame()[1].V[0].X, 136);
  // A tile that comes into view has no partner: it moves with the others.
  i.Borrar();
  tri(1, 84, 100);
  tri(1, 124, 100);
  tri(1, 164, 100);
  tri(2, 300 + 200, 50);  // jumped
  i.Presentar();
  i.Reproducir(0.25f);
  EXPECT_FLOAT_EQ(g.UltimoFrame()[0].V[0].X, 84 + 0.75f * 8);
  EXPECT_FLOAT_EQ(g.UltimoFrame()[2].V[0].X, 164 + 0.75f * 8);
  EXPECT_FLOAT_EQ(g.UltimoFrame()[3].V[0].X, 500);
}
