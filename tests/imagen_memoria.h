// Test pictures made in memory: a pixel function encoded as PNG bytes, read back through a
// memory stream as the archives hand pictures to sprites.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

using TPixelPrueba = std::array<std::uint8_t, 4>;  // R, G, B, A

// With conAlfa false the PNG has no alpha channel (the A of each pixel is dropped).
inline std::vector<std::uint8_t> CodificarPNG(
    int ancho, int alto, const std::function<TPixelPrueba(int x, int y)>& pixel,
    bool conAlfa = true) {
  const int bytes = conAlfa ? 4 : 3;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(
      0, ancho, alto, bytes * 8, conAlfa ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
  if (!s) return {};
  for (int y = 0; y < alto; ++y) {
    auto* fila = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
    for (int x = 0; x < ancho; ++x) {
      const TPixelPrueba p = pixel(x, y);
      for (int k = 0; k < bytes; ++k) fila[x * bytes + k] = p[k];
    }
  }
  // Room for an uncompressed worst case.
  std::vector<std::uint8_t> png(static_cast<std::size_t>(ancho) * alto * 5 + alto * 2 + 65536);
  SDL_RWops* rw = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  const bool ok = rw && IMG_SavePNG_RW(s, rw, 0) == 0;
  png.resize(ok ? static_cast<std::size_t>(SDL_RWtell(rw)) : 0);
  if (rw) SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return png;
}

// A stream over the bytes; the sprite that reads it closes it.
inline SDL_RWops* LectorMemoria(const std::vector<std::uint8_t>& datos) {
  return SDL_RWFromConstMem(datos.data(), static_cast<int>(datos.size()));
}
