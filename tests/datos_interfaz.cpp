// The menu and interface pictures of the built game folder, read through the game's own archive
// reader: every member present at its size, sheets with a distinct picture in every frame,
// backgrounds opaque, and the launcher's pictures beside the game.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/simulacion.h"
#include "engine/archivos.h"
#include "engine/video.h"

namespace {
struct TEsperado {
  const char* Miembro;
  int Ancho, Alto;
};
struct TArchivoEsperado {
  const char* Ruta;
  std::vector<TEsperado> Miembros;
};

const std::vector<TArchivoEsperado> kArchivos = {
    {"gfcs\\presentacion.gfcs",
     {{"morvitane.png", 640, 480},
      {"presentacion.png", 640, 480},
      {"cursor.png", 48, 48},
      {"btnplay.png", 245, 74},
      {"botones_on.png", 264, 73}}},
    {"gfcs\\opciones.gfcs",
     {{"opciones.png", 640, 480},
      {"titulo_options.png", 437, 62},
      {"seleccion.png", 130, 234},
      {"radiobutton.png", 30, 30},
      {"cursor.png", 48, 48},
      {"botones_on.png", 264, 73},
      {"ajustes_imagen.png", 216, 144}}},
    {"gfcs\\mapa.gfcs",
     {{"mapa_en.png", 640, 480},
      {"mapa_es.png", 640, 480},
      {"tobolino_mapa.png", 168, 90},
      {"validacion.png", 25, 27},
      {"cursor.png", 48, 48},
      {"btnplay.png", 245, 74},
      {"botones_on.png", 264, 73},
      {"plusmarcas.png", 432, 24},
      {"panel_plusmarcas.png", 236, 62}}},
    {"gfcs\\gameover.gfcs", {{"gameover.png", 640, 480}}},
    {"gfcs\\intro.gfcs", {{"idea_grumbolt.png", 170, 111}}},
    {"gfcs\\final.gfcs", {{"finales.png", 550, 316}}},
    {"gfcs\\juego.gfcs",
     {{"pausa.png", 303, 292},
      {"numeros.png", 352, 43},
      {"simbolos.png", 81, 207},
      {"ayuda.png", 92, 140},
      {"estrella.png", 20, 16},
      {"plusmarcas.png", 432, 24},
      {"panel_plusmarcas.png", 236, 62}}},
};

// A decoded picture as RGBA bytes.
struct TImagen {
  int Ancho = 0, Alto = 0;
  std::vector<std::uint8_t> Rgba;

  std::uint8_t Alfa(int x, int y) const { return Rgba[(y * Ancho + x) * 4 + 3]; }
  // The pixels of a cell, for comparing frames.
  std::vector<std::uint8_t> Celda(int x, int y, int w, int h) const {
    std::vector<std::uint8_t> c;
    for (int j = y; j < y + h; ++j)
      c.insert(c.end(), Rgba.begin() + (j * Ancho + x) * 4, Rgba.begin() + (j * Ancho + x + w) * 4);
    return c;
  }
  int Visibles(int x, int y, int w, int h) const {
    int n = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) n += Alfa(i, j) > 0;
    return n;
  }
};

TImagen Decodificar(SDL_RWops* rw) {
  TImagen imagen;
  SDL_Surface* s = IMG_Load_RW(rw, 1);
  if (!s) return imagen;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) return imagen;
  imagen.Ancho = rgba->w;
  imagen.Alto = rgba->h;
  for (int y = 0; y < rgba->h; ++y) {
    const auto* fila = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    imagen.Rgba.insert(imagen.Rgba.end(), fila, fila + rgba->w * 4);
  }
  SDL_FreeSurface(rgba);
  return imagen;
}

