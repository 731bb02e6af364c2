/*
 * Tests the tables that map level numbers to worlds, music, tile counts and creature kinds, and
 * the loading and freeing of each world's sprites. The GraficosMundo fixture writes a temporary
 * game folder whose archives (worlds 1 and 6 and the play pictures) hold the same small PNG under
 * each member name the game asks for, points RutaEjecutable at it, and starts recorded video with
 * message windows off; TearDown frees every world and the play pictures before deleting the
 * folder. EsperarForma checks how a loaded sprite was cut into textures. Tests that swap the level
 * reader or the level hooks put the earlier ones back.
 */
#include "nivel/mundos.h"
#include "nivel/rotulos.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/empaquetador.h"
#include "engine/plataforma.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "engine/video.h"
#include "nivel/configuracion.h"
#include "play/enganches.h"
#include "play/fase.h"

namespace {
namespace fs = std::filesystem;

// The cases sit on the edges of each world's range of levels: 5 and 6 split worlds 1 and 2, 15 and
// 16 split worlds 3 and 4, 25 and 26 split worlds 5 and 6; 32 and 33 keep a world but have no
// music, and 0, 34 and -5 have neither.
TEST(Mundos, LevelNumbersChooseWorldPicturesAndMusic) {
  const struct {
    int Fase, Mundo;
    const char* Musica;
  } casos[] = {
      {1, 1, "msc\\tobolinoa.dat"},
      {5, 1, "msc\\tobolinoa.dat"},
      {6, 2, "msc\\marino.dat"},
      {15, 3, "msc\\fresinata.dat"},
      {16, 4, "msc\\perenne.dat"},
      {25, 5, "msc\\cavernicola.dat"},
      {26, 6, "msc\\grumbolt.dat"},
      {31, 6, "msc\\grumbolt.dat"},
      {32, 6, nullptr},
      {33, 1, nullptr},
      {0, 0, nullptr},
      {34, 0, nullptr},
      {-5, 0, nullptr},
  };
  // EXPECT_STREQ counts two null pointers as equal, so the levels without music are checked with
  // the same line.
  for (const auto& c : casos) {
    EXPECT_EQ(MundoDeFase(c.Fase), c.Mundo) << c.Fase;
    EXPECT_STREQ(MusicaDeFase(c.Fase), c.Musica) << c.Fase;
  }
  // Indexes 0 and 7 lie outside the worlds and expect no pieces and no species.
  const int piezas[] = {0, 52, 32, 32, 44, 40, 31, 0};
  const std::size_t especies[] = {0, 3, 4, 6, 6, 6, 9, 0};
  for (int m = 0; m <= 7; ++m) {
    EXPECT_EQ(PiezasMundo(m), piezas[m]) << m;
    EXPECT_EQ(EspeciesMundo(m).size(), especies[m]) << m;
  }
}

TEST(Mundos, LiberarMundoCargadoFreesTheLoadedWorldButNotTheCutscenes) {
  const struct {
    int Fase;
    bool Libera;
  } casos[] = {{1, true}, {30, true}, {31, true}, {32, false}, {33, false}};
  for (const auto& c : casos) {
    // Each case allocates fresh sprites for world 1's and world 6's kinds, so only the loaded
    // level's world decides which of them are freed.
    SpriteFondo = new TSprite("Fondo", false, 640, 480, 0, 0);
    SpriteEspecie[kEspecieGrumbolt] = new TSprite("Grumbolt", true, 611, 577, 122, 144);
    SpriteEspecie[kEspecieRatonMarron] = new TSprite("RatonMarron", true, 180, 56, 45, 28);
    FaseCargada = c.Fase;
    LiberarMundoCargado();
    EXPECT_EQ(SpriteFondo == nullptr, c.Libera) << c.Fase;
    // Grumbolt belongs to world 6, levels 26 to 31 here, so it is freed only for those levels.
    EXPECT_EQ(SpriteEspecie[kEspecieGrumbolt] == nullptr, c.Libera && c.Fase >= 26) << c.Fase;
    // RatonMarron is freed only when a world 1 level (5 or below) is the loaded one.
    EXPECT_EQ(SpriteEspecie[kEspecieRatonMarron] == nullptr, c.Libera && c.Fase <= 5) << c.Fase;
    // Freeing every world clears whatever this case left before the next case allocates again.
    for (int m = 1; m <= kNumMundos; ++m) LiberarMundo(m);
  }
  // Later tests expect level 1 as the loaded one.
  FaseCargada = 1;
}

// A game folder of our own whose pictures are all the same small PNG.
const std::vector<std::uint8_t> kPNG = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72,
    0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
    0xcf, 0xc0, 0xf0, 0x1f, 0x84, 0x41, 0x08, 0x0c, 0x01, 0x45, 0xcc, 0x07, 0xf9, 0xca, 0x27,
    0x19, 0xcf, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Level 33's files: one screen with its texts.
std::vector<std::uint8_t> Nivel33(const std::string& miembro) {
  const std::string lista = "f33_1.pan";
  // The level's list names a single screen file.
  if (miembro == "f33.fas") return {lista.begin(), lista.end()};
  // Every other member, the screen itself, is 474 zero bytes.
  return std::vector<std::uint8_t>(474, 0);
}

class GraficosMundo : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel test processes from sharing a folder.
    carpeta_ = fs::temp_directory_path() / ("tobolino_mundos_" + std::to_string(getpid()));
    fs::create_directories(carpeta_ / "gfcs");
    // Only worlds 1 and 6 get archives; the tests load no other world's pictures.
    ArchivoMundo(1);
    ArchivoMundo(6);
    Archivo("gfcs/juego.gfcs",
            {"tobolino.png", "tobolinoes_mini.png", "pausa.png", "numeros.png", "simbolos.png",
             "humo.png", "estrella.png", "llave.png", "ayuda.png", "plataformas.png", "objetos.png",
             "escudo.png", "plusmarcas.png", "panel_plusmarcas.png"});
    // The game builds its data paths by appending to this, hence the trailing slash.
    RutaEjecutable = carpeta_.string() + "/";
    // Messages are recorded instead of shown, and cleared so a test can expect none.
    MensajesSinVentana(true);
    BorrarMensajesMostrados();
    IniciarVideoGrabado();
  }
  void TearDown() override {
    for (int m = 1; m <= kNumMundos; ++m) LiberarMundo(m);
    LiberarGraficosJuego();
    fs::remove_all(carpeta_);
  }
  // The member names come from the world table itself: the background, the tiles and one member
  // per species of that world.
  void ArchivoMundo(int mundo) {
    const TFichaMundo& m = kMundos[mundo];
    std::vector<std::string_view> nombres = {m.Fondo, m.Piezas};
    for (const CodigoEspecie e : m.Especies) nombres.push_back(kEspecies[e].Miembro);
    std::string ruta(m.Archivo);
    // The table's path uses a backslash; replacing the first one is enough for a folder-and-file
    // path.
    ruta[ruta.find('\\')] = '/';
    Archivo(ruta, nombres);
  }
  void Archivo(const std::string& ruta, const std::vector<std::string_view>& nombres) {
    TMiembros miembros;
    // Every member is the same PNG; the sizes checked below come from how the game cuts it, not
    // from the picture.
    for (const std::string_view n : nombres) miembros[std::string(n)] = kPNG;
    std::string error;
    // ASSERT in a helper returns only from the helper; the test itself goes on.
    ASSERT_TRUE(EscribirArchivoZip((carpeta_ / ruta).string(), miembros, ClaveArchivos(), error))
        << error;
  }
  fs::path carpeta_;
};

