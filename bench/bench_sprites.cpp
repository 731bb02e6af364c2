// Loading cost of a screen's pictures: decoding a PNG from memory, cutting it into textures and
// handing them to the recording backend (which copies the pixels as an upload would).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/grabadora.h"
#include "engine/sprite.h"
#include "engine/video.h"
#include "tests/imagen_memoria.h"

namespace {

std::uint8_t Byte(double x) {
  return static_cast<std::uint8_t>(std::fmod(std::fabs(x), 256.0));
}

// Shaded drawing with edges and some texture, so the PNG compresses like real artwork.
TPixelPrueba Dibujo(int x, int y) {
  if (((x / 23) * 7 + (y / 31) * 3) % 11 == 0) return {255, 0, 255, 255};
  const double ondas = 40 * std::sin(x / 17.0) * std::cos(y / 13.0);
  return {Byte(80 + x / 3 + ondas), Byte(120 + y / 4 - ondas), Byte(200 + ((x ^ y) & 15)), 255};
}

const std::vector<std::uint8_t>& PngFondo() {
  static const std::vector<std::uint8_t> png = CodificarPNG(640, 480, Dibujo);
  return png;
}

const std::vector<std::uint8_t>& PngHoja() {
  static const std::vector<std::uint8_t> png = CodificarPNG(40, 2960, Dibujo);
  return png;
}

void Preparar() {
  if (!HayGraficos()) IniciarVideoGrabado();
}

void BM_DecodificarFondo(benchmark::State& estado) {
  Preparar();
  const std::vector<std::uint8_t>& png = PngFondo();
  for (auto _ : estado) {
    TSprite s("fondo", false, 640, 480, 0, 0);
    s.AsignarImagen(LectorMemoria(png));
    benchmark::DoNotOptimize(s.Imagen);
  }
  estado.SetLabel(std::to_string(png.size()) + " bytes of PNG");
}
BENCHMARK(BM_DecodificarFondo)->Unit(benchmark::kMillisecond);

void BM_CargarFondo(benchmark::State& estado) {
  Preparar();
  const std::vector<std::uint8_t>& png = PngFondo();
  for (auto _ : estado) {
    TSprite s("fondo", false, 640, 480, 0, 0);
    s.AsignarImagen(LectorMemoria(png));
    s.Transparente = false;
    DividirFondo(s);
    benchmark::DoNotOptimize(s.NumTexturas);
  }
}
BENCHMARK(BM_CargarFondo)->Unit(benchmark::kMillisecond);

// 74 frames of 40 x 40 in one column: six frames to a 64 x 256 texture, thirteen textures.
void BM_CargarHoja(benchmark::State& estado) {
  Preparar();
  const std::vector<std::uint8_t>& png = PngHoja();
  for (auto _ : estado) {
    TSprite s("hoja", true, 40, 2960, 40, 40);
    s.AsignarImagen(LectorMemoria(png));
    for (int y = 0; y < 2960; y += 240) s.AgregarTextura(0, y, 64, 256, 0, 0, 40, 240);
    s.LiberarImagen();
    benchmark::DoNotOptimize(s.NumTexturas);
  }
  estado.SetLabel(std::to_string(png.size()) + " bytes of PNG");
}
BENCHMARK(BM_CargarHoja)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
