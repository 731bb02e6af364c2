// The pictures of the heroine, her friends, the items, the creatures, the villain and the worlds,
// read from the built game folder with the game's own archive reader: every archive that loads
// them holds each one, at its size, with a picture in every frame the game draws.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/simulacion.h"
#include "catalogo/mundos.h"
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

// A sheet of the catalogue; a single picture is one frame.
TDibujo Dibujo(std::string_view miembro, std::vector<TCelda> usadas, bool piesAbajo) {
  const THoja& h = Hoja(miembro);
  return {miembro.data(),
          h.Ancho,
          h.Alto,
          h.Animada() ? h.AnchoFrame : h.Ancho,
          h.Animada() ? h.AltoFrame : h.Alto,
          std::move(usadas),
          piesAbajo};
}

TDibujo Entera(std::string_view miembro, bool piesAbajo) {
  const THoja& h = Hoja(miembro);
  return Dibujo(miembro, Rejilla(h.Columnas(), h.Filas()), piesAbajo);
}

// Walkers and the boss stand on the bottom of their cells.
bool DePie(CodigoEspecie especie) {
  for (const TCodigoEnemigo& c : kCodigosEnemigo)
    if (c.Especie == especie)
      return c.Altura == AlturaEnemigo::Andador || c.Altura == AlturaEnemigo::Jefe;
  return false;
}

const TDibujo kTobolino =
    Dibujo("tobolino.png", Rejilla(5, 2), true);  // rows 2 and 3: the air and key poses
const TDibujo kAmigos = Entera("tobolinoes_mini.png", false);
// The boss's frames that the game draws: his walk, his throws and his hurt pictures.
const TDibujo kGrumbolt = Dibujo("grumbolt.png",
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
                                 true);

TDibujo Especie(CodigoEspecie especie) {
  if (especie == kEspecieGrumbolt) return kGrumbolt;
  return Entera(kEspecies[especie].Miembro, DePie(especie));
}

struct TArchivoEsperado {
  const char* Ruta;
  std::vector<TDibujo> Dibujos;
};

// The worlds whose background and tiles the forge draws so far.
constexpr bool MundoDibujado(int mundo) {
  return mundo <= 2 || mundo == 6;
}

const std::vector<TArchivoEsperado>& Archivos() {
  static const std::vector<TArchivoEsperado> tabla = [] {
    std::vector<TArchivoEsperado> t = {
        {"gfcs\\juego.gfcs",
         {kTobolino, kAmigos, Entera("humo.png", false), Entera("llave.png", false),
          Entera("plataformas.png", false),
          // Object code n is row n; the sheet reaches the last drawn code.
          Dibujo("objetos.png",
                 Filas({kObjetoFresa, 5, kObjetoJaula, 7, kObjetoPuerta, 9, 10, 11, 12, kObjetoCoco,
                        kObjetoEscudo, kObjetoMuelle, kObjetoMuellePulsado, kObjetoReloj}),
                 false),
          Entera("escudo.png", false)}},
        {"gfcs\\intro.gfcs", {kTobolino, kAmigos, kGrumbolt}},
        {"gfcs\\final.gfcs", {kTobolino, kAmigos}},
    };
    for (int mundo = 1; mundo <= kNumMundos; ++mundo) {
      const TFichaMundo& m = kMundos[mundo];
      TArchivoEsperado a{m.Archivo.data(), {}};
      if (MundoDibujado(mundo)) {
        a.Dibujos.push_back(Entera(m.Fondo, false));
        a.Dibujos.push_back(Dibujo(m.Piezas, Entre(1, Hoja(m.Piezas).Filas() - 1), false));
      }
      for (const CodigoEspecie e : m.Especies) a.Dibujos.push_back(Especie(e));
      t.push_back(std::move(a));
    }
    return t;
  }();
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
  for (int mundo = 1; mundo <= kNumMundos; ++mundo) {
    if (!MundoDibujado(mundo)) continue;
    const std::string ruta(kMundos[mundo].Archivo), miembro(kMundos[mundo].Fondo);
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
