// The game as a player meets it, headless on the build's data: every level chosen on the world
// map and played with its world's pictures and music; the boss of level 30 beaten by three
// coconuts and the ending played to the title; and the whole game from a progress file to the
// exit, level 30 walked on the level checker's way. Screenshots of the fight and the ending stay
// in build/tests/juego_entero/.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "actors/grumbolt.h"
#include "actors/heroe.h"
#include "app/guion.h"
#include "app/pantallas.h"
#include "app/simulacion.h"
#include "catalogo/codigos.h"
#include "catalogo/destinos.h"
#include "engine/grabadora.h"
#include "engine/plataforma.h"
#include "engine/sonido.h"
#include "engine/video.h"
#include "nivel/configuracion.h"
#include "nivel/mundos.h"
#include "nivel/nodosmapa.h"
#include "nivel/rejilla.h"
#include "play/fase.h"
#include "play/sesion.h"
#include "screens/amigos.h"
#include "screens/mapa.h"
#include "tests/datos_escenas.h"
#include "tests/escenario.h"
#include "tools/comprobador/busqueda.h"
#include "tools/comprobador/foto.h"
#include "tools/comprobador/partida.h"
#include "tools/comprobador/reglas.h"
#include "tools/remojo/piloto_jefe.h"

namespace {
// The last level a player can choose on the map.
constexpr int kUltimoNivel = 30;

// Holds the inputs for one frame, then lets go for one (a key held on counts once).
void Tocar(const std::vector<std::string>& teclas) {
  Pulsar(teclas);
  FrameSimulado();
  Pulsar({});
  FrameSimulado();
}

// Presses `teclas` until the curtain starts to close (a screen may not take keys at once).
bool PulsarHastaCerrar(const std::vector<std::string>& teclas) {
  for (int i = 0; i < 50 && !Cerrando; ++i) Tocar(teclas);
  return Cerrando;
}

// Puts her on the level's door holding the key, as if she had walked there; false when the level
// has no door.
bool ALaPuerta() {
  for (int p = 1; p <= NumPantallas; ++p)
    for (int c = 1; c <= 16; ++c)
      for (int r = 1; r <= 12; ++r) {
        if (Rejilla[p].CapaObjetos[c][r] != kObjetoPuerta) continue;
        Heroe->TieneLlave = true;
        Heroe->Llaves = 1;
        Heroe->X = (p - 1) * 640 + (c - 1) * 40 + 20 - 32;
        Heroe->Y = (r - 1) * 40 + 20 - 32;
        PantallaHeroina = p;
        CentrarCamara();
        return true;
      }
  return false;
}

std::string Mensajes() {
  std::string t;
  for (const std::string& m : MensajesMostrados()) t += m + "\n";
  return t;
}

void Foto(const std::string& nombre) {
  const std::filesystem::path carpeta =
      std::filesystem::path(TOBOLINO_DIR_JUEGO).parent_path() / "tests" / "juego_entero";
  std::filesystem::create_directories(carpeta);
  GuardarPNG(Grabadora()->Pintar(), (carpeta / (nombre + ".png")).string());
}

// Walks the way the level checker's search finds from here to the boss's screen, through the
// real frame loop; the search's own frames are undone first.
void HastaElJefe() {
  TCapasBase base;
  base.Tomar();
  TFoto inicio;
  inicio.Tomar(base);
  TOpcionesBusqueda opciones;
  opciones.Enemigos = true;
  opciones.XMeta = MetaDelJefe();
  const TPrueba prueba = BuscarPrueba(opciones);
  ASSERT_TRUE(prueba.Hallada) << prueba.Motivo;
  inicio.Poner(base);
  for (const TTramo& t : prueba.Tramos) {
    std::istringstream nombres(NombresAccion(t.Accion));
    std::vector<std::string> teclas;
    for (std::string n; nombres >> n;) teclas.push_back(n);
    Pulsar(teclas);
    for (int f = 0; f < t.Frames; ++f) {
      FrameSimulado();
      ASSERT_NE(Heroe->Estado, HeroeMuriendo) << "on the way, frame " << f;
    }
  }
  Pulsar({});
  ASSERT_TRUE(FramesHasta([] { return Heroe->Estado == HeroeEnSuelo; }, 100));
  ASSERT_EQ(PantallaHeroina, NumPantallas) << Heroe->X;
}

// The fight on the boss's screen, played by the pilot until the curtain closes toward the ending;
// she must never die. Screenshots of his first throw, each hit and his fall.
void Luchar() {
  TGrumbolt* jefe = JefeActual();
  ASSERT_NE(jefe, nullptr);
  TGrumbolt& j = *jefe;
  TPilotoJefe piloto;
  int frames = 0, golpes = 0, vida = j.Vida, caida = 0;
  bool lanzado = false;
  while (!(Cerrando && Destino == kDestinoFinal) && frames < 15000) {
    Pulsar(piloto.Teclas(j));
    FrameSimulado();
    ++frames;
    ASSERT_NE(Heroe->Estado, HeroeMuriendo) << "frame " << frames << ": " << LineaEstado();
    if (!lanzado && j.Proyectiles[1].Activo && j.Proyectiles[1].Y < 250) {
      lanzado = true;
      Foto("2_lanzamiento");
    }
    if (j.Vida != vida) {
      vida = j.Vida;
      ++golpes;
      Foto(std::to_string(2 + golpes) + "_golpe_" + std::to_string(golpes));
    }
    if (j.EstadoJefe == JefeDerrotado && ++caida == 12) Foto("6_derrota");
  }
  Pulsar({});
  std::printf("fight won in %d frames (%.1f s of play)\n", frames, frames / 50.0);
  EXPECT_EQ(golpes, 3);
  EXPECT_EQ(j.EstadoJefe, JefeDerrotado);
  ASSERT_TRUE(Cerrando) << "no ending after " << frames << " frames";
  EXPECT_EQ(Destino, kDestinoFinal);
}

// Both parts of the ending, through to the title: part one on the castle's scenery, part two on
// the island's; a key after part two's five seconds returns to the title.
void Final() {
  ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaFinal1); }, 100));
  EXPECT_EQ(FaseCargada, 32);
  struct Momento {
    std::uint32_t ms;
    const char* foto;
  };
  for (const Momento& m : {Momento{1000, "7_final1_saltos"}, Momento{3000, "8_final1_cartel"},
                           Momento{8000, "9_final1_camino"}}) {
    ASSERT_TRUE(FramesHasta([&m] { return RelojEscena() >= m.ms; }, 500));
    Foto(m.foto);
  }
  ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaFinal2); }, 200));
  EXPECT_EQ(FaseCargada, 33);
  for (const Momento& m : {Momento{2000, "10_final2_camino"}, Momento{6000, "11_final2_cartel"}}) {
    ASSERT_TRUE(FramesHasta([&m] { return RelojEscena() >= m.ms; }, 500));
    Foto(m.foto);
  }
  ASSERT_TRUE(PulsarHastaCerrar({"space"}));
  EXPECT_EQ(Destino, kDestinoTituloDesdeFinal);
  ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaTitulo); }));
  Foto("12_titulo");
}

