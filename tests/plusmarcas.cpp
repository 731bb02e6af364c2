// The player's records: the file's text and its damage, and levels won in small text levels.
#include "nivel/plusmarcas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "actors/heroe.h"
#include "app/guion.h"
#include "app/simulacion.h"
#include "catalogo/destinos.h"
#include "engine/ficheros.h"
#include "engine/grabadora.h"
#include "engine/sprite.h"
#include "engine/video.h"
#include "escenario.h"
#include "nivel/ajustes_imagen.h"
#include "nivel/configuracion.h"
#include "nivel/mundos.h"
#include "nivel/rejilla.h"
#include "nivel/rotulos.h"
#include "nivel/telon.h"
#include "play/sesion.h"

namespace {
using escenario::Pantalla;

TPlusmarcas Ejemplo() {
  TPlusmarcas p;
  p.Fases[1] = {61230, 7, 12, true};
  p.Fases[30] = {1, 0, 30, false};
  p.TiempoJuego = 3600000;
  p.TiempoEnCurso = 40;
  p.FasesEnCurso = 5;
  return p;
}

std::string RutaPlusmarcas() {
  return CarpetaAjustesSimulacion() + kFicheroPlusmarcas;
}

// A level of one screen: two strawberries, the key and the door on her way right, one strawberry
// left behind her.
struct TNivelConPuerta {
  TNivelConPuerta() : e({Pantalla("f.R.ff.k....D...")}) {
    SpriteTobolinoesMini = new TSprite("TobolinoesMini", true, 204, 240, 51, 48);
    EmpezarVisitaCronometrada(FaseCargada);
  }
  ~TNivelConPuerta() { Liberar(SpriteTobolinoesMini); }
  // Walks right to the door, holding the pause for `pausa` frames on the way; the frames until the
  // curtain closes toward the map.
  int Ganar(int pausa = 0) {
    Pulsar({"right"});
    e.Frames(20);
    if (pausa > 0) {
      Pulsar({"p"});
      e.Frame();
      Pulsar({});
      e.Frames(pausa);
      Pulsar({"p"});
      e.Frame();
      Pulsar({"right"});
    }
    int frames = 0;
    while (!(Cerrando && Destino == kDestinoMapaDesdeFase) && frames < 2000) e.Frame(), ++frames;
    return frames;
  }
  TEscenario e;
};
}  // namespace

TEST(Plusmarcas, TheFileReadsBackAndAnyDamageGivesNothing) {
  const TPlusmarcas p = Ejemplo();
  const std::string texto = TextoPlusmarcas(p);
  const auto leido = LeerTextoPlusmarcas(texto);
  ASSERT_TRUE(leido);
  EXPECT_EQ(TextoPlusmarcas(*leido), texto);
  EXPECT_EQ(leido->Fases[1].Tiempo, 61230u);
  EXPECT_TRUE(leido->Fases[1].SinMuertes);
  EXPECT_FALSE(leido->Fases[2].Ganada());
  EXPECT_EQ(leido->FasesEnCurso, 5u);

  std::string volteado = texto;
  volteado[texto.find("61230")] = '7';
  const std::string danados[] = {
      "",
      texto.substr(0, texto.size() / 2),
      texto.substr(0, texto.size() - 3),
      volteado,
      "plusmarcas 1\njuego 0 0 0\n",
      "\x89PNG\r\n\x1a\n" + texto,
      std::string(5000, '\0'),
  };
  for (const std::string& d : danados) EXPECT_FALSE(LeerTextoPlusmarcas(d)) << d;
}

