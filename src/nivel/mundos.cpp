/*
 * Loads and frees the sprites each world draws and the sprites shared by every level, and loads
 * the level sound effects and the world music. Every sprite goes through CrearSprite, which frees
 * whatever its target reference held, builds a new sprite and loads its picture from an already
 * open archive. The caller then cuts textures out of that picture and, for every sprite but the
 * background, frees the picture with LiberarImagen. World sprites come from the world's archive
 * named in kMundos. Play sprites follow kGraficosJuego, whose first entry goes into whichever slot
 * SpriteHeroina returns at that moment. Each archive is held by a unique_ptr only for the one
 * loading call that opened it.
 */
#include "nivel/mundos.h"

#include <memory>
#include <string>
#include <vector>

#include "catalogo/ranuras.h"
#include "engine/archivos.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "engine/video.h"
#include "nivel/configuracion.h"
#include "nivel/rejilla.h"
#include "nivel/rotulos.h"

TSprite *SpriteFondo, *SpritePiezas;
TSprite* SpriteEspecie[kNumEspecies];
TSprite *SpriteTobolinoesMini, *SpritePausa, *SpriteNumeros, *SpriteSimbolos, *SpriteHumo,
    *SpriteEstrella, *SpriteLlave, *SpriteAyuda, *SpritePlataformas, *SpriteObjetos, *SpriteEscudo;

namespace {
// A fresh sprite in `ref` (freeing what it held) with its picture loaded.
TSprite& CrearSprite(TArchivo& archivo, TSprite*& ref, std::string_view nombre, const THoja& h) {
  // Freeing first lets a reference be loaded again, for instance the same species in two worlds in
  // turn, without the earlier sprite being left behind; ref is then pointed at the new sprite.
  Liberar(ref);
  ref = new TSprite(std::string(nombre), h.Animada(), h.Ancho, h.Alto, h.AnchoFrame, h.AltoFrame);
  CargarImagen(archivo, std::string(h.Miembro), ref, h.Animada(), h.AnchoFrame, h.AltoFrame);
  return *ref;
}

// One column of 40 x 40 frames cut into textures of 240 rows.
void AgregarTiras(TSprite& sprite, int tiras) {
  // Strip i covers source rows 240 * i to 240 * i + 239, 40 pixels wide, on a 64 x 256 texture, so
  // each strip holds six 40-row frames; Objetos, with 14 strips, reaches row 3359. A count of 0
  // adds nothing.
  for (int i = 0; i < tiras; ++i) sprite.AgregarTextura(0, 240 * i, 64, 256, 0, 0, 40, 240);
}

void CargarEspecie(TArchivo& archivo, CodigoEspecie especie) {
  const TFichaEspecie& e = kEspecies[especie];
  TSprite& s = CrearSprite(archivo, SpriteEspecie[especie], e.Nombre, e.Hoja());
  switch (especie) {
    case kEspecieFantasma:
      // Two 67 x 120 zones, the second starting 60 rows further down the picture.
      s.AgregarTextura(0, 0, 128, 128, 0, 0, 67, 120);
      s.AgregarTextura(0, 60, 128, 128, 0, 0, 67, 120);
      s.LiberarImagen();
      break;
    case kEspecieGrumbolt:
      // Four rows by five columns of 122 x 144 frames give 20 textures in row order; row 1, column
      // 2 starts at x 244, y 144.
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 5; ++j) s.AgregarTextura(122 * j, 144 * i, 128, 256, 0, 0, 122, 144);
      s.LiberarImagen();
      break;
    case kEspecieCoco:
      s.AgregarTextura(0, 0, 64, 64, 0, 0, 40, 40);
      s.LiberarImagen();
      break;
    default:
      // Every other species gets the common enemy cut, which also frees the picture.
      PrepararSpriteEnemigo(s);
  }
}

