/*
 * Loads a picture through SDL_image as RGBA32, cuts rectangles of it into backend textures, and
 * draws each texture as a two-triangle quad placed at the sprite's X, Y. Call AsignarImagen first,
 * then AgregarTextura once per rectangle, then LiberarImagen; the textures keep their own pixels,
 * so Dibujar needs no picture. Dibujar scales each quad, flips its y for the projection and takes
 * its z from the shared Profundidad, which it raises after every sprite. For sheets, the texture
 * coordinates select the current frame's cell, and a frame index past the first texture picks a
 * later texture.
 */
#include "engine/sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/graficos.h"
#include "engine/plataforma.h"
#include "engine/raton.h"

// Dibujar adds kPasoProfundidad after each sprite, so a sprite drawn later gets a larger z.
double Profundidad = 0.0;
TSprite* Cursor = nullptr;

namespace {

// Dibujar subtracts screen y from this, so a corner at y 10 is placed at 470.
constexpr double kAltoProyeccion = 480.0;  // pixels; the projection's y grows upward
constexpr double kPasoProfundidad = 0.01;

// Magenta is the transparent colour of the game's pictures, whatever their alpha says.
void QuitarMagenta(SDL_Surface& rgba) {
  SDL_LockSurface(&rgba);
  for (int y = 0; y < rgba.h; ++y) {
    // Rows start a pitch apart, which can be more than w * 4 bytes; the multiplication is done in
    // ptrdiff_t.
    auto* p = static_cast<std::uint8_t*>(rgba.pixels) + static_cast<std::ptrdiff_t>(y) * rgba.pitch;
    for (int x = 0; x < rgba.w; ++x, p += 4) {
      // RGBA32 stores R, G, B, A in byte order, so p[0..2] is the colour and p[3] is the alpha.
      if (p[0] == 255 && p[1] == 0 && p[2] == 255) p[0] = p[1] = p[2] = p[3] = 0;
    }
  }
  SDL_UnlockSurface(&rgba);
}

// The decoded picture in RGBA32, its own transparency turned into alpha; takes the surface.
SDL_Surface* ComoRGBA32(SDL_Surface* decodificada) {
  // A failed decode, or a missing stream, arrives as null and is passed on as null.
  if (!decodificada) return nullptr;
  if (decodificada->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_HasColorKey(decodificada))
    return decodificada;
  // If the conversion fails, the caller gets null; the decoded surface is freed either way.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decodificada, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decodificada);
  return rgba;
}

// Copies the picture's rectangle at (x0, y0) into a transparent ancho x alto buffer; pixels
// outside the picture stay transparent.
std::vector<std::uint8_t> RecortarPixeles(SDL_Surface* imagen, int x0, int y0, int ancho,
                                          int alto) {
  // The buffer is zero-filled, so any pixel that is not copied is transparent black.
  std::vector<std::uint8_t> pixeles(static_cast<std::size_t>(ancho) * alto * 4, 0);
  if (!imagen) return pixeles;
  // Clips columns to the picture. For example, with x0 600, ancho 64 and a picture 640 wide,
  // desdeX is 0 and hastaX is 40, so the last 24 columns stay transparent.
  const long long desdeX = std::max(0LL, -static_cast<long long>(x0));
  const long long hastaX = std::min<long long>(ancho, static_cast<long long>(imagen->w) - x0);
  // When no column overlaps the picture, the all-transparent buffer is returned without locking
  // the surface.
  if (desdeX >= hastaX) return pixeles;
  SDL_LockSurface(imagen);
  for (int ty = 0; ty < alto; ++ty) {
    const long long sy = static_cast<long long>(y0) + ty;
    if (sy < 0 || sy >= imagen->h) continue;
    const auto* fila = static_cast<const std::uint8_t*>(imagen->pixels) + sy * imagen->pitch;
    // Copies four bytes per pixel, because Imagen is always converted to RGBA32 before it is
    // stored.
    std::copy(fila + (x0 + desdeX) * 4, fila + (x0 + hastaX) * 4,
              pixeles.begin() + (static_cast<std::ptrdiff_t>(ty) * ancho + desdeX) * 4);
  }
  SDL_UnlockSurface(imagen);
  return pixeles;
}

TVertice Vertice(float x, float y, float u, float v) {
  return TVertice{x, y, 0.0f, u, v};
}

// The cell of a sheet along one side: frames that fit in the first texture's region; an index
// past them selects a later texture by whole rows or columns of that layout.
void CeldaDeLado(int zona, int frame, int indice, int& celda, int& textura) {
  // Example: with zona 256 and frame 64, porLado is 4. Index 6 gives texture 6/4+1 = 2, cell 2.
  // Index 2 keeps the texture and gives cell 2.
  const int porLado = (frame > 0 && zona > 0) ? zona / frame : 0;
  celda = indice;
  if (porLado > indice) return;
  // A zero frame, a zero zone or a frame larger than the zone fits no cell: texture 1, cell 0 is
  // used.
  if (porLado == 0) {
    textura = 1;
    celda = 0;
    return;
  }
  const long long elegida = static_cast<long long>(indice) / porLado + 1;
  // A texture number above NumTexturas matches no slot in Dibujar, so nothing is drawn.
  textura = static_cast<int>(std::min<long long>(elegida, kMaxTexturas + 1));
  celda = indice % porLado;
}

}  // namespace