class JuegoEntero : public ::testing::Test {
 protected:
  void SetUp() override { BorrarMensajesMostrados(); }
  void TearDown() override {
    Pulsar({});
    FinalizarSimulacion();
  }
  static void Empezar() { IniciarSimulacion(CarpetaJuegoPruebas()); }
  // From the logo to the title, where a player can type.
  static void HastaElTitulo() {
    ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaTitulo); }, 400)) << LineaEstado();
  }
};
}  // namespace

// From a new game: on the map Return plays the level she stands on (level 1 through its intro,
// which Space skips); each level loads its world's pictures and music and plays a few frames, then
// she is put at its door with the key: the door sequence counts the level as won and the map
// walks her on to the next node. The boss level has no door: Escape leaves it.
TEST_F(JuegoEntero, EveryLevelChosenOnTheMapPlaysWithItsWorldAndItsDoorLeadsOn) {
  Empezar();
  HastaElTitulo();
  ASSERT_TRUE(PulsarHastaCerrar({"return"}));
  ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaMapa); }));
  for (int fase = 1; fase <= kUltimoNivel; ++fase) {
    SCOPED_TRACE("level " + std::to_string(fase));
    ASSERT_TRUE(FramesHasta([] { return !Caminando; }, 600));
    ASSERT_EQ(FaseActual, fase);
    ASSERT_TRUE(PulsarHastaCerrar({"return"}));
    if (fase == 1) {
      ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaIntro); }));
      ASSERT_TRUE(PulsarHastaCerrar({"space"}));
    }
    ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaJuego); })) << LineaEstado();
    EXPECT_EQ(FaseCargada, fase);
    EXPECT_NE(SpriteFondo, nullptr);
    EXPECT_NE(SpritePiezas, nullptr);
    for (const CodigoEspecie e : EspeciesMundo(MundoDeFase(fase)))
      EXPECT_NE(SpriteEspecie[e], nullptr) << "species " << e;
    EXPECT_EQ(RegistroSonido().Musicas[1], MusicaDeFase(fase));
    Pulsar({"right"});
    FramesSimulados(10);
    Pulsar({});
    EXPECT_NE(Heroe->Estado, HeroeMuriendo);
    if (ALaPuerta()) {
      ASSERT_TRUE(FramesHasta([] { return Heroe->Estado == HeroeEnPuerta; }, 5));
      ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaMapa); }, 600)) << LineaEstado();
      EXPECT_EQ(FasesSuperadas, fase);
    } else {
      ASSERT_TRUE(PulsarHastaCerrar({"escape"}));
      ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaMapa); }));
      EXPECT_EQ(fase, 30) << "only the boss level has no door";
    }
    ASSERT_FALSE(Salir);
    ASSERT_EQ(Mensajes(), "");
  }
}

