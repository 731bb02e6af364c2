/*
 * Loads and frees the play screen's sprite sheets: each world's background, tile sheet and enemy
 * species from that world's graphics archive, and the shared game graphics from "gfcs\juego.gfcs".
 * Worlds are described by kMundos, indexed 1..kNumMundos. Each entry names the archive, the
 * pictures, the tile sheet's height and strip count, the music and the species list. Species
 * resolve by name through kEspecies to the global sprite pointer each one fills. Every load goes
 * through CrearSprite, which frees the pointer's previous sprite first, so loading again replaces
 * a sprite rather than stacking it. Levels 1..30 map to worlds five at a time, with 31..33 set by
 * hand, and effects and music load only when sound is active.
 */
#include "play/mundos.h"

#include <memory>
#include <string>
#include <vector>

#include "app/configuracion.h"
#include "engine/archivos.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "engine/video.h"
#include "play/enganches.h"
#include "play/rejilla.h"

// Created by CargarMundo for the loaded world and freed by LiberarMundo.
TSprite *SpriteFondo, *SpritePiezas;
// One per enemy species, set through kEspecies when a world or CargarEspecieDe loads that species.
TSprite *SpriteRatonMarron, *SpriteAvispaAmarilla, *SpriteAvispaRoja, *SpriteTortuga,
    *SpritePajaroVioleta, *SpritePajaroBlanco, *SpritePeluso, *SpriteMariposaVerde,
    *SpriteMariposaNaranja, *SpriteSerpiente, *SpriteRana, *SpriteErizo, *SpriteGusano, *SpriteBuho,
    *SpriteRatonBlanco, *SpriteMurcielago, *SpriteFantasma, *SpriteGrumbolt, *SpriteCoco;
// Shared play graphics, created by CargarGraficosJuego from kGraficosJuego and freed by
// LiberarGraficosJuego.
TSprite *SpriteTobolinoesMini, *SpritePausa, *SpriteNumeros, *SpriteSimbolos, *SpriteHumo,
    *SpriteEstrella, *SpriteLlave, *SpriteAyuda, *SpritePlataformas, *SpriteObjetos, *SpriteEscudo;