// Frame sizes are checked only for animated sprites; texture 1, the first, supplies the zone size.
void EsperarForma(const TSprite* s, const char* nombre, bool animado, int anchoFrame, int altoFrame,
                  int texturas, int anchoZona, int altoZona) {
  ASSERT_NE(s, nullptr) << nombre;
  EXPECT_EQ(s->Nombre, nombre);
  EXPECT_EQ(s->Animado, animado) << nombre;
  if (animado) {
    EXPECT_EQ(s->AnchoFrame, anchoFrame) << nombre;
    EXPECT_EQ(s->AltoFrame, altoFrame) << nombre;
  }
  // ASSERT on the count before Texturas[1] is read.
  ASSERT_EQ(s->NumTexturas, texturas) << nombre;
  EXPECT_EQ(s->Texturas[1]->AnchoZona, anchoZona) << nombre;
  EXPECT_EQ(s->Texturas[1]->AltoZona, altoZona) << nombre;
  // A null Imagen shows the source picture was released after cutting.
  EXPECT_EQ(s->Imagen, nullptr) << nombre << ": the picture is freed once cut";
}

TEST_F(GraficosMundo, EachWorldLoadsItsBackgroundTilesAndSpecies) {
  CargarMundo(1);
  EsperarForma(SpriteFondo, "Fondo", false, 0, 0, 12, 256, 256);
  EXPECT_FALSE(SpriteFondo->Transparente);
  EsperarForma(SpritePiezas, "Piezas", true, 40, 40, 10, 40, 240);
  // The tenth and last texture of world 1's tiles is 256 high.
  EXPECT_EQ(SpritePiezas->Texturas[10]->Alto, 256);
  EsperarForma(SpriteEspecie[kEspecieRatonMarron], "RatonMarron", true, 45, 28, 1, 180, 56);
  EsperarForma(SpriteEspecie[kEspecieAvispaAmarilla], "AvispaAmarilla", true, 45, 28, 1, 180, 56);
  EsperarForma(SpriteEspecie[kEspecieAvispaRoja], "AvispaRoja", true, 45, 28, 1, 180, 56);
  // Tortuga is not among world 1's species, so it stays unloaded.
  EXPECT_EQ(SpriteEspecie[kEspecieTortuga], nullptr);
  // Any message shown would mean a missing or unreadable member.
  EXPECT_TRUE(MensajesMostrados().empty());
  LiberarMundo(1);
  EXPECT_EQ(SpriteFondo, nullptr);
  EXPECT_EQ(SpritePiezas, nullptr);
  EXPECT_EQ(SpriteEspecie[kEspecieAvispaRoja], nullptr);

  // World 6 cuts its tiles into 8 textures, against 10 in world 1.
  CargarMundo(6);
  EsperarForma(SpritePiezas, "Piezas", true, 40, 40, 8, 40, 240);
  EsperarForma(SpriteEspecie[kEspecieFantasma], "Fantasma", true, 67, 60, 2, 67, 120);
  EsperarForma(SpriteEspecie[kEspecieGrumbolt], "Grumbolt", true, 122, 144, 20, 122, 144);
  EsperarForma(SpriteEspecie[kEspecieCoco], "Coco", false, 0, 0, 1, 40, 40);
  EsperarForma(SpriteEspecie[kEspecieRana], "Rana", true, 45, 28, 1, 180, 56);
}

