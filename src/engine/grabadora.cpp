/*
 * Records each draw of a frame with the blending and colour current at that call, and keeps
 * textures as RGBA copies keyed by ids that start at 1 and are never reused. Presentar copies the
 * frame's draws, and Pintar rasterises that copy in software into a 640 x 480 picture. It culls
 * back faces, applies a less-than depth test, samples linearly with clamped edges, multiplies by
 * the colour and blends, then flips the y-up projection to top row first. Grabadora finds the
 * recorder even behind the interpolator.
 */
#include "engine/grabadora.h"

#include "engine/interpolacion.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kAncho = 640;
constexpr int kAlto = 480;

struct TColor {
  double r, g, b, a;
};

TColor Texel(const TImagenRGBA& t, int x, int y) {
  x = std::clamp(x, 0, t.Ancho - 1);
  y = std::clamp(y, 0, t.Alto - 1);
  const std::uint8_t* p = &t.Pixeles[(static_cast<std::size_t>(y) * t.Ancho + x) * 4];
  return {p[0] / 255.0, p[1] / 255.0, p[2] / 255.0, p[3] / 255.0};
}

// GL_LINEAR with clamp to edge.
TColor Muestra(const TImagenRGBA& t, double u, double v) {
  // Texel centres lie at (i + 0.5) / size, hence the half-texel shift: with a 4-texel-wide
  // texture, u 0.5 gives s 1.5, x0 1 and fx 0.5, an even mix of texels 1 and 2.
  const double s = u * t.Ancho - 0.5, r = v * t.Alto - 0.5;
  const int x0 = static_cast<int>(std::floor(s)), y0 = static_cast<int>(std::floor(r));
  const double fx = s - x0, fy = r - y0;
  const TColor a = Texel(t, x0, y0), b = Texel(t, x0 + 1, y0), c = Texel(t, x0, y0 + 1),
               d = Texel(t, x0 + 1, y0 + 1);
  auto mezclar = [&](double pa, double pb, double pc, double pd) {
    return (pa * (1 - fx) + pb * fx) * (1 - fy) + (pc * (1 - fx) + pd * fx) * fy;
  };
  return {mezclar(a.r, b.r, c.r, d.r), mezclar(a.g, b.g, c.g, d.g), mezclar(a.b, b.b, c.b, d.b),
          mezclar(a.a, b.a, c.a, d.a)};
}

// Whether a pixel centre exactly on an edge belongs to the triangle: one consistent side, so a
// shared edge is painted once.
bool IncluyeBorde(double dx, double dy) {
  return dy > 0 || (dy == 0 && dx < 0);
}

}  // namespace

// Copies ancho * alto * 4 bytes from rgba, which must hold that many. The counter only grows, so a
// deleted texture's id is never handed out again and 0 stays free to mean untextured.
unsigned TGrabadora::CrearTextura(int ancho, int alto, const std::uint8_t* rgba) {
  TImagenRGBA t;
  t.Ancho = ancho;
  t.Alto = alto;
  t.Pixeles.assign(rgba, rgba + static_cast<std::size_t>(ancho) * alto * 4);
  texturas_[siguiente_] = std::move(t);
  return siguiente_++;
}

void TGrabadora::BorrarTextura(unsigned id) {
  texturas_.erase(id);
}

void TGrabadora::Borrar() {
  actual_.clear();
}

void TGrabadora::Color(float r, float g, float b, float a) {
  color_[0] = r;
  color_[1] = g;
  color_[2] = b;
  color_[3] = a;
}

void TGrabadora::Triangulo(unsigned textura, const TVerticeDibujo (&v)[3]) {
  TDibujoGrabado d{
      textura, {v[0], v[1], v[2]}, mezcla_, {color_[0], color_[1], color_[2], color_[3]}};
  actual_.push_back(d);
}

// A copy, not a move: actual_ keeps its draws, so the next frame starts empty only after a Borrar.
void TGrabadora::Presentar() {
  ultimo_ = actual_;
  ++presentados_;
}

const TImagenRGBA* TGrabadora::Textura(unsigned id) const {
  const auto it = texturas_.find(id);
  return it == texturas_.end() ? nullptr : &it->second;
}