namespace {
// Nombre is both the key that BuscarEspecie matches and the sprite's name; Sprite points at the
// global that CargarEspecie fills.
struct TEspecie {
  std::string_view Nombre;
  const char* Miembro;
  TSprite** Sprite;
};
constexpr TEspecie kEspecies[] = {
    {"RatonMarron", "raton.png", &SpriteRatonMarron},
    {"AvispaAmarilla", "abejorro.png", &SpriteAvispaAmarilla},
    {"AvispaRoja", "abejorro_rojo.png", &SpriteAvispaRoja},
    {"Tortuga", "tortuga.png", &SpriteTortuga},
    {"PajaroVioleta", "pajaro_violeta.png", &SpritePajaroVioleta},
    {"PajaroBlanco", "pajaro_blanco.png", &SpritePajaroBlanco},
    {"Peluso", "peluso.png", &SpritePeluso},
    {"MariposaVerde", "mariposa_verde.png", &SpriteMariposaVerde},
    {"MariposaNaranja", "mariposa_naranja.png", &SpriteMariposaNaranja},
    {"Serpiente", "serpiente.png", &SpriteSerpiente},
    {"Rana", "rana.png", &SpriteRana},
    {"Erizo", "erizo.png", &SpriteErizo},
    {"Gusano", "gusano.png", &SpriteGusano},
    {"Buho", "buho.png", &SpriteBuho},
    {"RatonBlanco", "raton_blanco.png", &SpriteRatonBlanco},
    {"Murcielago", "murcielago.png", &SpriteMurcielago},
    {"Fantasma", "fantasma.png", &SpriteFantasma},
    {"Grumbolt", "grumbolt.png", &SpriteGrumbolt},
    {"Coco", "coco.png", &SpriteCoco},
};

// Each world's species in loading order. Every name must be in kEspecies, because CargarMundo and
// LiberarMundo dereference BuscarEspecie's result unchecked.
constexpr std::string_view kEspecies1[] = {"RatonMarron", "AvispaAmarilla", "AvispaRoja"};
constexpr std::string_view kEspecies2[] = {"Tortuga", "PajaroVioleta", "PajaroBlanco", "Peluso"};
constexpr std::string_view kEspecies3[] = {
    "MariposaVerde", "MariposaNaranja", "Serpiente", "Peluso", "Rana", "PajaroVioleta"};
constexpr std::string_view kEspecies4[] = {"Erizo",      "Gusano", "Buho",
                                           "AvispaRoja", "Peluso", "Rana"};
constexpr std::string_view kEspecies5[] = {"RatonBlanco", "Murcielago", "AvispaRoja",
                                           "Peluso",      "Rana",       "Gusano"};
constexpr std::string_view kEspecies6[] = {"RatonBlanco", "Murcielago", "Fantasma",
                                           "Grumbolt",    "Coco",       "Tortuga",
                                           "Peluso",      "Rana",       "AvispaRoja"};

struct TMundo {
  const char* Archivo;
  const char* Fondo;
  const char* Piezas;
  int AltoPiezas;  // pixels of the tile sheet, 40 per tile code from code 0
  int Tiras;       // textures of 240 rows that hold the sheet
  const char* Musica;
  std::span<const std::string_view> Especies;
};
// Entry 0 is empty so that world numbers index the table directly. Each world's strips cover its
// sheet: world 1 has 10 x 240 = 2400 rows for 2120, and world 4 has 8 x 240 = 1920 rows for 1800.
const TMundo kMundos[kNumMundos + 1] = {
    {},
    {"gfcs\\tobolinoa.gfcs", "fondo_tobolinoa_2.png", "piezas_tobolinoa.png", 2120, 10,
     "msc\\tobolinoa.dat", kEspecies1},
    {"gfcs\\marino.gfcs", "fondo_marino_2.png", "piezas_marino.png", 1320, 10, "msc\\marino.dat",
     kEspecies2},
    {"gfcs\\fresinata.gfcs", "fondo_fresinata.png", "piezas_fresinata.png", 1320, 10,
     "msc\\fresinata.dat", kEspecies3},
    {"gfcs\\perenne.gfcs", "fondo_perenne_2.png", "piezas_perenne.png", 1800, 8, "msc\\perenne.dat",
     kEspecies4},
    {"gfcs\\cavernicola.gfcs", "fondo_cavernicola_2.png", "piezas_cavernicola.png", 1640, 8,
     "msc\\cavernicola.dat", kEspecies5},
    {"gfcs\\grumbolt.gfcs", "fondo_grumbolt.png", "piezas_grumbolt.png", 1280, 8,
     "msc\\grumbolt.dat", kEspecies6},
};

bool MundoValido(int mundo) {
  return mundo >= 1 && mundo <= kNumMundos;
}

// Linear search by exact name; nullptr for an unknown name.
const TEspecie* BuscarEspecie(std::string_view nombre) {
  for (const TEspecie& e : kEspecies)
    if (e.Nombre == nombre) return &e;
  return nullptr;
}

// A fresh sprite in `ref` (freeing what it held) with its picture loaded.
TSprite& CrearSprite(TArchivo& archivo, TSprite*& ref, std::string_view nombre, const char* miembro,
                     bool animado, int ancho, int alto, int anchoFrame, int altoFrame) {
  // Freeing first means a second load into the same pointer replaces the old sprite instead of
  // leaking it.
  Liberar(ref);
  ref = new TSprite(std::string(nombre), animado, ancho, alto, anchoFrame, altoFrame);
  // The image is read after the sprite exists so that the textures the caller adds next can be cut
  // from it, and the caller then drops it with LiberarImagen.
  CargarImagen(archivo, miembro, ref, animado, anchoFrame, altoFrame);
  return *ref;
}

// One column of 40 x 40 frames cut into textures of 240 rows.
void AgregarTiras(TSprite& sprite, int tiras) {
  // Strip i copies rows 240*i onward of the 40-pixel column into a 64 x 256 texture; the key
  // sheet's 4 strips cover 960 rows for its 800.
  for (int i = 0; i < tiras; ++i) sprite.AgregarTextura(0, 240 * i, 64, 256, 0, 0, 40, 240);
}

// The three species with their own layouts are matched by name. Every other species uses the
// common 180 x 56 sheet of 45 x 28 frames, a 4 x 2 grid, cut by PrepararSpriteEnemigo.
void CargarEspecie(TArchivo& archivo, const TEspecie& e) {
  TSprite*& ref = *e.Sprite;
  if (e.Nombre == "Fantasma") {
    TSprite& s = CrearSprite(archivo, ref, e.Nombre, e.Miembro, true, 67, 120, 67, 60);
    s.AgregarTextura(0, 0, 128, 128, 0, 0, 67, 120);
    s.AgregarTextura(0, 60, 128, 128, 0, 0, 67, 120);
    s.LiberarImagen();
  } else if (e.Nombre == "Grumbolt") {
    // One 128 x 256 texture per frame, 5 columns by 4 rows; for example frame j 2, i 1 is read
    // from x 244, y 144.
    TSprite& s = CrearSprite(archivo, ref, e.Nombre, e.Miembro, true, 611, 577, 122, 144);
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 5; ++j) s.AgregarTextura(122 * j, 144 * i, 128, 256, 0, 0, 122, 144);
    s.LiberarImagen();
  } else if (e.Nombre == "Coco") {
    TSprite& s = CrearSprite(archivo, ref, e.Nombre, e.Miembro, false, 40, 40, 0, 0);
    s.AgregarTextura(0, 0, 64, 64, 0, 0, 40, 40);
    s.LiberarImagen();
  } else {
    PrepararSpriteEnemigo(CrearSprite(archivo, ref, e.Nombre, e.Miembro, true, 180, 56, 45, 28));
  }
}