// "gfcs\juego.gfcs" in loading order; the first is the heroine's.
struct TTexturaJuego {
  // The eight AgregarTextura arguments, passed in this order by CargarGrafico.
  int OrigenX, OrigenY, Ancho, Alto, DestinoX, DestinoY, AnchoZona, AltoZona;
};
struct TGraficoJuego {
  const char* Nombre;
  std::string_view Miembro;
  TSprite** Sprite;  // nullptr: the heroine's
  int Tiras;         // a column of 40 x 40 frames cut into strips of 240 rows
  std::vector<TTexturaJuego> Texturas;
};
// clang-format off
const TGraficoJuego kGraficosJuego[] = {
    {"Tobolino", "tobolino.png", nullptr, 0,
     {{0, 0, 256, 256, 0, 0, 256, 240}, {201, 0, 256, 256, 0, 0, 134, 240}}},
    {"TobolinoesMini", "tobolinoes_mini.png", &SpriteTobolinoesMini, 0,
     {{0, 0, 256, 256, 0, 0, 204, 240}, {0, 240, 256, 128, 0, 0, 204, 95}}},
    {"Pausa", "pausa.png", &SpritePausa, 0,
     {{0, 0, 256, 256, 0, 0, 256, 256}, {256, 0, 64, 256, 256, 0, 47, 256},
      {0, 256, 256, 64, 0, 256, 256, 36}, {256, 256, 64, 64, 256, 256, 47, 36}}},
    {"Numeros", "numeros.png", &SpriteNumeros, 0,
     {{0, 0, 256, 64, 0, 0, 256, 43}, {256, 0, 128, 64, 0, 0, 96, 43}}},
    {"Simbolos", "simbolos.png", &SpriteSimbolos, 0,
     {{0, 0, 128, 256, 0, 0, 81, 207}}},
    {"Humo", "humo.png", &SpriteHumo, 0,
     {{0, 0, 128, 256, 0, 0, 67, 240}}},
    {"Estrella", "estrella.png", &SpriteEstrella, 0,
     {{0, 0, 32, 32, 0, 0, 20, 16}}},
    {"Llave", "llave.png", &SpriteLlave, 4, {}},
    {"Ayuda", "ayuda.png", &SpriteAyuda, 0,
     {{0, 0, 128, 256, 0, 0, 92, 140}}},
    {"Plataformas", "plataformas.png", &SpritePlataformas, 0,
     {{0, 0, 128, 128, 0, 0, 80, 80}}},
    {"Objetos", "objetos.png", &SpriteObjetos, 14, {}},
    {"Escudo", "escudo.png", &SpriteEscudo, 0,
     {{0, 0, 128, 128, 0, 0, 70, 68}}},
    {"Plusmarcas", "plusmarcas.png", &LetrasPlusmarca, 0,
     {{0, 0, 512, 32, 0, 0, 432, 24}}},
    {"PanelPlusmarcas", "panel_plusmarcas.png", &PanelPlusmarca, 0,
     {{0, 0, 256, 64, 0, 0, 236, 62}}},
};
// clang-format on

void CargarGrafico(TArchivo& archivo, const TGraficoJuego& g, TSprite*& ref) {
  // Strips are added before the listed textures, and the picture is freed only after both are cut.
  TSprite& s = CrearSprite(archivo, ref, g.Nombre, Hoja(g.Miembro));
  AgregarTiras(s, g.Tiras);
  for (const TTexturaJuego& t : g.Texturas) {
    s.AgregarTextura(t.OrigenX, t.OrigenY, t.Ancho, t.Alto, t.DestinoX, t.DestinoY, t.AnchoZona,
                     t.AltoZona);
  }
  s.LiberarImagen();
}

struct TEfecto {
  int Ranura;
  const char* Miembro;
};
// CargarSonidosFase loads each member into its slot, in this order.
constexpr TEfecto kEfectosFase[] = {
    {kEfectoSalto, "salto.wav"},
    {kEfectoSueloHierba, "suelo_hierba.wav"},
    {kEfectoLlave, "cogerllave.wav"},
    {kEfectoCerradura, "abrircerradura.wav"},
    {kEfectoAyuda, "ayuda.wav"},
    {kEfectoFresa, "cogerfresa.wav"},
    {kEfectoEstrellas, "estrellas.wav"},
    {kEfectoVidaExtra, "vidaextra.wav"},
    {kEfectoMuerte, "muerto.wav"},
    {kEfectoSueloSolido, "suelo_solido.wav"},
    {kEfectoSueloArena, "suelo_arena.wav"},
    {kEfectoAmigos, "nenes2.wav"},
    {kEfectoMuelle, "boing.wav"},
    {kEfectoPausa, "pausa.wav"},
};

bool SonidoActivo() {
  // True only when a sound object exists and reports itself active; the sound loaders return early
  // otherwise.
  return Sonido && Sonido->Activo;
}

// Holds the heroine's sprite until a slot is handed in with AlojarSpriteHeroina, which then points
// ranuraHeroina into her object's Sprite field.
TSprite* spriteSinHeroina = nullptr;  // before the heroine exists
TSprite** ranuraHeroina = nullptr;
}  // namespace

TSprite*& SpriteHeroina() {
  // Returning a reference lets CrearSprite and Liberar write straight into whichever slot is
  // current. After AlojarSpriteHeroina(nullptr) the local slot is used again, and nothing is moved
  // between the slots.
  return ranuraHeroina ? *ranuraHeroina : spriteSinHeroina;
}

void AlojarSpriteHeroina(TSprite** ranura) {
  ranuraHeroina = ranura;
}

int MundoDeFase(int fase) {
  // Level 33 borrows world 1 and levels 31-32 world 6. Levels 1..30 go five to a world, so level
  // 12 gives (12 - 1) / 5 + 1 = 3.
  if (fase == 33) return 1;
  if (fase == 31 || fase == 32) return 6;
  return fase >= 1 && fase <= 30 ? (fase - 1) / 5 + 1 : 0;
}