class DatosInterfaz : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RutaEjecutable = CarpetaJuegoPruebas();
    for (const TArchivoEsperado& a : kArchivos) {
      std::unique_ptr<TArchivo> archivo = AbrirArchivo(a.Ruta);
      for (const TEsperado& m : a.Miembros) {
        TFlujoMemoria& f = ExtraerFichero(*archivo, m.Miembro);
        EXPECT_EQ(f.Posicion, 0u) << a.Ruta << " " << m.Miembro;
        imagenes_[std::string(a.Ruta) + "/" + m.Miembro] =
            Decodificar(SDL_RWFromConstMem(f.Datos.data(), static_cast<int>(f.Datos.size())));
      }
    }
  }
  static const TImagen& Imagen(const std::string& archivo, const std::string& miembro) {
    return imagenes_[archivo + "/" + miembro];
  }
  // Every cell of a sheet shows something, and no two cells are the same.
  static void FotogramasDistintos(const TImagen& i, int w, int h, int columnas, int filas,
                                  const std::string& nombre) {
    std::set<std::vector<std::uint8_t>> vistos;
    for (int f = 0; f < filas; ++f)
      for (int c = 0; c < columnas; ++c) {
        EXPECT_GT(i.Visibles(c * w, f * h, w, h), w * h / 20)
            << nombre << " cell " << c << "," << f;
        EXPECT_TRUE(vistos.insert(i.Celda(c * w, f * h, w, h)).second)
            << nombre << " cell " << c << "," << f << " repeats another";
      }
  }
  static inline std::map<std::string, TImagen> imagenes_;
};
}  // namespace

TEST_F(DatosInterfaz, EveryArchiveHoldsEachPictureAtItsSize) {
  for (const TArchivoEsperado& a : kArchivos)
    for (const TEsperado& m : a.Miembros) {
      const TImagen& i = Imagen(a.Ruta, m.Miembro);
      EXPECT_EQ(i.Ancho, m.Ancho) << a.Ruta << " " << m.Miembro;
      EXPECT_EQ(i.Alto, m.Alto) << a.Ruta << " " << m.Miembro;
    }
}

TEST_F(DatosInterfaz, SheetsHaveADistinctPictureInEveryFrame) {
  FotogramasDistintos(Imagen("gfcs\\juego.gfcs", "numeros.png"), 32, 43, 11, 1, "numeros");
  FotogramasDistintos(Imagen("gfcs\\juego.gfcs", "simbolos.png"), 81, 69, 1, 3, "simbolos");
  FotogramasDistintos(Imagen("gfcs\\juego.gfcs", "ayuda.png"), 92, 70, 1, 2, "ayuda");
  FotogramasDistintos(Imagen("gfcs\\final.gfcs", "finales.png"), 550, 79, 1, 4, "finales");
  FotogramasDistintos(Imagen("gfcs\\opciones.gfcs", "seleccion.png"), 130, 117, 1, 2, "seleccion");
  FotogramasDistintos(Imagen("gfcs\\presentacion.gfcs", "botones_on.png"), 88, 73, 3, 1,
                      "botones_on");
  // The walk: five frames facing right in row 0, five facing left in row 1.
  FotogramasDistintos(Imagen("gfcs\\mapa.gfcs", "tobolino_mapa.png"), 33, 30, 5, 2,
                      "tobolino_mapa");
}

TEST_F(DatosInterfaz, BackgroundsAndTheTitleThatCoversOneAreOpaque) {
  const std::pair<const char*, const char*> opacas[] = {
      {"gfcs\\presentacion.gfcs", "morvitane.png"}, {"gfcs\\presentacion.gfcs", "presentacion.png"},
      {"gfcs\\opciones.gfcs", "opciones.png"},      {"gfcs\\opciones.gfcs", "titulo_options.png"},
      {"gfcs\\mapa.gfcs", "mapa_en.png"},           {"gfcs\\mapa.gfcs", "mapa_es.png"},
      {"gfcs\\gameover.gfcs", "gameover.png"}};
  for (const auto& [archivo, miembro] : opacas) {
    const TImagen& i = Imagen(archivo, miembro);
    ASSERT_GT(i.Ancho, 0) << miembro;
    int opacos = 0;
    for (std::size_t p = 3; p < i.Rgba.size(); p += 4) opacos += i.Rgba[p] == 255;
    EXPECT_EQ(opacos, i.Ancho * i.Alto) << miembro;
  }
  // The two maps differ: the world names are in their language.
  EXPECT_NE(Imagen("gfcs\\mapa.gfcs", "mapa_en.png").Rgba,
            Imagen("gfcs\\mapa.gfcs", "mapa_es.png").Rgba);
}