TTextura::~TTextura() {
  // Once the graphics backend is gone, there is no texture to delete from it.
  if (IdTextura != 0 && HayGraficos()) Graficos().BorrarTextura(IdTextura);
}

TSprite::TSprite(const std::string& nombre, bool animado, int ancho, int alto, int anchoFrame,
                 int altoFrame)
    : Nombre(nombre),
      Ancho(ancho),
      Alto(alto),
      Animado(animado),
      AnchoFrame(anchoFrame),
      AltoFrame(altoFrame) {}

TSprite::~TSprite() {
  LiberarImagen();
  // Slots run from 1 to kMaxTexturas; slots that were never filled are null, and deleting null
  // does nothing.
  for (int i = 1; i <= kMaxTexturas; ++i) Liberar(Texturas[i]);
  NumTexturas = 0;
}

void TSprite::AsignarImagen(SDL_RWops* lector) {
  // The old picture is freed first, so a failed load leaves the sprite with no Imagen.
  LiberarImagen();
  SDL_Surface* rgba = ComoRGBA32(lector ? IMG_Load_RW(lector, 1) : nullptr);
  if (!rgba) {
    MostrarMensaje("Error al cargar el archivo comprimido " + Nombre + ".");
    return;
  }
  // The decoded picture's size replaces the size given to the constructor.
  Ancho = rgba->w;
  Alto = rgba->h;
  // Transparente is read here, so changing it later does not recolour a picture already loaded.
  if (Transparente) QuitarMagenta(*rgba);
  Imagen = rgba;
}

void TSprite::AgregarTextura(int origenX, int origenY, int anchoTextura, int altoTextura,
                             int destinoX, int destinoY, int anchoZona, int altoZona) {
  // Once the table is full, the call adds nothing and creates no backend texture.
  if (NumTexturas >= kMaxTexturas) return;
  if (anchoTextura < 1 || altoTextura < 1 || anchoTextura > kLadoMaximoTextura ||
      altoTextura > kLadoMaximoTextura)
    return;

  auto* t = new TTextura;
  const std::vector<std::uint8_t> pixeles =
      RecortarPixeles(Imagen, origenX, origenY, anchoTextura, altoTextura);
  // The pixels are copied to the backend, so LiberarImagen can free the picture afterwards.
  t->IdTextura = Graficos().CrearTextura(anchoTextura, altoTextura, pixeles.data());

  // A sheet's quad is one frame; the texture coordinates pick the cell when drawing.
  const float w = static_cast<float>(Animado ? AnchoFrame : anchoTextura);
  const float h = static_cast<float>(Animado ? AltoFrame : altoTextura);
  // The two triangles share the diagonal from (0, h) to (w, 0). The quad's y grows downward, so v
  // 1 maps the bottom row to y = h.
  t->Triangulo1 = {Vertice(0, h, 0, 1), Vertice(0, 0, 0, 0), Vertice(w, 0, 1, 0)};
  t->Triangulo2 = {Vertice(0, h, 0, 1), Vertice(w, 0, 1, 0), Vertice(w, h, 1, 1)};

  t->Nombre = Nombre;
  t->Ancho = anchoTextura;
  t->Alto = altoTextura;
  t->DesplX = destinoX;
  t->DesplY = destinoY;
  t->AnchoZona = anchoZona;
  t->AltoZona = altoZona;
  for (int i = 1; i <= NumTexturas; ++i) {
    const TTextura& o = *Texturas[i];
    const int ow = static_cast<int>(o.Triangulo2.Vertice3.X),
              oh = static_cast<int>(o.Triangulo2.Vertice3.Y);
    // The far corner of the other texture's quad gives its size. The inequalities are strict, so
    // textures that only touch, as in DividirFondo, are not counted as overlapping.
    if (destinoX < o.DesplX + ow && o.DesplX < destinoX + w && destinoY < o.DesplY + oh &&
        o.DesplY < destinoY + h)
      Solapadas = true;
  }
  // Pre-increment, because slot 0 stays unused and textures fill slots 1..NumTexturas.
  Texturas[++NumTexturas] = t;
}