TEST(Plusmarcas, AWinImprovesEachFigureOnItsOwn) {
  struct TCaso {
    TPlusmarcaFase Antes;
    std::uint32_t Tiempo;
    int Fresas, Total;
    bool SinMuertes;
    TPlusmarcaFase Despues;
    bool Mejor;
  };
  const TCaso casos[] = {
      {{}, 5000, 3, 10, false, {5000, 3, 10, false}, true},
      {{5000, 3, 10, false}, 6000, 2, 10, false, {5000, 3, 10, false}, false},  // worse: kept
      {{5000, 3, 10, false}, 6000, 9, 10, true, {5000, 9, 10, true}, true},     // only fruit, clean
      {{5000, 3, 10, true}, 4000, 0, 10, false, {4000, 3, 10, true}, true},     // only the time
      {{5000, 8, 10, false}, 9000, 2, 12, false, {5000, 2, 12, false}, false},  // the level changed
  };
  for (const TCaso& c : casos) {
    TPlusmarcaFase m = c.Antes;
    EXPECT_EQ(MejorarPlusmarca(m, c.Tiempo, c.Fresas, c.Total, c.SinMuertes), c.Mejor);
    EXPECT_EQ(m.Tiempo, c.Despues.Tiempo);
    EXPECT_EQ(m.Fresas, c.Despues.Fresas);
    EXPECT_EQ(m.TotalFresas, c.Despues.TotalFresas);
    EXPECT_EQ(m.SinMuertes, c.Despues.SinMuertes);
  }
}

TEST(Plusmarcas, AWonLevelWritesItsRecordAndASlowerRunKeepsIt) {
  std::string fichero;
  std::uint32_t tiempo = 0;
  int fase = 0;
  {
    TNivelConPuerta n;
    n.Ganar();
    fase = FaseCargada;
    const TPlusmarcaFase& m = Plusmarcas.Fases[fase];
    ASSERT_TRUE(m.Ganada());
    tiempo = m.Tiempo;
    EXPECT_GT(tiempo, 20u * kMsPorFrame);
    EXPECT_EQ(m.Fresas, 2);
    EXPECT_EQ(m.TotalFresas, 3) << "the one left behind counts in the total";
    EXPECT_TRUE(m.SinMuertes);
    fichero = LeerFicheroEntero(RutaPlusmarcas()).value_or("");
    const auto enDisco = LeerTextoPlusmarcas(fichero);
    ASSERT_TRUE(enDisco);
    EXPECT_EQ(enDisco->Fases[fase].Tiempo, tiempo);
  }
  // Next time, the same way with 100 frames of pause, then a slower one: the record stays.
  TNivelConPuerta n;
  ASSERT_TRUE(EscribirFicheroAtomico(RutaPlusmarcas(), fichero));
  LeerPlusmarcas();
  n.Ganar(100);
  EXPECT_EQ(Plusmarcas.Fases[fase].Tiempo, tiempo) << "paused frames do not count";
  EmpezarVisitaCronometrada(fase);
  for (int i = 0; i < 500; ++i) ContarFrameVisita(0);
  EXPECT_FALSE(GanarVisita(3));
  EXPECT_EQ(Plusmarcas.Fases[fase].Tiempo, tiempo);
  EXPECT_EQ(
      LeerTextoPlusmarcas(LeerFicheroEntero(RutaPlusmarcas()).value_or(""))->Fases[fase].Tiempo,
      tiempo);
}

TEST(Plusmarcas, ADamagedFileGivesEmptyRecordsAndPlayGoesOn) {
  TNivelConPuerta n;
  {
    std::ofstream f(RutaPlusmarcas(), std::ios::binary);
    f << "plusmarcas 1\nfase 2 100 1 1 1\njuego 0 0 0\nsuma 0000dead\n";
  }
  LeerPlusmarcas();
  EXPECT_FALSE(Plusmarcas.Fases[2].Ganada());
  n.Ganar();
  EXPECT_TRUE(Cerrando);
  const auto enDisco = LeerTextoPlusmarcas(LeerFicheroEntero(RutaPlusmarcas()).value_or(""));
  ASSERT_TRUE(enDisco) << "the win wrote a whole file over the damaged one";
  EXPECT_TRUE(enDisco->Fases[FaseCargada].Ganada());
}