TEST_F(DatosInterfaz, SpritesAreTransparentAroundTheirShapes) {
  // Corners of the sprites drawn over other pictures let those show through.
  const std::pair<const char*, const char*> sprites[] = {
      {"gfcs\\presentacion.gfcs", "cursor.png"},  {"gfcs\\presentacion.gfcs", "btnplay.png"},
      {"gfcs\\opciones.gfcs", "radiobutton.png"}, {"gfcs\\mapa.gfcs", "validacion.png"},
      {"gfcs\\intro.gfcs", "idea_grumbolt.png"},  {"gfcs\\juego.gfcs", "estrella.png"},
      {"gfcs\\juego.gfcs", "pausa.png"}};
  for (const auto& [archivo, miembro] : sprites) {
    const TImagen& i = Imagen(archivo, miembro);
    ASSERT_GT(i.Ancho, 0) << miembro;
    EXPECT_EQ(i.Alfa(i.Ancho - 1, i.Alto - 1), 0) << miembro;
    EXPECT_EQ(i.Alfa(0, i.Alto - 1), 0) << miembro;
  }
  // The pointer's hot spot is its top-left corner: the arrow's tip is there.
  EXPECT_GT(Imagen("gfcs\\presentacion.gfcs", "cursor.png").Alfa(2, 3), 0);
}

TEST(DatosLanzador, PicturesLieBesideTheGame) {
  const TEsperado ficheros[] = {{"logo.png", 317, 87},
                                {"barra_titulo.png", 68, 40},
                                {"pestana_naranja.png", 100, 61},
                                {"pestana_gris.png", 100, 61},
                                {"franja_gris.png", 28, 16},
                                {"boton_verde.png", 126, 45},
                                {"boton_naranja.png", 126, 45},
                                {"juego.png", 400, 264}};
  for (const TEsperado& f : ficheros) {
    const std::string ruta = CarpetaJuegoPruebas() + "lanzador/" + f.Miembro;
    const TImagen i = Decodificar(SDL_RWFromFile(ruta.c_str(), "rb"));
    EXPECT_EQ(i.Ancho, f.Ancho) << ruta;
    EXPECT_EQ(i.Alto, f.Alto) << ruta;
  }
}

// A world's name on the map is a pill outlined in dark ink; a name cut off at the picture's edge
// leaves that ink on the edge. Lands reach the side edges lower down; beside the names at the top
// (and along the top edge) there is only sea.
TEST_F(DatosInterfaz, TheMapShowsEveryWorldNameWholeInBothLanguages) {
  for (const char* miembro : {"mapa_en.png", "mapa_es.png"}) {
    const TImagen& i = Imagen("gfcs\\mapa.gfcs", miembro);
    ASSERT_EQ(i.Ancho, 640) << miembro;
    auto tinta = [&](int x, int y) {
      const std::uint8_t* p = &i.Rgba[(y * i.Ancho + x) * 4];
      return p[0] + p[1] + p[2] < 200;
    };
    int enBorde = 0;
    for (int y = 0; y < 100; ++y) enBorde += tinta(i.Ancho - 1, y) + tinta(0, y);
    for (int x = 0; x < i.Ancho; ++x) enBorde += tinta(x, 0);
    EXPECT_EQ(enBorde, 0) << miembro;
  }
}
