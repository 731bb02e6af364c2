// Levels played through the real frame functions with the real pictures: walking, a jump over a
// gap, a spring, a strawberry and the key, a fall off the level and the replay on the same screen
// with the taken items still gone, then the door.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "actors/enemigos.h"
#include "actors/heroe.h"
#include "actors/plataformas.h"
#include "app/guion.h"
#include "app/pantallas.h"
#include "app/programa.h"
#include "app/simulacion.h"
#include "catalogo/codigos.h"
#include "catalogo/destinos.h"
#include "engine/grabadora.h"
#include "engine/plataforma.h"
#include "engine/sprite.h"
#include "nivel/configuracion.h"
#include "nivel/mundos.h"
#include "nivel/rejilla.h"
#include "play/dibujo.h"
#include "play/fase.h"
#include "play/sesion.h"
#include "tests/escenario.h"
#include "tools/comprobador/foto.h"
#include "tools/forja/fuente_niveles.h"

namespace {
std::map<std::string, std::vector<std::uint8_t>> miembros;

std::vector<std::uint8_t> LeerMiembro(const std::string& nombre) {
  const auto it = miembros.find(nombre);
  return it == miembros.end() ? std::vector<std::uint8_t>{} : it->second;
}

void Sostener(const std::vector<std::string>& teclas) {
  TEntradaFrame e;
  e.Teclas = teclas;
  AplicarEntrada(e);
}

// Plays a level source of tests/datos as level 2; screenshots go to build/tests/<carpeta>/.
class PartidaDeNivel : public ::testing::Test {
 protected:
  void Empezar(const std::string& fuente, const std::string& carpeta) {
    std::ifstream f(std::string(TOBOLINO_DIR_FUENTES) + "/tests/datos/" + fuente);
    std::stringstream texto;
    texto << f.rdbuf();
    TNivelCompilado nivel;
    std::string error;
    ASSERT_TRUE(CompilarNivel(texto.str(), fuente, nivel, error)) << error;
    miembros.clear();
    for (const auto& [nombre, bytes] : nivel.Miembros) miembros[nombre] = bytes;
    lector_ = SustituirLectorNiveles(LeerMiembro);
    carpeta_ = std::filesystem::path(TOBOLINO_DIR_JUEGO).parent_path() / "tests" / carpeta;
    std::filesystem::create_directories(carpeta_);
    IniciarSimulacion(CarpetaJuegoPruebas());
    FaseActual = 2;
    Destino = kDestinoFase;  // as the map's Return asks
    CerrarTelon(true);
    Frames(40);
    ASSERT_EQ(PantallaActual, kPantallaJuego);
  }
  void TearDown() override {
    Sostener({});
    FinalizarSimulacion();
    SustituirLectorNiveles(lector_);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) FrameSimulado();
  }
  // Runs frames holding `teclas` until `hecho` (at most `limite` frames); false on time out.
  template <typename F>
  bool Hasta(const std::vector<std::string>& teclas, F hecho, int limite = 600) {
    for (int i = 0; i < limite; ++i) {
      if (hecho()) return true;
      Sostener(teclas);
      FrameSimulado();
    }
    return hecho();
  }
  void Foto(const std::string& nombre) {
    GuardarPNG(Grabadora()->Pintar(), (carpeta_ / (nombre + ".png")).string());
  }
  TLectorNiveles lector_ = nullptr;
  std::filesystem::path carpeta_;
};

class Partida : public PartidaDeNivel {
 protected:
  void SetUp() override { Empezar("nivel_partida.txt", "partida"); }
};

class Bestiario : public PartidaDeNivel {
 protected:
  void SetUp() override { Empezar("nivel_bestiario.txt", "bestiario"); }
  // The kinds that world 1 does not load, from their own worlds' archives, onto screen `p`.
  static void SoltarOtrasBestias(int p) {
    CargarEspecieDe("gfcs\\fresinata.gfcs", kEspecieRana);
    CargarEspecieDe("gfcs\\fresinata.gfcs", kEspeciePeluso);
    CargarEspecieDe("gfcs\\grumbolt.gfcs", kEspecieFantasma);
    Rejilla[p].CapaObjetos[4][6] = 20;
    Rejilla[p].CapaObjetos[9][6] = 22;
    Rejilla[p].CapaObjetos[13][3] = 33;
    CrearEnemigos(p);
  }
  void TearDown() override {
    PartidaDeNivel::TearDown();
    for (TSprite** s : {&SpriteEspecie[kEspecieRana], &SpriteEspecie[kEspeciePeluso],
                        &SpriteEspecie[kEspecieFantasma]})
      Liberar(*s);
  }
};
}  // namespace