TEST_F(GraficosMundo, LevelThirtyThreeLoadsWorldOneAndLeavesItLoaded) {
  const TLectorNiveles lector = SustituirLectorNiveles(Nivel33);
  // The hooks become no-ops so loading the level starts nothing beyond the loading itself.
  const TEnganchesFase enganches =
      SustituirEnganchesFase({[] {}, [] {}, [] {}, [](int) {}, [] {}, [] {}});
  // Level 33 is built from Nivel33's members, loading world 1's pictures.
  CargarFase(33, true, false);
  SustituirLectorNiveles(lector);
  SustituirEnganchesFase(enganches);
  ASSERT_NE(SpriteEspecie[kEspecieRatonMarron], nullptr);
  LiberarMundoCargado();
  EXPECT_NE(SpriteFondo, nullptr) << "the intro frees world 1 itself";
  EXPECT_NE(SpriteEspecie[kEspecieRatonMarron], nullptr);
}

TEST_F(GraficosMundo, PlayPicturesLoadInTheirShapesAndFreeTogether) {
  CargarGraficosJuego();
  EsperarForma(SpriteHeroina(), "Tobolino", true, 67, 60, 2, 256, 240);
  EXPECT_EQ(SpriteHeroina()->Texturas[2]->AnchoZona, 134);
  EsperarForma(SpriteTobolinoesMini, "TobolinoesMini", true, 51, 48, 2, 204, 240);
  EsperarForma(SpritePausa, "Pausa", false, 0, 0, 4, 256, 256);
  // The fourth texture of the pause picture starts 256 pixels across and down.
  EXPECT_EQ(SpritePausa->Texturas[4]->DesplX, 256);
  EXPECT_EQ(SpritePausa->Texturas[4]->DesplY, 256);
  EsperarForma(SpriteNumeros, "Numeros", true, 32, 43, 2, 256, 43);
  EsperarForma(SpriteSimbolos, "Simbolos", true, 81, 69, 1, 81, 207);
  EsperarForma(SpriteHumo, "Humo", true, 67, 60, 1, 67, 240);
  EsperarForma(SpriteEstrella, "Estrella", false, 0, 0, 1, 20, 16);
  EsperarForma(SpriteLlave, "Llave", true, 40, 40, 4, 40, 240);
  EsperarForma(SpriteAyuda, "Ayuda", true, 92, 70, 1, 92, 140);
  // The help sprite loads hidden.
  EXPECT_FALSE(SpriteAyuda->Visible);
  EsperarForma(SpritePlataformas, "Plataformas", true, 80, 40, 1, 80, 80);
  EsperarForma(SpriteObjetos, "Objetos", true, 40, 40, 14, 40, 240);
  EsperarForma(SpriteEscudo, "Escudo", false, 0, 0, 1, 70, 68);
  EsperarForma(LetrasPlusmarca, "Plusmarcas", true, 24, 24, 1, 432, 24);
  EsperarForma(PanelPlusmarca, "PanelPlusmarcas", false, 0, 0, 1, 236, 62);
  // After one call every play picture's pointer must be null.
  LiberarGraficosJuego();
  for (const TSprite* s :
       {SpriteHeroina(), SpriteTobolinoesMini, SpritePausa, SpriteNumeros, SpriteSimbolos,
        SpriteHumo, SpriteEstrella, SpriteLlave, SpriteAyuda, SpritePlataformas, SpriteObjetos,
        SpriteEscudo, LetrasPlusmarca, PanelPlusmarca})
    EXPECT_EQ(s, nullptr);
}

TEST_F(GraficosMundo, WithoutSoundNoEffectOrMusicIsLoaded) {
  // The folder has no sound archive: with sound off it is never opened.
  TControlSonido* antes = Sonido;
  TControlSonido apagado;
  apagado.Activo = false;
  // Both a missing sound control and one switched off must skip loading.
  for (TControlSonido* s : {static_cast<TControlSonido*>(nullptr), &apagado}) {
    Sonido = s;
    FaseActual = 3;
    CargarSonidosFase();
    CargarMusicaMundo();
  }
  // Sonido is shared by the other tests, so the earlier control goes back.
  Sonido = antes;
  // Slot 1 staying null shows neither an effect nor a music was loaded into the control that was
  // off.
  EXPECT_EQ(apagado.Efectos[1], nullptr);
  EXPECT_EQ(apagado.Musicas[1], nullptr);
}
}  // namespace
