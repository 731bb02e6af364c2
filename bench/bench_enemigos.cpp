// The heaviest play frame: a level of four screens holding the 50 enemies and 50 platforms the
// lists allow, every enemy kind among them, run through the real frame loop (update, draw into
// the recording backend, present). The budget is one 20 ms frame.
#include <benchmark/benchmark.h>

#include "actors/enemigos.h"
#include "actors/heroe.h"
#include "actors/plataformas.h"
#include "app/pantallas.h"
#include "app/simulacion.h"
#include "engine/graficos.h"
#include "engine/sprite.h"
#include "nivel/mundos.h"
#include "nivel/rejilla.h"
#include "play/dibujo.h"
#include "play/fase.h"
#include "play/sesion.h"
#include "tests/hojas_enemigos.h"

namespace {
constexpr int kPantallas = 4;

bool Vertical(int codigo) {
  return codigo == 18 || codigo == 19 || (codigo >= 44 && codigo <= 47) || codigo == 54 ||
         codigo == 59;
}

// Codes 14..63, the vertical flyers last so that they live on the last screen, away from the
// heroine, who stands on screen 2 (an enemy touching her would end the level).
std::vector<int> CodigosEnemigos() {
  std::vector<int> codigos;
  for (int c = 14; c <= 63; ++c)
    if (!Vertical(c)) codigos.push_back(c);
  for (int c = 14; c <= 63; ++c)
    if (Vertical(c)) codigos.push_back(c);
  return codigos;
}

void LlenarRejilla() {
  NumPantallas = kPantallas;
  for (int s = 1; s <= kPantallas; ++s)
    for (int c = 1; c <= 16; ++c)
      for (int r = 1; r <= 12; ++r) {
        Rejilla[s].CapaPiezas[c][r] = r >= 11 ? 1 : 0;
        Rejilla[s].CapaObjetos[c][r] = 0;
      }
  NumPiezasSolidas = 1;
  PiezasSolidas[1] = 1;
  NumPiezasSuelo = NumPiezasMortales = 0;
  // 13 enemies and 13 platforms per screen (12 on the last), in rows 3, 5, 7 and 4, 6, 8.
  const std::vector<int> codigos = CodigosEnemigos();
  for (int i = 0; i < 50; ++i) {
    const int s = 1 + i / 13, k = i % 13, c = 2 + k, r = 3 + 2 * (k % 3);
    Rejilla[s].CapaObjetos[c][r] = static_cast<std::uint8_t>(codigos[i]);
    // Only platforms that slide sideways on the heroine's screen: a falling one could carry her.
    constexpr int kDeLado[4] = {64, 65, 68, 69};
    const int letra = s == 2 ? kDeLado[k % 4] : 64 + k % 8;
    Rejilla[s].CapaObjetos[c][r + 1] = static_cast<std::uint8_t>(letra);
  }
  Rejilla[2].CapaObjetos[8][10] = 1;  // her start marker
}

void CrearSprites() {
  CrearHojasEnemigos();
  SpriteFondo = new TSprite("Fondo", false, 640, 480, 0, 0);
  DividirFondo(*SpriteFondo);
  SpritePiezas = new TSprite("Piezas", true, 40, 40 * 40, 40, 40);
  SpritePiezas->AgregarTextura(0, 0, 64, 2048, 0, 0, 40, 1600);
  SpritePlataformas = new TSprite("Plataformas", true, 80, 40, 80, 20);
  SpritePlataformas->AgregarTextura(0, 0, 128, 64, 0, 0, 80, 40);
  Heroe->Sprite = new TSprite("Tobolino", true, 335, 240, 67, 60);
  Heroe->Sprite->AgregarTextura(0, 0, 512, 256, 0, 0, 335, 240);
}

void LiberarSprites() {
  LiberarHojasEnemigos();
  Liberar(SpriteFondo);
  Liberar(SpritePiezas);
  Liberar(SpritePlataformas);
  Liberar(Heroe->Sprite);
}

void BM_FrameConEnemigosYPlataformas(benchmark::State& estado) {
  IniciarSimulacion(CarpetaJuegoPruebas());
  PantallaActual = kPantallaJuego;
  LlenarRejilla();
  CrearSprites();
  for (int s = 1; s <= kPantallas; ++s) {
    CrearEnemigos(s);
    CrearPlataformas(s);
  }
  PantallaHeroina = 2;
  Heroe->ColocarEnInicio();
  CentrarCamara();
  SituarActores();
  int dibujados = 0;
  for (auto _ : estado) {
    FrameSimulado();
    if (Heroe->Estado != HeroeEnSuelo || Cerrando) {
      estado.SkipWithError("the heroine left the ground");
      break;
    }
  }
  for (int i = 1; i <= NumEnemigos; ++i)
    dibujados += ListaEnemigos[i]->XPantalla + 45 >= 0 && ListaEnemigos[i]->XPantalla <= 640;
  estado.counters["fps"] =
      benchmark::Counter(static_cast<double>(estado.iterations()), benchmark::Counter::kIsRate);
  estado.SetLabel(std::to_string(NumEnemigos) + " enemies (" + std::to_string(dibujados) +
                  " on the picture), " + std::to_string(NumPlataformas) + " platforms");
  LiberarSprites();
  LiberarPlataformas();
  FinalizarSimulacion();
}
BENCHMARK(BM_FrameConEnemigosYPlataformas)->Unit(benchmark::kMicrosecond);

// The enemies' own share: their update and draw alone.
void BM_ActualizarYDibujarEnemigos(benchmark::State& estado) {
  IniciarSimulacion(CarpetaJuegoPruebas());
  LlenarRejilla();
  CrearHojasEnemigos();
  for (int s = 1; s <= kPantallas; ++s) CrearEnemigos(s);
  Camara = -640;
  for (auto _ : estado) {
    Graficos().Borrar();
    ActualizarEnemigos();
    DibujarEnemigos();
  }
  estado.counters["fps"] =
      benchmark::Counter(static_cast<double>(estado.iterations()), benchmark::Counter::kIsRate);
  LiberarEnemigos();
  LiberarHojasEnemigos();
  FinalizarSimulacion();
}
BENCHMARK(BM_ActualizarYDibujarEnemigos)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
