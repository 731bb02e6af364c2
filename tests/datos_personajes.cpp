// The pictures of the heroine, her friends, the items, the creatures, the villain and the worlds,
// read from the built game folder with the game's own archive reader: every archive that loads
// them holds each one, at its size, with a picture in every frame the game draws.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/simulacion.h"
#include "engine/archivos.h"
#include "engine/video.h"

namespace {
struct TCelda {
  int Columna, Fila;
};

struct TDibujo {
  const char* Miembro;
  int Ancho, Alto, AnchoFrame, AltoFrame;
  std::vector<TCelda> Usadas;  // frames the game draws
  bool PiesAbajo;              // those frames stand on their cell's bottom row
};

std::vector<TCelda> Rejilla(int columnas, int filas) {
  std::vector<TCelda> v;
  for (int f = 0; f < filas; ++f)
    for (int c = 0; c < columnas; ++c) v.push_back({c, f});
  return v;
}

std::vector<TCelda> Filas(std::vector<int> filas) {
  std::vector<TCelda> v;
  for (int f : filas) v.push_back({0, f});
  return v;
}

std::vector<TCelda> Entre(int desde, int hasta) {
  std::vector<TCelda> v;
  for (int f = desde; f <= hasta; ++f) v.push_back({0, f});
  return v;
}

const TDibujo kTobolino = {"tobolino.png", 335, 240, 67, 60, Rejilla(5, 2), true};
const TDibujo kAmigos = {"tobolinoes_mini.png", 204, 288, 51, 48, Rejilla(4, 6), false};
const TDibujo kGrumbolt = {"grumbolt.png",
                           611,
                           577,
                           122,
                           144,
                           {{0, 0},
                            {1, 0},
                            {2, 0},
                            {3, 0},
                            {4, 0},
                            {0, 1},
                            {1, 1},
                            {2, 1},
                            {3, 1},
                            {4, 1},
                            {0, 2},
                            {1, 2},
                            {2, 2},
                            {0, 3},
                            {1, 3},
                            {2, 3}},
                           true};

TDibujo Especie(const char* miembro, bool caminante) {
  return {miembro, 180, 56, 45, 28, Rejilla(4, 2), caminante};
}

struct TArchivoEsperado {
  const char* Ruta;
  std::vector<TDibujo> Dibujos;
};

const std::vector<TArchivoEsperado>& Archivos() {
  static const std::vector<TArchivoEsperado> tabla = {
      {"gfcs\\juego.gfcs",
       {kTobolino,
        kAmigos,
        {"humo.png", 67, 240, 67, 60, Filas({0, 1, 2, 3}), false},
        {"llave.png", 40, 800, 40, 40, Entre(0, 19), false},
        {"plataformas.png", 80, 80, 80, 40, Filas({0, 1}), false},
        // Object code n is row n; the sheet reaches the last drawn code, 77.
        {"objetos.png", 40, 3120, 40, 40, Filas({4, 5, 6, 7, 8, 9, 10, 11, 12, 73, 74, 75, 76, 77}),
         false},
        {"escudo.png", 70, 68, 70, 68, Filas({0}), false}}},
      {"gfcs\\intro.gfcs", {kTobolino, kAmigos, kGrumbolt}},
      {"gfcs\\final.gfcs", {kTobolino, kAmigos}},
      {"gfcs\\tobolinoa.gfcs",
       {{"fondo_tobolinoa_2.png", 640, 480, 640, 480, Filas({0}), false},
        {"piezas_tobolinoa.png", 40, 2120, 40, 40, Entre(1, 52), false},
        Especie("raton.png", true),
        Especie("abejorro.png", false),
        Especie("abejorro_rojo.png", false)}},
      {"gfcs\\marino.gfcs",
       {{"fondo_marino_2.png", 640, 480, 640, 480, Filas({0}), false},
        {"piezas_marino.png", 40, 1320, 40, 40, Entre(1, 32), false},
        Especie("tortuga.png", true),
        Especie("pajaro_violeta.png", false),
        Especie("pajaro_blanco.png", false),
        Especie("peluso.png", false)}},
      {"gfcs\\fresinata.gfcs",
       {Especie("mariposa_verde.png", false), Especie("mariposa_naranja.png", false),
        Especie("serpiente.png", true), Especie("peluso.png", false), Especie("rana.png", false),
        Especie("pajaro_violeta.png", false)}},
      {"gfcs\\perenne.gfcs",
       {Especie("erizo.png", true), Especie("gusano.png", true), Especie("buho.png", false),
        Especie("abejorro_rojo.png", false), Especie("peluso.png", false),
        Especie("rana.png", false)}},
      {"gfcs\\cavernicola.gfcs",
       {Especie("raton_blanco.png", true), Especie("murcielago.png", false),
        Especie("abejorro_rojo.png", false), Especie("peluso.png", false),
        Especie("rana.png", false), Especie("gusano.png", true)}},
      {"gfcs\\grumbolt.gfcs",
       {Especie("raton_blanco.png", true),
        Especie("murcielago.png", false),
        {"fantasma.png", 67, 120, 67, 60, Filas({0, 1}), false},
        kGrumbolt,
        {"coco.png", 40, 40, 40, 40, Filas({0}), false},
        Especie("tortuga.png", true),
        Especie("peluso.png", false),
        Especie("rana.png", false),
        Especie("abejorro_rojo.png", false)}},
  };
  return tabla;
}

struct TImagen {
  int Ancho = 0, Alto = 0;
  bool Opaca = false;                  // decoded without an alpha channel
  std::vector<std::uint32_t> Pixeles;  // RGBA32, row by row
  std::uint8_t Alfa(int x, int y) const { return Pixeles[y * Ancho + x] >> 24; }
};

TImagen Decodificar(const std::vector<std::uint8_t>& png) {
  TImagen img;
  SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
  if (!s) return img;
  img.Opaca = !SDL_ISPIXELFORMAT_ALPHA(s->format->format);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(s);
  img.Ancho = rgba->w;
  img.Alto = rgba->h;
  img.Pixeles.resize(static_cast<std::size_t>(img.Ancho) * img.Alto);
  for (int y = 0; y < img.Alto; ++y)
    SDL_memcpy(&img.Pixeles[static_cast<std::size_t>(y) * img.Ancho],
               static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
               static_cast<std::size_t>(img.Ancho) * 4);
  SDL_FreeSurface(rgba);
  return img;
}

// Share of the cell's pixels that show at all, and the lowest row holding one.
void Medir(const TImagen& img, const TDibujo& d, const TCelda& c, double& cubierto, int& fondo) {
  int visibles = 0;
  fondo = -1;
  for (int y = 0; y < d.AltoFrame; ++y)
    for (int x = 0; x < d.AnchoFrame; ++x)
      if (img.Alfa(c.Columna * d.AnchoFrame + x, c.Fila * d.AltoFrame + y) > 40) {
        ++visibles;
        fondo = y;
      }
  cubierto = static_cast<double>(visibles) / (d.AnchoFrame * d.AltoFrame);
}

class DatosPersonajes : public ::testing::Test {
 protected:
  void SetUp() override {
    RutaEjecutable = CarpetaJuegoPruebas();
    IMG_Init(IMG_INIT_PNG);
  }
};
}  // namespace

