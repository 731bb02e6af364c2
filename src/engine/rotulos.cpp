/*
 * Turns one line of text into a sprite. Fonts open on first use, one per size, and stay cached
 * until CerrarRotulos. The text is rendered twice, in its colour and in the outline colour. The
 * outline copy is stamped at every offset within the border and the coloured copy goes on top, and
 * the resulting canvas becomes the sprite's texture.
 */
#include "engine/rotulos.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>

#include "engine/sprite.h"

namespace {
std::string rutaFuente = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
std::map<int, TTF_Font*> fuentes;

TTF_Font* Fuente(int tamano) {
  if (const auto it = fuentes.find(tamano); it != fuentes.end()) return it->second;
  // TTF starts on first use. A failed start or open returns null, and since a failed font is not
  // cached, the next call tries again.
  if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
  TTF_Font* f = TTF_OpenFont(rutaFuente.c_str(), tamano);
  if (f) fuentes[tamano] = f;
  return f;
}

// The smallest power of two not below n: 100 gives 128, and 1 or less gives 1.
int Potencia(int n) {
  int p = 1;
  while (p < n) p *= 2;
  return p;
}

SDL_Surface* Pintar(TTF_Font* f, const std::string& texto, SDL_Color c) {
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, texto.c_str(), c);
  if (!s) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return rgba;
}
}  // namespace

void FijarFuenteRotulos(const std::string& ruta) {
  CerrarRotulos();
  rutaFuente = ruta;
}

TSprite* CrearRotulo(const std::string& texto, int tamano, std::uint32_t color, bool borde) {
  const int kBorde = borde ? 2 : 0;  // outline width, pixels
  TTF_Font* f = texto.empty() ? nullptr : Fuente(tamano);
  SDL_Surface* letras = f ? Pintar(f, texto,
                                   {static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                                    static_cast<Uint8>(color), 255})
                          : nullptr;
  SDL_Surface* sombra =
      f ? Pintar(f, texto, borde ? SDL_Color{30, 18, 40, 255} : SDL_Color{0, 0, 0, 0}) : nullptr;
  // Empty text, no font or a render failure gives a 1 x 1 sprite with no image.
  if (!letras || !sombra) {
    SDL_FreeSurface(letras);
    SDL_FreeSurface(sombra);
    return new TSprite("Rotulo", false, 1, 1, 1, 1);
  }
  // Letters 40 x 20 with a border make a 44 x 24 canvas.
  const int w = letras->w + 2 * kBorde, h = letras->h + 2 * kBorde;
  SDL_Surface* lienzo = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (lienzo) {
    SDL_SetSurfaceBlendMode(sombra, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceBlendMode(letras, SDL_BLENDMODE_BLEND);
    // With kBorde 2 that is 25 offsets, -2..2 each way, which leaves a 2-pixel dark rim; with no
    // border it is one blit at offset 0.
    for (int dy = -kBorde; dy <= kBorde; ++dy)
      for (int dx = -kBorde; dx <= kBorde; ++dx) {
        SDL_Rect r{kBorde + dx, kBorde + dy, 0, 0};
        SDL_BlitSurface(sombra, nullptr, lienzo, &r);
      }
    SDL_Rect r{kBorde, kBorde, 0, 0};
    SDL_BlitSurface(letras, nullptr, lienzo, &r);
  }
  SDL_FreeSurface(letras);
  SDL_FreeSurface(sombra);
  auto* s = new TSprite("Rotulo", false, w, h, w, h);
  // Without a canvas the sprite keeps its size but has no image.
  if (!lienzo) return s;
  s->Imagen = lienzo;
  s->Transparente = true;
  // Potencia rounds the canvas size up for the texture, e.g. 44 x 24 to 64 x 32.
  s->AgregarTextura(0, 0, Potencia(w), Potencia(h), 0, 0, w, h);
  s->LiberarImagen();
  return s;
}

void CerrarRotulos() {
  // Every cached font is closed before TTF_Quit; a later CrearRotulo starts TTF and opens its font
  // again.
  for (auto& [tamano, f] : fuentes) TTF_CloseFont(f);
  fuentes.clear();
  if (TTF_WasInit()) TTF_Quit();
}