TImagenRGBA TGrabadora::Pintar() const {
  std::vector<TColor> color(kAncho * kAlto, TColor{0, 0, 0, 0});
  std::vector<double> profundidad(kAncho * kAlto, 1.0);

  // Draws are painted in recorded order. This backend keeps no depth-test or filter switch, so
  // every triangle is tested and writes depth, and textures are always sampled linearly whatever
  // Suavizado was set to.
  for (const TDibujoGrabado& d : ultimo_) {
    const TVerticeDibujo* p[3] = {&d.V[0], &d.V[1], &d.V[2]};
    const double area =
        (p[1]->X - p[0]->X) * (p[2]->Y - p[0]->Y) - (p[2]->X - p[0]->X) * (p[1]->Y - p[0]->Y);
    if (area >= 0) continue;  // counter-clockwise: a back face, culled
    std::swap(p[1], p[2]);    // now counter-clockwise, for the edge functions below
    const double areaCCW = -area;
    const TImagenRGBA* tex = d.Textura ? Textura(d.Textura) : nullptr;
    if (d.Textura && !tex) continue;

    const double minX = std::min({p[0]->X, p[1]->X, p[2]->X});
    const double maxX = std::max({p[0]->X, p[1]->X, p[2]->X});
    const double minY = std::min({p[0]->Y, p[1]->Y, p[2]->Y});
    const double maxY = std::max({p[0]->Y, p[1]->Y, p[2]->Y});
    const int x0 = std::max(0, static_cast<int>(std::floor(minX - 0.5)));
    const int x1 = std::min(kAncho - 1, static_cast<int>(std::ceil(maxX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY - 0.5)));
    const int y1 = std::min(kAlto - 1, static_cast<int>(std::ceil(maxY)));

    for (int wy = y0; wy <= y1; ++wy) {
      const double cy = wy + 0.5;
      for (int wx = x0; wx <= x1; ++wx) {
        const double cx = wx + 0.5;
        double w[3];
        bool dentro = true;
        for (int e = 0; e < 3 && dentro; ++e) {
          const TVerticeDibujo& a = *p[(e + 1) % 3];
          const TVerticeDibujo& b = *p[(e + 2) % 3];
          const double dx = b.X - a.X, dy = b.Y - a.Y;
          // Edge function of the edge opposite vertex e, taken at the pixel centre. It is positive
          // inside a counter-clockwise triangle, and the three sum to areaCCW, so dividing by it
          // gives barycentric weights.
          w[e] = dx * (cy - a.Y) - dy * (cx - a.X);
          dentro = w[e] > 0 || (w[e] == 0 && IncluyeBorde(dx, dy));
        }
        if (!dentro) continue;
        const double l0 = w[0] / areaCCW, l1 = w[1] / areaCCW, l2 = w[2] / areaCCW;
        const double z = l0 * p[0]->Z + l1 * p[1]->Z + l2 * p[2]->Z;
        // z 0 gives depth 0.5, z 100 gives 0 and z -100 gives 1.0, so a larger Z is nearer, and a
        // fragment at 1.0 never passes against a cleared pixel.
        const double prof = 0.5 - 0.005 * z;  // glOrtho near -100, far 100
        // The projection's y grows upward while the picture is top row first: wy 0, the bottom
        // row, lands in row 479.
        const int fila = kAlto - 1 - wy;
        const std::size_t i = static_cast<std::size_t>(fila) * kAncho + wx;
        // Less-than, so a later draw at exactly the same depth leaves the earlier one in place.
        if (!(prof < profundidad[i])) continue;
        TColor c{1, 1, 1, 1};
        if (tex) {
          const double u = l0 * p[0]->U + l1 * p[1]->U + l2 * p[2]->U;
          const double v = l0 * p[0]->V + l1 * p[1]->V + l2 * p[2]->V;
          c = Muestra(*tex, u, v);
        }
        c = {c.r * d.Color[0], c.g * d.Color[1], c.b * d.Color[2], c.a * d.Color[3]};
        if (d.Mezcla) {
          const TColor& o = color[i];
          c = {c.r * c.a + o.r * (1 - c.a), c.g * c.a + o.g * (1 - c.a),
               c.b * c.a + o.b * (1 - c.a), c.a * c.a + o.a * (1 - c.a)};
        }
        color[i] = c;
        profundidad[i] = prof;
      }
    }
  }

  TImagenRGBA imagen;
  imagen.Ancho = kAncho;
  imagen.Alto = kAlto;
  imagen.Pixeles.resize(static_cast<std::size_t>(kAncho) * kAlto * 4);
  for (std::size_t i = 0; i < color.size(); ++i) {
    auto canal = [](double x) {
      return static_cast<std::uint8_t>(std::nearbyint(std::clamp(x, 0.0, 1.0) * 255.0));
    };
    imagen.Pixeles[i * 4 + 0] = canal(color[i].r);
    imagen.Pixeles[i * 4 + 1] = canal(color[i].g);
    imagen.Pixeles[i * 4 + 2] = canal(color[i].b);
    imagen.Pixeles[i * 4 + 3] = 255;
  }
  return imagen;
}

TGrabadora* Grabadora() {
  // Checked first because Graficos aborts when no backend is set; dynamic_cast yields nullptr when
  // the backend is of another kind.
  if (!HayGraficos()) return nullptr;
  // Under smooth motion the recorder is what the interpolator draws into.
  if (TInterpolador* i = Interpolador()) return dynamic_cast<TGrabadora*>(&i->Destino());
  return dynamic_cast<TGrabadora*>(&Graficos());
}

bool GuardarPNG(const TImagenRGBA& imagen, const std::string& ruta) {
  if (imagen.Ancho <= 0 || imagen.Alto <= 0) return false;
  // SDL_CreateRGBSurfaceWithFormatFrom wraps the given pixels without copying them and takes a
  // non-const pointer, so it gets a local copy that lives until after SDL_FreeSurface.
  std::vector<std::uint8_t> copia = imagen.Pixeles;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(copia.data(), imagen.Ancho, imagen.Alto, 32,
                                                      imagen.Ancho * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, ruta.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}