TEST_F(DatosPersonajes, EveryArchiveHoldsEachPictureAtItsSizeWithEveryDrawnFrame) {
  for (const TArchivoEsperado& a : Archivos()) {
    std::unique_ptr<TArchivo> archivo = AbrirArchivo(a.Ruta);
    ASSERT_TRUE(archivo) << a.Ruta;
    for (const TDibujo& d : a.Dibujos) {
      SCOPED_TRACE(std::string(a.Ruta) + " / " + d.Miembro);
      TFlujoMemoria& flujo = ExtraerFichero(*archivo, d.Miembro);
      const TImagen img = Decodificar(flujo.Datos);
      ASSERT_EQ(img.Ancho, d.Ancho);
      ASSERT_EQ(img.Alto, d.Alto);
      if (img.Opaca) continue;  // the background: checked below
      for (const TCelda& c : d.Usadas) {
        double cubierto;
        int fondo;
        Medir(img, d, c, cubierto, fondo);
        EXPECT_GT(cubierto, 0.04) << "empty frame at column " << c.Columna << ", row " << c.Fila;
        if (d.PiesAbajo) {
          EXPECT_GE(fondo, d.AltoFrame - 3)
              << "feet off the bottom at column " << c.Columna << ", row " << c.Fila;
        }
      }
    }
  }
}

TEST_F(DatosPersonajes, WorldBackgroundsAreOpaqueAndFreeOfTheTransparentColour) {
  const std::pair<const char*, const char*> fondos[] = {
      {"gfcs\\tobolinoa.gfcs", "fondo_tobolinoa_2.png"},
      {"gfcs\\marino.gfcs", "fondo_marino_2.png"}};
  for (const auto& [ruta, miembro] : fondos) {
    SCOPED_TRACE(miembro);
    std::unique_ptr<TArchivo> archivo = AbrirArchivo(ruta);
    ASSERT_TRUE(archivo);
    const TImagen img = Decodificar(ExtraerFichero(*archivo, miembro).Datos);
    ASSERT_EQ(img.Ancho, 640);
    ASSERT_EQ(img.Alto, 480);
    int magenta = 0, transparentes = 0;
    for (std::uint32_t p : img.Pixeles) {
      if ((p & 0xFFFFFF) == 0xFF00FF) ++magenta;  // drawn black once keyed
      if ((p >> 24) != 0xFF) ++transparentes;
    }
    EXPECT_EQ(magenta, 0);
    EXPECT_EQ(transparentes, 0);
  }
}
