// The launcher's picture of the game: the game just built, run headless on a level of the first
// world, photographed while the heroine jumps for the strawberries, and scaled to 400 x 264.
#include <cstdlib>
#include <memory>

#include "app/guion.h"
#include "app/pantallas.h"
#include "app/simulacion.h"
#include "engine/grabadora.h"
#include "engine/video.h"
#include "tools/forja/forja.h"

namespace {
constexpr int kFase = 2;  // a mouse and a row of strawberries on its first screen
// Frames counted from the one where the level's curtain has opened (50 a second).
constexpr int kEsperaMaxima = 500;  // to reach the open level
constexpr int kEmpiezaAndar = 35;
constexpr int kEmpiezaSalto = 85;
constexpr int kFinSalto = 100;  // the photograph is taken after this frame
constexpr int kAncho = 400, kAlto = 264;
// The frame is scaled to the picture's width; of the rows that do not fit, this many scaled rows
// go from the sky and the rest from the earth under the grass.
constexpr double kRecorteArriba = 5;

using TSuperficie = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

TSuperficie Superficie(const TImagenRGBA& imagen) {
  TSuperficie s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, imagen.Ancho, imagen.Alto),
                cairo_surface_destroy);
  cairo_surface_flush(s.get());
  unsigned char* datos = cairo_image_surface_get_data(s.get());
  const int paso = cairo_image_surface_get_stride(s.get());
  for (int y = 0; y < imagen.Alto; ++y) {
    auto* fila = reinterpret_cast<std::uint32_t*>(datos + y * paso);
    for (int x = 0; x < imagen.Ancho; ++x) {
      const std::uint8_t* p = &imagen.Pixeles[(static_cast<std::size_t>(y) * imagen.Ancho + x) * 4];
      fila[x] = 0xFF000000u | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
    }
  }
  cairo_surface_mark_dirty(s.get());
  return s;
}

void Entrada(bool derecha, bool salto) {
  TEntradaFrame e;
  if (derecha) e.Teclas.push_back("right");
  if (salto) e.Teclas.push_back("ctrl");
  AplicarEntrada(e);
}

// Runs the game until the photograph; false when the level never opened.
bool Fotografiar(const std::string& carpeta, TImagenRGBA& foto) {
  // Silent and windowless whatever the caller's environment asks for.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  IniciarSimulacion(carpeta);
  PedirFase(kFase);
  int espera = 0;
  while (espera < kEsperaMaxima && !Salir &&
         (PantallaActual != kPantallaJuego || Cerrando || Abriendo)) {
    Entrada(false, false);
    FrameSimulado();
    ++espera;
  }
  const bool abierta = espera < kEsperaMaxima && !Salir;
  for (int f = 1; abierta && f <= kFinSalto && !Salir; ++f) {
    Entrada(f >= kEmpiezaAndar, f >= kEmpiezaSalto);
    FrameSimulado();
  }
  const bool hecha = abierta && !Salir && PantallaActual == kPantallaJuego;
  if (hecha) foto = Grabadora()->Pintar();
  FinalizarSimulacion();
  return hecha;
}
}  // namespace

bool ForjarCapturaJuego(TForja& forja, std::string& error) {
  TImagenRGBA foto;
  if (!Fotografiar(forja.Carpeta(), foto)) {
    error = "the game did not reach level " + std::to_string(kFase) + " for the launcher's picture";
    return false;
  }
  const TSuperficie origen = Superficie(foto);
  const TSuperficie destino(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kAncho, kAlto),
                            cairo_surface_destroy);
  cairo_t* cr = cairo_create(destino.get());
  const double escala = static_cast<double>(kAncho) / foto.Ancho;
  cairo_translate(cr, 0, -kRecorteArriba);
  cairo_scale(cr, escala, escala);
  cairo_set_source_surface(cr, origen.get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
  cairo_paint(cr);
  cairo_destroy(cr);
  forja.Fichero("lanzador\\juego.png", CodificarPNG(destino.get()));
  return forja.EscribirFichero("lanzador\\juego.png", error);
}
