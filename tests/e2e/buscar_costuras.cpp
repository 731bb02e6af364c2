// Looks for seams in a screenshot of the scaled picture: a straight run of pixels, one pixel
// thick, each lighter than both its neighbours across the run (or each darker), where the
// unscaled picture has no such line. Scaling makes no line of its own, so such a run is a texture
// edge showing. Usage: buscar_costuras SCALED.png ORIGINAL.png (the same scene at 640 x 480);
// prints the seams found and exits 1 when there is one, 2 when a picture cannot be read.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>

namespace {
constexpr int kDiferencia = 4;  // brightness steps (0..255) that count as lighter or darker
constexpr int kLargo = 31;      // pixels in a row that make a seam: half a tile at 1000 x 750

struct TImagen {
  SDL_Surface* s = nullptr;
  int Brillo(int x, int y) const {
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return (2 * p[0] + 5 * p[1] + p[2]) / 8;
  }
  // +1 when the line of `grosor` pixels from (x, y) across a row (filas) or a column is lighter
  // than the pixels on both sides of it by kDiferencia or more, -1 when darker, else 0.
  int Sentido(int x, int y, bool filas, int grosor = 1) const {
    const int nx = filas ? 0 : 1, ny = filas ? 1 : 0;
    if (x < nx || y < ny || x + grosor * nx >= s->w || y + grosor * ny >= s->h) return 0;
    int p = Brillo(x, y);
    if (grosor == 2) p = (p + Brillo(x + nx, y + ny)) / 2;
    const int a = Brillo(x - nx, y - ny), b = Brillo(x + grosor * nx, y + grosor * ny);
    if (p >= a + kDiferencia && p >= b + kDiferencia) return 1;
    if (p + kDiferencia <= a && p + kDiferencia <= b) return -1;
    return 0;
  }
};

// Whether the original has a line of the same sense, one or two pixels thick, near the run (along
// at least half its length): scaling turns such a line into a one-pixel line of its own.
bool EnOriginal(const TImagen& esc, const TImagen& ori, bool filas, int linea, int desde, int largo,
                int sentido) {
  const double fx = static_cast<double>(ori.s->w) / esc.s->w;
  const double fy = static_cast<double>(ori.s->h) / esc.s->h;
  const double fl = filas ? fy : fx, fa = filas ? fx : fy;
  const int centro = static_cast<int>((linea + 0.5) * fl);
  const int a0 = static_cast<int>(desde * fa), a1 = static_cast<int>((desde + largo) * fa);
  for (int l = centro - 1; l <= centro + 1; ++l) {
    int iguales = 0;
    for (int a = a0; a < a1; ++a) {
      const int x = filas ? a : l, y = filas ? l : a;
      iguales += ori.Sentido(x, y, filas) == sentido || ori.Sentido(x, y, filas, 2) == sentido ||
                 ori.Sentido(x - !filas, y - filas, filas, 2) == sentido;
    }
    if (2 * iguales >= a1 - a0) return true;
  }
  return false;
}

int Buscar(const TImagen& esc, const TImagen& ori, bool filas) {
  int halladas = 0;
  const int lineas = filas ? esc.s->h : esc.s->w, largo = filas ? esc.s->w : esc.s->h;
  for (int i = 1; i + 1 < lineas; ++i) {
    int racha = 0, sentido = 0;
    for (int j = 0; j <= largo; ++j) {
      const int s = j < largo ? esc.Sentido(filas ? j : i, filas ? i : j, filas) : 0;
      if (s != 0 && s == sentido) {
        ++racha;
        continue;
      }
      if (racha >= kLargo && !EnOriginal(esc, ori, filas, i, j - racha, racha, sentido)) {
        ++halladas;
        std::printf("%s %d from %d, %d pixels, %s\n", filas ? "row" : "column", i, j - racha, racha,
                    sentido > 0 ? "lighter" : "darker");
      }
      racha = s != 0 ? 1 : 0;
      sentido = s;
    }
  }
  return halladas;
}

SDL_Surface* Leer(const char* ruta) {
  SDL_Surface* leida = IMG_Load(ruta);
  SDL_Surface* s = leida ? SDL_ConvertSurfaceFormat(leida, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_FreeSurface(leida);
  if (!s) std::fprintf(stderr, "cannot read %s\n", ruta);
  return s;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: buscar_costuras SCALED.png ORIGINAL.png\n");
    return 2;
  }
  const TImagen esc{Leer(argv[1])}, ori{Leer(argv[2])};
  if (!esc.s || !ori.s) return 2;
  const int n = Buscar(esc, ori, true) + Buscar(esc, ori, false);
  std::printf("%d seams in %dx%d against %dx%d\n", n, esc.s->w, esc.s->h, ori.s->w, ori.s->h);
  SDL_FreeSurface(esc.s);
  SDL_FreeSurface(ori.s);
  return n == 0 ? 0 : 1;
}