TEST_F(Partida, WalkJumpSpringPickupsFallReplayAndDoor) {
  const auto enSuelo = [] { return Heroe->Estado == HeroeEnSuelo; };
  ASSERT_TRUE(Hasta({}, [] { return !Abriendo; }));
  Foto("1_inicio");
  // Walk to the gap and jump over it.
  ASSERT_TRUE(Hasta({"right"}, [] { return Heroe->X >= 140; }));
  Sostener({"right", "space"});
  FrameSimulado();
  ASSERT_EQ(Heroe->Estado, HeroeSubiendo);
  Frames(8);
  Foto("2_salto");
  ASSERT_TRUE(Hasta({"right"}, enSuelo));
  EXPECT_GE(Heroe->X + 50, 280) << "landed beyond the gap";
  // The spring throws her up onto the ledge.
  ASSERT_TRUE(Hasta({"right"}, [] { return Heroe->MuellePulsado; }));
  Frames(6);
  Foto("3_muelle");
  ASSERT_TRUE(Hasta({"right"}, [] { return Heroe->Estado == HeroeConLlave; }));
  EXPECT_EQ(Heroe->FresasNivel, 1) << Heroe->Fresas;
  EXPECT_EQ(Heroe->Llaves, 1);
  Frames(10);
  Foto("4_llave");
  ASSERT_TRUE(Hasta({}, enSuelo));
  EXPECT_EQ(Heroe->Y + 60, 290) << "standing on the ledge";
  // On to screen 2 and into its pit.
  ASSERT_TRUE(Hasta(
      {"right"}, [] { return Heroe->Estado == HeroeMuriendo; }, 900));
  EXPECT_EQ(PantallaHeroina, 2);
  Frames(12);
  Foto("5_caida");
  const int vidas = Heroe->Vidas;
  ASSERT_TRUE(Hasta({},
                    [] {
                      return PantallaActual == kPantallaJuego && !Cerrando && !Abriendo &&
                             Heroe->Estado == HeroeEnSuelo;
                    }))
      << PantallaActual << " " << Cerrando << Abriendo << " " << Heroe->Estado << " " << Destino
      << " " << Heroe->Y;
  EXPECT_EQ(Heroe->Vidas, vidas);
  EXPECT_EQ(PantallaHeroina, 2);
  EXPECT_EQ(Heroe->X, 640 + 40 - 20) << "back on screen 2's marker";
  EXPECT_EQ(Rejilla[1].CapaObjetos[12][7], 0) << "the strawberry stays taken";
  EXPECT_EQ(Rejilla[1].CapaObjetos[13][7], 0) << "the key stays taken";
  EXPECT_TRUE(Heroe->TieneLlave);
  Foto("6_de_nuevo");
  {
    // The closed door is drawn whole: without the door's code, the three cells above and to the
    // left of its cell (column 12, row 10 of screen 2) lose their part of the picture.
    const auto rejilla = [] {
      Grabadora()->Borrar();
      DibujarRejilla();
      Grabadora()->Presentar();
      return Grabadora()->Pintar();
    };
    const int camara = Camara;
    Camara = -640;
    const TImagenRGBA conPuerta = rejilla();
    Rejilla[2].CapaObjetos[12][10] = kObjetoVacio;
    const TImagenRGBA sinPuerta = rejilla();
    Rejilla[2].CapaObjetos[12][10] = kObjetoPuerta;
    Camara = camara;
    for (const auto& [c, r] : {std::pair{11, 9}, {12, 9}, {11, 10}, {12, 10}}) {
      int distintos = 0;
      for (int y = (r - 1) * 40; y < r * 40; ++y)
        for (int x = (c - 1) * 40; x < c * 40; ++x)
          for (int k = 0; k < 3; ++k) {
            const std::size_t i = (static_cast<std::size_t>(y) * 640 + x) * 4 + k;
            if (conPuerta.Pixeles[i] != sinPuerta.Pixeles[i]) {
              ++distintos;
              break;
            }
          }
      EXPECT_GT(distintos, 400) << "the closed door hardly shows at column " << c << ", row " << r;
    }
  }
  // Over the pit this time, then to the door.
  ASSERT_TRUE(Hasta({"right"}, [] { return Heroe->X >= 705; }));
  Sostener({"right", "space"});
  FrameSimulado();
  ASSERT_TRUE(Hasta({"right"}, [] { return Heroe->Estado == HeroeEnPuerta; }));
  Sostener({});
  Frames(60);
  Foto("7_puerta");
  Frames(100);
  Foto("8_amigo");
  ASSERT_TRUE(Hasta(
      {}, [] { return Cerrando; }, 400));
  EXPECT_EQ(Destino, kDestinoMapaDesdeFase);
  EXPECT_EQ(FasesSuperadas, 2);
}