// Level 30 started again on the boss's screen, as after a death there: the pilot drops three
// coconuts on him, he falls, and the ending plays through to the title with no message.
TEST_F(JuegoEntero, Level30sBossFallsToThreeCoconutsAndTheEndingPlaysToTheTitle) {
  Empezar();
  PedirFase(30);
  ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaJuego); }));
  PantallaHeroina = NumPantallas;
  PedirTransicion(kDestinoReintentar);
  ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaJuego); }));
  ASSERT_EQ(PantallaHeroina, NumPantallas);
  ASSERT_TRUE(FramesHasta([] { return JefeActual() && JefeActual()->LuchaIniciada; }, 5));
  EXPECT_EQ(RegistroSonido().Musicas[1], "msc\\luchagrumbolt.dat");
  Foto("1_pantalla_del_jefe");
  Luchar();
  Final();
  EXPECT_EQ(Mensajes(), "");
}

// A player who has won levels 1 to 29 (the progress file says so): the map stands on level 30,
// Return plays it, she walks the checker's way to the boss's screen, beats him (which saves level
// 30 as won), watches the ending and leaves from the title: no message, and the program would end
// with status 0.
TEST_F(JuegoEntero, FromTheProgressFileThroughLevel30AndTheEndingToTheExit) {
  const std::int32_t progreso = static_cast<std::int32_t>(29u ^ NumeroEquipo());
  std::ofstream(CarpetaAjustesSimulacion() + "config.dat", std::ios::binary)
      << std::to_string(progreso) << "\r\n";
  Empezar();
  ASSERT_EQ(FasesSuperadas, 29);
  HastaElTitulo();
  ASSERT_TRUE(PulsarHastaCerrar({"return"}));
  ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaMapa); }));
  ASSERT_EQ(FaseActual, 30);
  ASSERT_TRUE(PulsarHastaCerrar({"return"}));
  ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaJuego); }));
  ASSERT_EQ(FaseCargada, 30);
  HastaElJefe();
  Luchar();
  Final();
  ASSERT_TRUE(PulsarHastaCerrar({"escape"}));
  ASSERT_TRUE(FramesHasta([] { return Salir; }));
  EXPECT_FALSE(SalirConError);
  EXPECT_EQ(Mensajes(), "");
  // His fall won level 30: the progress file says so before the ending starts.
  EXPECT_EQ(FasesSuperadas, 30);
  for (int fase = 1; fase <= kNumNodos; ++fase) EXPECT_TRUE(NodosMapa[fase].Superado) << fase;
  std::ifstream guardado(CarpetaAjustesSimulacion() + "config.dat", std::ios::binary);
  std::string linea;
  std::getline(guardado, linea);
  EXPECT_EQ(linea, std::to_string(static_cast<std::int32_t>(30u ^ NumeroEquipo())) + "\r");
}