// "gfcs\juego.gfcs" in loading order; the first is the heroine's.
struct TTexturaJuego {
  // In the order of AgregarTextura's arguments: source corner, texture size, destination corner,
  // area copied.
  int OrigenX, OrigenY, Ancho, Alto, DestinoX, DestinoY, AnchoZona, AltoZona;
};
struct TGraficoJuego {
  const char* Nombre;
  const char* Miembro;
  bool Animado;
  int Ancho, Alto, AnchoFrame, AltoFrame;
  TSprite** Sprite;  // nullptr: the heroine's
  int Tiras;         // a column of 40 x 40 frames cut into strips of 240 rows
  // Added after any strips; Pausa's 303 x 292 picture takes four of them, 256 + 47 wide by 256 +
  // 36 tall.
  std::vector<TTexturaJuego> Texturas;
};
// clang-format off
const TGraficoJuego kGraficosJuego[] = {
    {"Tobolino", "tobolino.png", true, 335, 240, 67, 60, nullptr, 0,
     {{0, 0, 256, 256, 0, 0, 256, 240}, {201, 0, 256, 256, 0, 0, 134, 240}}},
    {"TobolinoesMini", "tobolinoes_mini.png", true, 204, 288, 51, 48, &SpriteTobolinoesMini, 0,
     {{0, 0, 256, 256, 0, 0, 204, 240}, {0, 240, 256, 128, 0, 0, 204, 95}}},
    {"Pausa", "pausa.png", false, 303, 292, 0, 0, &SpritePausa, 0,
     {{0, 0, 256, 256, 0, 0, 256, 256}, {256, 0, 64, 256, 256, 0, 47, 256},
      {0, 256, 256, 64, 0, 256, 256, 36}, {256, 256, 64, 64, 256, 256, 47, 36}}},
    {"Numeros", "numeros.png", true, 352, 43, 32, 43, &SpriteNumeros, 0,
     {{0, 0, 256, 64, 0, 0, 256, 43}, {256, 0, 128, 64, 0, 0, 96, 43}}},
    {"Simbolos", "simbolos.png", true, 81, 207, 81, 69, &SpriteSimbolos, 0,
     {{0, 0, 128, 256, 0, 0, 81, 207}}},
    {"Humo", "humo.png", true, 67, 240, 67, 60, &SpriteHumo, 0,
     {{0, 0, 128, 256, 0, 0, 67, 240}}},
    {"Estrella", "estrella.png", false, 20, 16, 0, 0, &SpriteEstrella, 0,
     {{0, 0, 32, 32, 0, 0, 20, 16}}},
    {"Llave", "llave.png", true, 40, 800, 40, 40, &SpriteLlave, 4, {}},
    {"Ayuda", "ayuda.png", true, 92, 140, 92, 70, &SpriteAyuda, 0,
     {{0, 0, 128, 256, 0, 0, 92, 140}}},
    {"Plataformas", "plataformas.png", true, 80, 80, 80, 40, &SpritePlataformas, 0,
     {{0, 0, 128, 128, 0, 0, 80, 80}}},
    {"Objetos", "objetos.png", true, 40, 2960, 40, 40, &SpriteObjetos, 13, {}},
    {"Escudo", "escudo.png", false, 70, 68, 0, 0, &SpriteEscudo, 0,
     {{0, 0, 128, 128, 0, 0, 70, 68}}},
};
// clang-format on