// Every kind of creature, a platform of every letter, the bubble and the hourglass on world 1's
// pictures; the screenshots are there to be looked at.
TEST_F(Bestiario, EveryCreaturePlatformBubbleAndHourglassMoveAndShow) {
  SoltarOtrasBestias(4);
  ASSERT_EQ(NumEnemigos, 7);
  ASSERT_EQ(NumPlataformas, 8);
  for (int i = 1; i <= NumEnemigos; ++i) ASSERT_NE(ListaEnemigos[i]->Sprite, nullptr) << i;

  ASSERT_TRUE(Hasta({}, [] { return !Abriendo; }));
  Frames(25);
  Foto("1_mundo1");
  ASSERT_TRUE(Hasta({"right"}, [] { return Heroe->Escudo; }));
  Frames(10);
  Foto("2_burbuja");
  ASSERT_TRUE(Hasta({"right"}, [] { return Heroe->Congelacion; }));
  Foto("3_reloj");
  const auto posiciones = [] {
    std::vector<std::pair<int, int>> p;
    for (int i = 1; i <= NumEnemigos; ++i) p.emplace_back(ListaEnemigos[i]->X, ListaEnemigos[i]->Y);
    return p;
  };
  const auto antes = posiciones();
  Frames(20);
  EXPECT_EQ(posiciones(), antes) << "frozen";
  ASSERT_TRUE(Hasta({"right"}, [] { return Heroe->X >= 640 + 300; }));
  Foto("4_horizontales");
  ASSERT_TRUE(Hasta({"right"}, [] { return Heroe->X >= 2 * 640 + 300; }));
  Foto("5_verticales");
  ASSERT_TRUE(Hasta({"right"}, [] { return Heroe->X >= 3 * 640 + 240; }));
  Sostener({});
  ASSERT_TRUE(Hasta(
      {}, [] { return !Heroe->Congelacion; }, 700));
  Frames(30);
  Foto("6_rana_peluso_fantasma");
  EXPECT_EQ(Heroe->Estado, HeroeEnSuelo) << "nothing reached her";
  for (const TSprite* s : {SpriteEspecie[kEspecieRana], SpriteEspecie[kEspeciePeluso],
                           SpriteEspecie[kEspecieFantasma]})
    EXPECT_TRUE(DibujadoEnUltimoFrame(s));
}

// The checker's snapshot: put back after some frames of play, the same inputs give the same
// frames again (her, the creatures of every kind, the platforms, the taken objects, the picture).
TEST_F(Bestiario, ASnapshotPutBackPlaysTheSameFramesAgain) {
  SoltarOtrasBestias(2);
  for (int p = 1; p <= NumPantallas; ++p)  // no freeze: the creatures must move
    for (auto& columna : Rejilla[p].CapaObjetos)
      for (std::uint8_t& o : columna)
        if (o == kObjetoReloj) o = kObjetoVacio;
  ASSERT_TRUE(Hasta({}, [] { return !Abriendo; }));
  Frames(30);
  TCapasBase base;
  base.Tomar();
  ASSERT_TRUE(Hasta({"right"}, [] { return Heroe->X >= 500; }));
  TFoto foto;
  foto.Tomar(base);
  const auto jugar = [] {
    std::vector<std::string> lineas;
    for (int i = 0; i < 240; ++i) {
      Sostener(i % 50 < 5 ? std::vector<std::string>{"space", "right"}
                          : std::vector<std::string>{"right"});
      AvanzarReloj(20);
      PasoFrame();
      EXPECT_NE(Heroe->Estado, HeroeMuriendo) << "a death reloads the level: no way back";
      std::string l = LineaEstado() + " recogidos=" + std::to_string(NumRecogidos);
      for (int k = 1; k <= NumEnemigos; ++k) {
        const TEnemigo& e = *ListaEnemigos[k];
        l += " " + std::to_string(e.X) + "," + std::to_string(e.Y) + "," +
             std::to_string(e.Fotograma);
      }
      for (int k = 1; k <= NumPlataformas; ++k)
        l += " p" + std::to_string(Plataformas[k]->XEntera) + "," +
             std::to_string(Plataformas[k]->YEntera);
      lineas.push_back(l);
    }
    return std::pair(lineas, Grabadora()->Pintar().Pixeles);
  };
  const auto primera = jugar();
  ASSERT_GT(Heroe->X, 640 + 200) << "she got on";
  foto.Poner(base);
  const auto segunda = jugar();
  EXPECT_EQ(segunda.first, primera.first);
  EXPECT_TRUE(segunda.second == primera.second) << "the last picture differs";
}