TEST(Plusmarcas, TheWholeGameCountsOnlyWhenEveryLevelWasWonInOneGo) {
  DesviarAjustes(CarpetaAjustesSimulacion());  // the wins write the file
  Plusmarcas = {};
  for (int fase = 1; fase <= kFasesPlusmarcas; ++fase) {
    EmpezarVisitaCronometrada(fase);
    for (int i = 0; i < 50; ++i) ContarFrameVisita(0);
    if (fase == 7) {  // a level left and played again later adds its time
      EmpezarVisitaCronometrada(fase);
      for (int i = 0; i < 50; ++i) ContarFrameVisita(0);
    }
    GanarVisita(0);
  }
  EXPECT_EQ(Plusmarcas.TiempoJuego, 31u * 1000);
  EXPECT_EQ(Plusmarcas.FasesEnCurso, 0u);
  // A game that skipped a level sets nothing.
  Plusmarcas = {};
  for (int fase = 1; fase <= kFasesPlusmarcas; ++fase) {
    if (fase == 12) continue;
    EmpezarVisitaCronometrada(fase);
    ContarFrameVisita(0);
    GanarVisita(0);
  }
  EXPECT_EQ(Plusmarcas.TiempoJuego, 0u);
}

TEST(Plusmarcas, TimesReadAsMinutesSecondsAndHundredths) {
  EXPECT_EQ(TextoTiempo(0), "0:00.00");
  EXPECT_EQ(TextoTiempo(65400), "1:05.40");
  EXPECT_EQ(TextoTiempo(4500000), "75:00.00");
}

// The map shows the records of the level under her, and the pause panel those of the level being
// played; the pictures stay in build/tests/plusmarcas/ for a person to look at.
TEST(Plusmarcas, TheMapAndThePausePanelShowTheFigures) {
  const auto foto = [](const std::string& nombre) {
    const std::filesystem::path carpeta =
        std::filesystem::path(TOBOLINO_DIR_JUEGO).parent_path() / "tests" / "plusmarcas";
    std::filesystem::create_directories(carpeta);
    GuardarPNG(Grabadora()->Pintar(), (carpeta / (nombre + ".png")).string());
  };
  const auto hasta = [](auto condicion) {
    for (int i = 0; i < 400 && !condicion(); ++i) FrameSimulado();
    return condicion();
  };
  IniciarSimulacion(CarpetaJuegoPruebas());
  Plusmarcas.Fases[3] = {83460, 9, 14, true};
  Plusmarcas.TiempoJuego = 2 * 3600000 + 754320;
  FasesSuperadas = 4;
  FaseActual = 3;
  Destino = kDestinoMapa;
  CerrarTelon(true);
  ASSERT_TRUE(hasta([] { return PantallaActual == kPantallaMapa && !Abriendo && !Cerrando; }));
  FrameSimulado();
  EXPECT_TRUE(DibujadoEnUltimoFrame(PanelPlusmarca));
  foto("mapa");
  // A level with no record shows nothing; level 30 adds the whole game's time.
  Plusmarcas.Fases[3] = {};
  FrameSimulado();
  EXPECT_FALSE(DibujadoEnUltimoFrame(PanelPlusmarca));
  FasesSuperadas = 30;
  Plusmarcas.Fases[30] = {301220, 30, 30, false};
  TEntradaFrame clic;
  clic.Teclas = {"click"};
  clic.Raton = std::pair{599, 392};
  AplicarEntrada(clic);
  FrameSimulado();
  Pulsar({});
  FrameSimulado();
  ASSERT_EQ(FaseActual, 30);
  foto("mapa_fase30");
  FaseActual = 3;
  Plusmarcas.Fases[3] = {83460, 9, 14, true};

  AjustesImagen.Cronometro = true;  // the visit's running time in the corner
  Pulsar({"return"});
  FrameSimulado();
  Pulsar({});  // Return in play is the pause key
  ASSERT_TRUE(hasta([] { return PantallaActual == kPantallaJuego && !Abriendo && !Cerrando; }));
  for (int i = 0; i < 50; ++i) FrameSimulado();
  EXPECT_EQ(TiempoVisita(), 50u * kMsPorFrame);
  Pulsar({"p"});
  FrameSimulado();
  Pulsar({});
  for (int i = 0; i < 45; ++i) FrameSimulado();
  EXPECT_TRUE(DibujadoEnUltimoFrame(PanelPlusmarca));
  foto("pausa");
  AjustesImagen.Cronometro = false;
  FinalizarSimulacion();
}