struct TEfecto {
  // The sound slot CargarEfecto fills; CargarSonidosFase loads no other slot.
  int Ranura;
  const char* Miembro;
};
constexpr TEfecto kEfectosFase[] = {
    {1, "salto.wav"},  {2, "suelo_hierba.wav"},  {3, "cogerllave.wav"},   {4, "abrircerradura.wav"},
    {5, "ayuda.wav"},  {6, "cogerfresa.wav"},    {7, "estrellas.wav"},    {8, "vidaextra.wav"},
    {9, "muerto.wav"}, {10, "suelo_solido.wav"}, {11, "suelo_arena.wav"}, {13, "nenes2.wav"},
    {18, "boing.wav"}, {19, "pausa.wav"},
};

// Both a sound object and its Activo flag are needed before any effect or music is loaded.
bool SonidoActivo() {
  return Sonido && Sonido->Activo;
}

}  // namespace

// Levels 1..30 come five to a world, so level 12 gives (12 - 1) / 5 + 1 = 3. Levels 31 and 32 use
// world 6 and level 33 uses world 1. Anything else gives 0, which MundoValido rejects.
int MundoDeFase(int fase) {
  if (fase == 33) return 1;
  if (fase == 31 || fase == 32) return 6;
  return fase >= 1 && fase <= 30 ? (fase - 1) / 5 + 1 : 0;
}

// The castle's music goes on to level 31; 32 and 33 have none of their own.
const char* MusicaDeFase(int fase) {
  if (fase < 1 || fase > 31) return nullptr;
  // Level 31 is mapped to world 6 by hand, since (31 - 1) / 5 + 1 would give 7.
  return kMundos[fase == 31 ? 6 : (fase - 1) / 5 + 1].Musica;
}

// Empty span for a world outside 1..kNumMundos.
std::span<const std::string_view> EspeciesMundo(int mundo) {
  return MundoValido(mundo) ? kMundos[mundo].Especies : std::span<const std::string_view>();
}

int PiezasMundo(int mundo) {
  // The highest tile code: world 1's 2120 rows at 40 per code hold codes 0..52, when kLadoCelda
  // matches the sheet's 40 pixels.
  return MundoValido(mundo) ? kMundos[mundo].AltoPiezas / kLadoCelda - 1 : 0;
}