void TSprite::LiberarImagen() {
  SDL_FreeSurface(Imagen);
  Imagen = nullptr;
}

void TSprite::Dibujar() {
  // A sprite with no textures draws nothing and leaves Profundidad unchanged.
  if (NumTexturas < 1) return;
  TBackendGraficos& g = Graficos();
  g.Mezcla(Transparente);
  // Smoothing is turned on only when the sprite is scaled.
  g.Suavizado(EscalaX != 1.0 || EscalaY != 1.0);

  int c = 0, r = 0;
  if (Animado) {
    // For sheets, TexturaDibujo is recomputed on every draw. When both frame indices pass the
    // first texture, the row call runs second and its texture number wins.
    TexturaDibujo = TexturaElegida >= 1 ? TexturaElegida : 1;
    CeldaDeLado(Texturas[1]->AnchoZona, AnchoFrame, FrameX, c, TexturaDibujo);
    CeldaDeLado(Texturas[1]->AltoZona, AltoFrame, FrameY, r, TexturaDibujo);
  }
  // The depth test is needed only when several overlapping textures are drawn together.
  g.PruebaProfundidad(TexturaDibujo < 1 && Solapadas);

  for (int i = 1; i <= NumTexturas; ++i) {
    if (TexturaDibujo >= 1 && i != TexturaDibujo) continue;
    const TTextura& t = *Texturas[i];
    double escalaU = 1, escalaV = 1, baseU = 0, baseV = 0;
    if (Animado) {
      escalaU = static_cast<double>(AnchoFrame) / t.Ancho;
      escalaV = static_cast<double>(AltoFrame) / t.Alto;
      // Example: with AnchoFrame 64, t.Ancho 256 and cell 2, escalaU is 0.25 and baseU is 0.5, so
      // U runs from 0.5 to 0.75.
      baseU = static_cast<double>(c) * AnchoFrame / t.Ancho;
      baseV = static_cast<double>(r) * AltoFrame / t.Alto;
    }
    const double origenX = static_cast<double>(t.DesplX) + X;
    const double origenY = static_cast<double>(t.DesplY) + Y;
    for (const TTriangulo* tri : {&t.Triangulo1, &t.Triangulo2}) {
      TVerticeDibujo v[3];
      const TVertice* esquinas[3] = {&tri->Vertice1, &tri->Vertice2, &tri->Vertice3};
      for (int k = 0; k < 3; ++k) {
        const TVertice& e = *esquinas[k];
        // Example: with Y 100, DesplY 0, corner y 64 and a scale of 1, the corner lands at 480 -
        // 164 = 316.
        v[k] = {static_cast<float>(e.X * EscalaX + origenX),
                static_cast<float>(kAltoProyeccion - (e.Y * EscalaY + origenY)),
                static_cast<float>(e.Z + Profundidad), static_cast<float>(e.U * escalaU + baseU),
                static_cast<float>(e.V * escalaV + baseV)};
      }
      g.Triangulo(t.IdTextura, v);
    }
  }

  // Blending stays as this sprite left it: the next draw sets its own, and sprites drawn one
  // after another with one texture and one blending then reach the renderer as one batch.
  Profundidad += kPasoProfundidad;
}

void DividirFondo(TSprite& sprite) {
  struct TTramo {
    int inicio, lado;
  };
  // The 640-pixel width is cut as 256 + 256 + 128 and the 480-pixel height as 256 + 128 + 64 + 32,
  // so every side is a power of two.
  constexpr TTramo columnas[] = {{0, 256}, {256, 256}, {512, 128}};
  constexpr TTramo filas[] = {{0, 256}, {256, 128}, {384, 64}, {448, 32}};
  for (const TTramo& f : filas) {
    for (const TTramo& c : columnas) {
      // Each texture is drawn at its own source position, with the whole texture as its zone.
      sprite.AgregarTextura(c.inicio, f.inicio, c.lado, f.lado, c.inicio, f.inicio, c.lado, f.lado);
    }
  }
  sprite.LiberarImagen();
}

void PrepararCursor() {
  if (!Cursor) return;
  // Starts at the centre of the 640 x 480 picture.
  Cursor->X = 320;
  Cursor->Y = 240;
  Cursor->Transparente = true;
  // Parts of the 64 x 64 rectangle that lie outside the cursor picture stay transparent.
  Cursor->AgregarTextura(0, 0, 64, 64, 0, 0, 48, 48);
  Cursor->LiberarImagen();
}

void DibujarCursor() {
  if (!Cursor) return;
  // Without a mouse, the cursor stays where it was last placed.
  if (Raton) {
    Cursor->X = Raton->X;
    Cursor->Y = Raton->Y;
  }
  Cursor->Dibujar();
}