// The castle's music goes on to level 31; 32 and 33 have none of their own.
const char* MusicaDeFase(int fase) {
  if (fase < 1 || fase > 31) return nullptr;
  // Level 31 is sent to world 6, the same world as 26..30, since (26 - 1) / 5 + 1 = 6.
  return kMundos[fase == 31 ? 6 : (fase - 1) / 5 + 1].Musica.data();
}

std::span<const CodigoEspecie> EspeciesMundo(int mundo) {
  return MundoValido(mundo) ? kMundos[mundo].Especies : std::span<const CodigoEspecie>();
}

int PiezasMundo(int mundo) {
  // The tile sheet's height in cells, less one.
  return MundoValido(mundo) ? Hoja(kMundos[mundo].Piezas).Alto / kLadoCelda - 1 : 0;
}

void CargarMundo(int mundo) {
  if (!MundoValido(mundo)) return;
  const TFichaMundo& m = kMundos[mundo];
  // The archive stays open until the function returns, after the background, the tiles and every
  // species are cut.
  const std::unique_ptr<TArchivo> archivo = AbrirArchivo(std::string(m.Archivo));

  TSprite& fondo = CrearSprite(*archivo, SpriteFondo, "Fondo", Hoja(m.Fondo));
  // The background is drawn opaque, and its picture is not freed here but handed to DividirFondo.
  fondo.Transparente = false;
  DividirFondo(fondo);

  TSprite& piezas = CrearSprite(*archivo, SpritePiezas, "Piezas", Hoja(m.Piezas));
  // m.Tiras is how many 240-row strips the world's tile sheet holds.
  AgregarTiras(piezas, m.Tiras);
  piezas.LiberarImagen();

  for (const CodigoEspecie especie : m.Especies) CargarEspecie(*archivo, especie);
}

void CargarEspecieDe(const char* archivo, CodigoEspecie especie) {
  // Codes outside 0..kNumEspecies - 1 are ignored, so SpriteEspecie is never indexed out of range.
  if (especie < 0 || especie >= kNumEspecies) return;
  const std::unique_ptr<TArchivo> a = AbrirArchivo(archivo);
  CargarEspecie(*a, especie);
}

void LiberarMundo(int mundo) {
  if (!MundoValido(mundo)) return;
  Liberar(SpriteFondo);
  Liberar(SpritePiezas);
  // Only the species this world lists are freed; one loaded with CargarEspecieDe stays until it is
  // freed on its own.
  for (const CodigoEspecie especie : kMundos[mundo].Especies) Liberar(SpriteEspecie[especie]);
}

void LiberarMundoCargado() {
  // Levels 32 and 33, or no loaded level, free nothing here.
  if (FaseCargada >= 1 && FaseCargada <= 31) LiberarMundo(MundoDeFase(FaseCargada));
}

void PrepararSpriteEnemigo(TSprite& sprite) {
  sprite.AgregarTextura(0, 0, 256, 64, 0, 0, 180, 56);
  sprite.LiberarImagen();
}

void CargarGraficosJuego() {
  const std::unique_ptr<TArchivo> archivo = AbrirArchivo("gfcs\\juego.gfcs");
  // The heroine's entry has no Sprite pointer, so it goes to the slot SpriteHeroina returns at
  // this moment.
  for (const TGraficoJuego& g : kGraficosJuego)
    CargarGrafico(*archivo, g, g.Sprite ? *g.Sprite : SpriteHeroina());
  // The help sprite starts hidden.
  SpriteAyuda->Visible = false;
}

TSprite* CargarSpriteJuego(TArchivo& archivo, std::string_view miembro) {
  // A local reference leaves the shared play sprite of the same member untouched; the result is
  // nullptr when no entry matches miembro.
  TSprite* s = nullptr;
  for (const TGraficoJuego& g : kGraficosJuego)
    if (g.Miembro == miembro) CargarGrafico(archivo, g, s);
  return s;
}

void LiberarGraficosJuego() {
  // Frees in step with CargarGraficosJuego, using the heroine's current slot.
  for (const TGraficoJuego& g : kGraficosJuego) Liberar(g.Sprite ? *g.Sprite : SpriteHeroina());
}

void CargarSonidosFase() {
  if (!SonidoActivo()) return;
  const std::unique_ptr<TArchivo> archivo = AbrirArchivo("msc\\sonidos.dat");
  for (const TEfecto& e : kEfectosFase) CargarEfecto(*archivo, e.Miembro, e.Ranura);
}

void CargarMusicaMundo() {
  if (!SonidoActivo()) return;
  // When FaseActual has no music (outside 1..31) nothing is loaded, and slot kMusicaPrincipal is
  // played as it stands.
  if (const char* musica = MusicaDeFase(FaseActual))
    Sonido->CargarMusica(kMusicaPrincipal, RutaEjecutable + musica);
  Sonido->TocarMusica(kMusicaPrincipal);
}