void CargarMundo(int mundo) {
  if (!MundoValido(mundo)) return;
  const TMundo& m = kMundos[mundo];
  // The archive closes when the unique_ptr leaves the function, after every image has been read.
  const std::unique_ptr<TArchivo> archivo = AbrirArchivo(m.Archivo);

  TSprite& fondo = CrearSprite(*archivo, SpriteFondo, "Fondo", m.Fondo, false, 640, 480, 0, 0);
  // The background is drawn opaque, then split by DividirFondo.
  fondo.Transparente = false;
  DividirFondo(fondo);

  TSprite& piezas =
      CrearSprite(*archivo, SpritePiezas, "Piezas", m.Piezas, true, 40, m.AltoPiezas, 40, 40);
  AgregarTiras(piezas, m.Tiras);
  piezas.LiberarImagen();

  // Assumes every listed name is in kEspecies, since the lookup result is dereferenced.
  for (const std::string_view nombre : m.Especies) CargarEspecie(*archivo, *BuscarEspecie(nombre));
}

// Loads one species from a named archive, apart from the world table. An unknown name returns
// before the archive is opened.
void CargarEspecieDe(const char* archivo, std::string_view nombre) {
  const TEspecie* especie = BuscarEspecie(nombre);
  if (!especie) return;
  const std::unique_ptr<TArchivo> a = AbrirArchivo(archivo);
  CargarEspecie(*a, *especie);
}

void LiberarMundo(int mundo) {
  if (!MundoValido(mundo)) return;
  Liberar(SpriteFondo);
  Liberar(SpritePiezas);
  // Frees each of the world's species, even a species another world also lists, such as Peluso.
  for (const std::string_view nombre : kMundos[mundo].Especies)
    Liberar(*BuscarEspecie(nombre)->Sprite);
}

void LiberarMundoCargado() {
  // Only levels 1..31 free a world; levels 32 and 33, which the ending screens load, are not freed
  // here.
  if (FaseCargada >= 1 && FaseCargada <= 31) LiberarMundo(MundoDeFase(FaseCargada));
}

void PrepararSpriteEnemigo(TSprite& sprite) {
  // One 256 x 64 texture holds the whole 180 x 56 sheet.
  sprite.AgregarTextura(0, 0, 256, 64, 0, 0, 180, 56);
  sprite.LiberarImagen();
}

void CargarGraficosJuego() {
  const std::unique_ptr<TArchivo> archivo = AbrirArchivo("gfcs\\juego.gfcs");
  for (const TGraficoJuego& g : kGraficosJuego) {
    // The heroine's entry has no global, so its pointer comes from SpriteHeroina.
    TSprite*& ref = g.Sprite ? *g.Sprite : SpriteHeroina();
    TSprite& s = CrearSprite(*archivo, ref, g.Nombre, g.Miembro, g.Animado, g.Ancho, g.Alto,
                             g.AnchoFrame, g.AltoFrame);
    AgregarTiras(s, g.Tiras);
    for (const TTexturaJuego& t : g.Texturas) {
      s.AgregarTextura(t.OrigenX, t.OrigenY, t.Ancho, t.Alto, t.DestinoX, t.DestinoY, t.AnchoZona,
                       t.AltoZona);
    }
    s.LiberarImagen();
  }
  // The help sprite starts hidden.
  SpriteAyuda->Visible = false;
}

void LiberarGraficosJuego() {
  // Frees the same set that CargarGraficosJuego makes, the heroine's sprite included.
  for (const TGraficoJuego& g : kGraficosJuego) Liberar(g.Sprite ? *g.Sprite : SpriteHeroina());
}

void CargarSonidosFase() {
  if (!SonidoActivo()) return;
  const std::unique_ptr<TArchivo> archivo = AbrirArchivo("msc\\sonidos.dat");
  for (const TEfecto& e : kEfectosFase) CargarEfecto(*archivo, e.Miembro, e.Ranura);
}

void CargarMusicaMundo() {
  if (!SonidoActivo()) return;
  // Follows FaseActual rather than FaseCargada; levels 32 and 33 load no music, yet TocarMusica(1)
  // is still called.
  if (const char* musica = MusicaDeFase(FaseActual))
    Sonido->CargarMusica(1, RutaEjecutable + musica);
  Sonido->TocarMusica(1);
}
