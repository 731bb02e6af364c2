// Enemies on small levels drawn in text: creation from the object layer, every kind's movement and
// turns, drawing, the hourglass freeze, and what touching them does to the heroine.
#include "actors/enemigos.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

#include "actors/enemigo_horizontal.h"
#include "actors/enemigo_oscila.h"
#include "actors/enemigo_saltarin.h"
#include "actors/enemigo_volador.h"
#include "actors/grumbolt.h"
#include "actors/heroe.h"
#include "app/pantallas.h"
#include "engine/grabadora.h"
#include "engine/plataforma.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "escenario.h"
#include "muestras.h"
#include "nivel/configuracion.h"
#include "nivel/mundos.h"
#include "nivel/rejilla.h"
#include "play/sesion.h"

namespace {
// One text row of a 16-column screen; '.' leaves a cell empty and '#' makes it solid, by the
// scenario builder's Celda mapping.
const std::string kVacia = "................";
const std::string kSuelo = "################";

// Builds one 12-row screen: nine empty rows, the given row 10, and solid rows 11 and 12, so
// anything standing in row 10 has ground under it.
std::vector<std::string> Pantalla(const std::string& fila10 = kVacia) {
  std::vector<std::string> filas(9, kVacia);
  filas.push_back(fila10);
  filas.push_back(kSuelo);
  filas.push_back(kSuelo);
  return filas;
}

// The heroine stands on screen 1 (column 3, row 10, her sprite at 60, 350); the enemies of these
// tests live on screen 2, out of her reach, unless a test says otherwise.
std::vector<std::vector<std::string>> DosPantallas(const std::string& fila10 = kVacia) {
  return {Pantalla("..R............."), Pantalla(fila10)};
}

// Enemies are numbered from 1 in creation order, so Enemigo(1) is the first created; the index is
// not checked against NumEnemigos.
TEnemigo& Enemigo(int i) {
  return *ListaEnemigos[i];
}

// Draws of the sprite's texture in the frame being drawn (the recording backend's current frame).
int DibujosDe(const TSprite* s) {
  // Only the sprite's first texture slot is matched, by its texture id, against each recorded
  // draw.
  const unsigned id = s->Texturas[1]->IdTextura;
  // Counting in the current frame lets a test call DibujarEnemigos directly and see its draws
  // before any simulated frame ends; DibujadoEnUltimoFrame looks at the finished frame instead.
  const auto& frame = Grabadora()->FrameActual();
  return static_cast<int>(
      std::count_if(frame.begin(), frame.end(), [id](const auto& d) { return d.Textura == id; }));
}

}  // namespace

// Each code from 14 to 63 is placed once in row 5, and its enemy is compared field by field with
// the table: dynamic class, shared species sprite, speeds, animation period, drawn y, direction
// and position.
TEST(Enemigos, EveryCodeCreatesItsKindWithItsSpeedsRowsAndDirection) {
  struct Caso {
    // The dynamic class is compared through typeid equality, so a subclass of the expected kind
    // would not match.
    const std::type_info* clase;
    TSprite** sprite;
    double vx, vy;
    int periodo, y;  // y: drawn y of an enemy in row 5 (160 pixels down)
    bool atras;
  };
  // Codes 14..63 in order: exactly the list's 50 slots, row 5 of screens 1..4.
  const Caso casos[50] = {
      {&typeid(TRatonMarron), &SpriteEspecie[kEspecieRatonMarron], 2, 0, 4, 179, false},  // 14
      {&typeid(TRatonMarron), &SpriteEspecie[kEspecieRatonMarron], 2, 0, 4, 179, true},   // 15
      {&typeid(TAvispaAmarilla), &SpriteEspecie[kEspecieAvispaAmarilla], 2, 0, 1, 170,
       false},                                                                                 // 16
      {&typeid(TAvispaAmarilla), &SpriteEspecie[kEspecieAvispaAmarilla], 2, 0, 1, 170, true},  // 17
      {&typeid(TAvispaAmarilla), &SpriteEspecie[kEspecieAvispaAmarilla], 0, 2, 1, 170, true},  // 18
      {&typeid(TAvispaAmarilla), &SpriteEspecie[kEspecieAvispaAmarilla], 0, 2, 1, 170,
       false},                                                                                // 19
      {&typeid(TSaltarin), &SpriteEspecie[kEspecieRana], 0, -5, 1, 170, false},               // 20
      {&typeid(TSaltarin), &SpriteEspecie[kEspecieRana], 0, -5, 1, 170, true},                // 21
      {&typeid(TCanguro), &SpriteEspecie[kEspeciePeluso], 2, -5, 1, 170, false},              // 22
      {&typeid(TCanguro), &SpriteEspecie[kEspeciePeluso], 2, -5, 1, 170, true},               // 23
      {&typeid(TOscila), &SpriteEspecie[kEspecieAvispaRoja], 2, -1, 1, 170, false},           // 24
      {&typeid(TOscila), &SpriteEspecie[kEspecieAvispaRoja], 2, -1, 1, 170, true},            // 25
      {&typeid(TPajaroVioleta), &SpriteEspecie[kEspeciePajaroVioleta], 2, 0, 1, 170, false},  // 26
      {&typeid(TPajaroVioleta), &SpriteEspecie[kEspeciePajaroVioleta], 2, 0, 1, 170, true},   // 27
      {&typeid(TPajaroBlanco), &SpriteEspecie[kEspeciePajaroBlanco], 2, 0, 1, 170, false},    // 28
      {&typeid(TPajaroBlanco), &SpriteEspecie[kEspeciePajaroBlanco], 2, 0, 1, 170, true},     // 29
      {&typeid(TMurcielago), &SpriteEspecie[kEspecieMurcielago], 2, 0, 1, 170, false},        // 30
      {&typeid(TMurcielago), &SpriteEspecie[kEspecieMurcielago], 2, 0, 1, 170, true},         // 31
      {&typeid(TFantasma), &SpriteEspecie[kEspecieFantasma], 2, -1, 1, 170, true},            // 32
      {&typeid(TFantasma), &SpriteEspecie[kEspecieFantasma], 2, -1, 1, 170, false},           // 33
      {&typeid(TBuho), &SpriteEspecie[kEspecieBuho], 2, 0, 1, 170, false},                    // 34
      {&typeid(TBuho), &SpriteEspecie[kEspecieBuho], 2, 0, 1, 170, true},                     // 35
      {&typeid(TTortuga), &SpriteEspecie[kEspecieTortuga], 1, 0, 4, 179, false},              // 36
      {&typeid(TTortuga), &SpriteEspecie[kEspecieTortuga], 1, 0, 4, 179, true},               // 37
      {&typeid(TRatonBlanco), &SpriteEspecie[kEspecieRatonBlanco], 2, 0, 4, 179, false},      // 38
      {&typeid(TRatonBlanco), &SpriteEspecie[kEspecieRatonBlanco], 2, 0, 4, 179, true},       // 39
      {&typeid(TGusano), &SpriteEspecie[kEspecieGusano], 1, 0, 4, 179, false},                // 40
      {&typeid(TGusano), &SpriteEspecie[kEspecieGusano], 1, 0, 4, 179, true},                 // 41
      {&typeid(TErizo), &SpriteEspecie[kEspecieErizo], 2, 0, 4, 179, false},                  // 42
      {&typeid(TErizo), &SpriteEspecie[kEspecieErizo], 2, 0, 4, 179, true},                   // 43
      {&typeid(TPajaroVioleta), &SpriteEspecie[kEspeciePajaroVioleta], 0, 2, 1, 170, false},  // 44
      {&typeid(TPajaroBlanco), &SpriteEspecie[kEspeciePajaroBlanco], 0, 2, 1, 170, false},    // 45
      {&typeid(TMurcielago), &SpriteEspecie[kEspecieMurcielago], 0, 2, 1, 170, false},        // 46
      {&typeid(TBuho), &SpriteEspecie[kEspecieBuho], 0, 2, 1, 170, false},                    // 47
      {&typeid(TOscila), &SpriteEspecie[kEspeciePajaroVioleta], 2, -1, 1, 170, false},        // 48
      {&typeid(TOscila), &SpriteEspecie[kEspeciePajaroVioleta], 2, -1, 1, 170, true},         // 49
      {&typeid(TOscila), &SpriteEspecie[kEspeciePajaroBlanco], 2, -1, 1, 170, false},         // 50
      {&typeid(TOscila), &SpriteEspecie[kEspeciePajaroBlanco], 2, -1, 1, 170, true},          // 51
      {&typeid(TMariposaVerde), &SpriteEspecie[kEspecieMariposaVerde], 2, 0, 1, 170, false},  // 52
      {&typeid(TMariposaVerde), &SpriteEspecie[kEspecieMariposaVerde], 2, 0, 1, 170, true},   // 53
      {&typeid(TMariposaVerde), &SpriteEspecie[kEspecieMariposaVerde], 0, 2, 1, 170, false},  // 54
      {&typeid(TOscila), &SpriteEspecie[kEspecieMariposaVerde], 2, -1, 1, 170, false},        // 55
      {&typeid(TOscila), &SpriteEspecie[kEspecieMariposaVerde], 2, -1, 1, 170, true},         // 56
      {&typeid(TMariposaNaranja), &SpriteEspecie[kEspecieMariposaNaranja], 2, 0, 1, 170,
       false},  // 57
      {&typeid(TMariposaNaranja), &SpriteEspecie[kEspecieMariposaNaranja], 2, 0, 1, 170,
       true},  // 58
      {&typeid(TMariposaNaranja), &SpriteEspecie[kEspecieMariposaNaranja], 0, 2, 1, 170,
       false},                                                                            // 59
      {&typeid(TOscila), &SpriteEspecie[kEspecieMariposaNaranja], 2, -1, 1, 170, false},  // 60
      {&typeid(TOscila), &SpriteEspecie[kEspecieMariposaNaranja], 2, -1, 1, 170, true},   // 61
      {&typeid(TSerpiente), &SpriteEspecie[kEspecieSerpiente], 2, 0, 4, 179, false},      // 62
      {&typeid(TSerpiente), &SpriteEspecie[kEspecieSerpiente], 2, 0, 4, 179, true},       // 63
  };
  // Code c goes to screen 2 + (c - 14) / 16 and column 1 + (c - 14) % 16. Code 14 lands in column
  // 1 of screen 2, code 30 in column 1 of screen 3, and code 63 in column 2 of screen 5, which is
  // why five screens are built.
  std::vector<TObjeto> objetos;
  for (int codigo = 14; codigo <= 63; ++codigo)
    objetos.push_back({2 + (codigo - 14) / 16, 1 + (codigo - 14) % 16, 5, codigo});
  TEscenario e({Pantalla("..R............."), Pantalla(), Pantalla(), Pantalla(), Pantalla()},
               objetos);
  // An assertion, so the loop below never reads enemies that were not created.
  ASSERT_EQ(NumEnemigos, 50);
  for (int codigo = 14; codigo <= 63; ++codigo) {
    const Caso& k = casos[codigo - 14];
    // Enemies are created screen by screen, so here creation order equals code order and code c is
    // enemy c - 13.
    const TEnemigo& en = Enemigo(codigo - 13);
    EXPECT_TRUE(typeid(en) == *k.clase) << codigo;
    EXPECT_EQ(en.Sprite, *k.sprite) << codigo;
    EXPECT_EQ(en.VelocidadX, k.vx) << codigo;
    EXPECT_EQ(en.VelocidadY, k.vy) << codigo;
    EXPECT_EQ(en.PeriodoFotograma, k.periodo) << codigo;
    // Row 5 starts 160 pixels down. Kinds with period 4 sit 19 pixels into the row, giving 179,
    // and every other kind sits 10 pixels in, giving 170.
    EXPECT_EQ(en.Y, k.y) << codigo;
    EXPECT_EQ(en.YReal, k.y) << codigo;
    EXPECT_EQ(en.YBase, k.vy < 0 ? k.y : 0) << codigo << ": hoppers and wave flyers keep a base";
    EXPECT_EQ(en.Retroceso, k.atras) << codigo;
    // X is measured within the enemy's own screen: column 1 gives 0 and each further column adds
    // 40, whatever the screen.
    EXPECT_EQ(en.X, (codigo - 14) % 16 * 40) << codigo;
    EXPECT_EQ(en.XReal, en.X) << codigo;
    EXPECT_EQ(en.Pantalla, 2 + (codigo - 14) / 16) << codigo;
    EXPECT_TRUE(en.Activo) << codigo;
    EXPECT_EQ(en.Fotograma, 0) << codigo;
  }
}

// Code 72 in row 10 of screen 2 gives a TGrumbolt drawn 93 pixels above the top of row 10 (360),
// that is at 267.
TEST(Enemigos, BossCode72JoinsTheFamily) {
  TEscenario jefe(DosPantallas(), {{2, 5, 10, 72}});
  ASSERT_EQ(NumEnemigos, 1);
  EXPECT_TRUE(typeid(Enemigo(1)) == typeid(TGrumbolt));
  EXPECT_EQ(Enemigo(1).Y, 360 - 93);
  EXPECT_EQ(Enemigo(1).VelocidadX, 2.0);
  EXPECT_EQ(Enemigo(1).PeriodoFotograma, 4);
}

// 48 codes in rows 2 to 4 of screen 2, plus 3 in row 2 of screen 3, make 51. That is one more than
// the list holds, so the last one scanned is not created.
TEST(Enemigos, FiftyOneCodesMakeFiftyEnemiesInScanOrder) {
  std::vector<TObjeto> objetos;
  for (int fila = 2; fila <= 4; ++fila)
    for (int columna = 1; columna <= 16; ++columna) objetos.push_back({2, columna, fila, 14});
  for (int columna = 1; columna <= 3; ++columna) objetos.push_back({3, columna, 2, 15});
  TEscenario e({Pantalla("..R............."), Pantalla(), Pantalla()}, objetos);
  ASSERT_EQ(NumEnemigos, 50);
  // Enemy 17 is the first of row 3, because the 16 enemies of row 2 come before it.
  EXPECT_EQ(Enemigo(17).X, 0) << "rows outer, columns inner";
  // Row 3 starts at 80, and a walker sits 19 pixels lower.
  EXPECT_EQ(Enemigo(17).Y, 80 + 19);
  EXPECT_EQ(Enemigo(50).Pantalla, 3);
  EXPECT_EQ(Enemigo(50).X, 40) << "the code in column 3 was the 51st";
  // Running frames creates no further enemies, so the count stays at 50.
  e.Frames(3);
  EXPECT_EQ(NumEnemigos, 50);
}

// Each kind starts in row 10 of screen 2 and runs for 2500 frames while the test records its
// smallest and largest X and counts its turns.
TEST(Enemigos, HorizontalKindsTurnAtMarkersAndAtTheScreensEnds) {
  struct Caso {
    int codigo, columna;
    bool marcas;  // turn markers in columns 3 and 12 of its row
    int minimo, maximo;
  };
  // Markers: walkers look 1 pixel behind and 50 ahead, flyers 10 and 50, hopping walkers and wave
  // flyers 1 and 40. Without markers every kind turns at its first x below 0 or above 600.
  const Caso casos[] = {
      {14, 6, true, 120, 390}, {36, 6, true, 120, 390}, {16, 6, true, 128, 390},
      {22, 6, true, 120, 400}, {24, 6, true, 120, 400}, {33, 6, true, 120, 400},
      {15, 1, false, -2, 602}, {17, 1, false, -2, 602}, {23, 1, false, -2, 602},
      {25, 1, false, -2, 602}, {32, 1, false, -2, 602}, {40, 1, false, -1, 601},
  };
  for (const Caso& k : casos) {
    std::vector<TObjeto> objetos = {{2, k.columna, 10, k.codigo}};
    // Markers are code 13, put in columns 3 and 12 of the enemy's own row.
    if (k.marcas) objetos.insert(objetos.end(), {{2, 3, 10, 13}, {2, 12, 10, 13}});
    TEscenario e(DosPantallas(), objetos);
    TEnemigo& en = Enemigo(1);
    int minimo = en.X, maximo = en.X, vueltas = 0;
    for (int i = 0; i < 2500; ++i) {
      const bool atras = en.Retroceso;
      e.Frame();
      minimo = std::min(minimo, en.X);
      maximo = std::max(maximo, en.X);
      // A change of Retroceso from one frame to the next counts as one turn.
      vueltas += en.Retroceso != atras;
    }
    // Column 3 covers x 80..119 and column 12 covers x 440..479. A walker starting at x 200 and
    // stepping 2 turns at 120, where 1 pixel behind is 119; a flyer turns at 128, where 10 behind
    // is 118. Going forward, walkers and flyers turn at 390 (390 + 50 = 440), and hoppers and wave
    // flyers at 400 (400 + 40). Without markers, speed 2 ends at -2 and 602, and speed 1 at -1 and
    // 601.
    EXPECT_EQ(minimo, k.minimo) << k.codigo;
    EXPECT_EQ(maximo, k.maximo) << k.codigo;
    EXPECT_GE(vueltas, 3) << k.codigo << " patrols";
    // The heroine on screen 1 is out of reach, so no patrol touches her.
    EXPECT_EQ(Heroe->Estado, HeroeEnSuelo);
  }
}

TEST(Enemigos, WalkerShowsItsDirectionBobsAndStepsEveryFiveFrames) {
  TEscenario e(DosPantallas(), {{2, 6, 10, 14}, {2, 3, 10, 13}, {2, 12, 10, 13}});
  TEnemigo& en = Enemigo(1);
  std::vector<int> ys, fotogramas;
  for (int i = 0; i < 10; ++i) {
    e.Frame();
    EXPECT_EQ(en.Fila, 0);
    ys.push_back(en.Y);
    fotogramas.push_back(en.Fotograma);
  }
  // The drawn y alternates between 379 and 380 every frame, and the animation frame advances on
  // the 5th and 10th frames recorded here.
  EXPECT_EQ(ys, (std::vector<int>{379, 380, 379, 380, 379, 380, 379, 380, 379, 380}));
  EXPECT_EQ(fotogramas, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 1, 2}));
  while (!en.Retroceso) e.Frame();
  e.Frame();
  EXPECT_EQ(en.Fila, 1);
}

TEST(Enemigos, VerticalFlyersTurnAtAMarkerOrPast452AndAboveTheTop) {
  // The frame a flyer turns is the first whose look-ahead cell holds the marker or whose drawn y
  // leaves 0..452; its column never changes.
  struct Caso {
    int codigo;
    bool arriba;      // starts going up
    int marcaAbajo;   // row of a marker below (0: none)
    int marcaArriba;  // row of a marker above (0: none)
  };
  // Each flyer starts in row 6, column 5 (X 160). Code 18 starts going up and the rest going down.
  // Only code 19 gets markers, in rows 10 and 2 of its own column.
  const Caso casos[] = {{44, false, 0, 0}, {19, false, 10, 2}, {18, true, 0, 0},
                        {45, false, 0, 0}, {46, false, 0, 0},  {47, false, 0, 0},
                        {54, false, 0, 0}, {59, false, 0, 0}};
  for (const Caso& k : casos) {
    std::vector<TObjeto> objetos = {{2, 5, 6, k.codigo}};
    if (k.marcaAbajo) objetos.push_back({2, 5, k.marcaAbajo, 13});
    if (k.marcaArriba) objetos.push_back({2, 5, k.marcaArriba, 13});
    TEscenario e(DosPantallas(), objetos);
    TEnemigo& en = Enemigo(1);
    EXPECT_EQ(en.Retroceso, k.arriba) << k.codigo;
    auto gira = [&](bool bajando, int y) {
      // Going down with a marker in row 10, the flyer turns at y 334, since (334 + 26) / 40 + 1 is
      // 10; at 333 the result is 9. With no marker it turns past 452.
      if (bajando) return k.marcaAbajo ? (y + 26) / 40 + 1 >= k.marcaAbajo : y > 452;
      // Going up with a marker in row 2, it turns at y 80, since (80 - 1) / 40 + 1 is 2. With no
      // marker it turns once y goes below 0.
      return k.marcaArriba ? (y - 1) / 40 + 1 <= k.marcaArriba : y < 0;
    };
    // Three legs in turn: down, up, down, or the reverse for code 18.
    for (int tramo = 0; tramo < 3; ++tramo) {
      const bool bajando = !en.Retroceso;
      int frames = 0;
      // A leg ends on the frame Retroceso flips; the 400-frame cap stops a flyer that never turns
      // from hanging the test.
      while (en.Retroceso != bajando && frames++ < 400) {
        e.Frame();
        EXPECT_EQ(en.X, 160) << k.codigo;
        EXPECT_EQ(en.Fila, bajando ? 0 : 1) << k.codigo;
        // Checked on every frame, so the turn must come exactly on the first frame whose condition
        // holds, neither earlier nor later.
        EXPECT_EQ(en.Retroceso != bajando, !gira(bajando, en.Y))
            << k.codigo << " y " << en.Y << (bajando ? " going down" : " going up");
      }
    }
  }
}

TEST(Enemigos, FrogHopsAbout99PixelsIn39FramesAndRests500ms) {
  // Frog code 20 rests in row 10 with YReal 370 (drawn y 377) and hops straight up, so its X stays
  // at 160 (column 5).
  TEscenario e(DosPantallas(), {{2, 5, 10, 20}});
  TEnemigo& rana = Enemigo(1);
  const auto& saltarin = static_cast<const TSaltarin&>(rana);
  // The landing frame already slows the next hop's start to 4.87: later hops are a frame shorter.
  struct Salto {
    int subida;
    double altura;
  };
  for (const Salto s : {Salto{39, 98.67}, Salto{38, 93.67}, Salto{38, 93.67}}) {
    int subida = 0, frames = 0;
    double antes = rana.YReal, cima = antes;
    e.Frame();
    // The first frame after a rest already lifts the frog off, so the airborne loop starts above
    // 370.
    ASSERT_LT(rana.YReal, 370) << "a hop starts";
    // Runs while airborne, with a 100-frame cap; `subida` counts the frames on which YReal fell,
    // meaning the frog rose.
    while (rana.YReal < 370 && frames++ < 100) {
      EXPECT_EQ(SpriteEspecie[kEspecieRana]->FrameY, 1) << "in the air";
      // While airborne, the drawn y is the rounded YReal plus 7.
      EXPECT_EQ(rana.Y, Redondear(rana.YReal) + 7);
      subida += rana.YReal < antes;
      cima = std::min(cima, rana.YReal);
      antes = rana.YReal;
      e.Frame();
    }
    EXPECT_EQ(subida, s.subida);
    EXPECT_NEAR(370 - cima, s.altura, 0.01);
    EXPECT_EQ(SpriteEspecie[kEspecieRana]->FrameY, 0) << "landed";
    EXPECT_EQ(rana.Y, 377);
    // The landing stores the tick on which it happened; the frog must then sit at 370 for at least
    // 480 ms of ticks.
    const std::uint32_t aterrizaje = saltarin.UltimoAterrizaje;
    EXPECT_EQ(aterrizaje, Ticks());
    while (Ticks() - aterrizaje < 480) {
      e.Frame();
      EXPECT_EQ(rana.YReal, 370) << "sits";
    }
    EXPECT_EQ(rana.X, 160);
  }
}

// The spring sound of a hop is heard only while the frog is on the picture.
TEST(Enemigos, FrogSpringSoundsOnlyOnThePicture) {
  // A generated tone is loaded as effect 18; the count below looks for log entries that play that
  // effect.
  const std::vector<std::uint8_t> wav = WavTono(50);
  // With the camera at 0, screen 1 is on the picture and screen 2 is not.
  for (const int pantalla : {1, 2}) {
    TEscenario e(DosPantallas(), {{pantalla, 12, 10, 20}});
    ASSERT_TRUE(Sonido && Sonido->Activo);
    Sonido->AsignarEfecto(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 18,
                          "muelle.wav");
    // Clears the sound log, so only sounds from these 200 frames are counted.
    BorrarRegistroSonido();
    e.Frames(200);  // several hops
    const auto& eventos = RegistroSonido().Eventos;
    const auto saltos = std::count(eventos.begin(), eventos.end(), "tocar-efecto 18");
    if (pantalla == 1)
      EXPECT_GE(saltos, 2) << "a hop on the picture";
    else
      EXPECT_EQ(saltos, 0) << "a hop off the picture";
  }
}

TEST(Enemigos, HoppingWalkerMovesWhileInTheAirAndRests100msOnLanding) {
  // Peluso code 22 starts in column 2 (X 40) of screen 2 and moves right 2 pixels on every frame
  // it shows row 0.
  TEscenario e(DosPantallas(), {{2, 2, 10, 22}});
  TEnemigo& peluso = Enemigo(1);
  int x = peluso.X;
  int frames = 0;
  while (peluso.Fila == 0 && frames++ < 200) {
    e.Frame();
    EXPECT_EQ(peluso.X, x + 2);
    x = peluso.X;
  }
  EXPECT_GT(frames, 60) << "a whole hop of about 64 frames";
  EXPECT_EQ(peluso.YReal, 370);
  EXPECT_EQ(peluso.Y, 377);
  // After landing it keeps its x for 4 frames showing row 1; on the fifth frame it moves 2 pixels
  // again and lifts off.
  for (int i = 0; i < 4; ++i) {
    e.Frame();
    EXPECT_EQ(peluso.X, x) << "rests";
    EXPECT_EQ(peluso.Fila, 1) << "shows its landing row while resting";
  }
  e.Frame();
  EXPECT_EQ(peluso.X, x + 2);
  EXPECT_EQ(peluso.Fila, 0);
  EXPECT_LT(peluso.YReal, 370);
}

TEST(Enemigos, WaveFlyerFirstClimbsAbout56PixelsThenRepeatsEvery100Frames) {
  // Wave flyer code 24 starts in row 6 with YReal 210 (200 + 10). Within its first 100 frames it
  // tops out 56.16 above that, on frame 29. From frame 100 on, the path repeats every 100 frames,
  // with tops on frames 129 and 229.
  TEscenario e(DosPantallas(), {{2, 1, 6, 24}});
  TEnemigo& avispa = Enemigo(1);
  std::vector<double> ys = {avispa.YReal};
  for (int i = 0; i < 300; ++i) {
    e.Frame();
    ys.push_back(avispa.YReal);
    // The drawn y is the rounded YReal minus 30.
    EXPECT_EQ(avispa.Y, Redondear(avispa.YReal) - 30);
  }
  const auto primero = std::min_element(ys.begin(), ys.begin() + 100);
  EXPECT_NEAR(210 - *primero, 56.16, 0.01);
  EXPECT_EQ(primero - ys.begin(), 29);
  for (int ciclo = 1; ciclo <= 2; ++ciclo) {
    const auto cima = std::min_element(ys.begin() + ciclo * 100, ys.begin() + ciclo * 100 + 100);
    EXPECT_EQ(cima - ys.begin(), 29 + ciclo * 100);
  }
  // The second cycle must match the third point for point.
  for (int i = 100; i < 200; ++i) EXPECT_NEAR(ys[i + 100], ys[i], 1e-6) << i;
  const auto [bajo, alto] = std::minmax_element(ys.begin() + 100, ys.begin() + 200);
  EXPECT_NEAR(*alto - *bajo, 89.8, 0.1) << "spans about 90 pixels";
}

TEST(Enemigos, GhostShowsRow0GoingBackRow1GoingOnAndNoAnimation) {
  // Ghost code 32 starts going back (Retroceso true), shows row 0 until it turns, then shows row 1
  // and never animates.
  TEscenario e(DosPantallas(), {{2, 2, 6, 32}});
  TEnemigo& fantasma = Enemigo(1);
  e.Frame();
  EXPECT_EQ(fantasma.Fila, 0);
  while (fantasma.Retroceso) e.Frame();
  for (int i = 0; i < 20; ++i) {
    e.Frame();
    EXPECT_EQ(fantasma.Fila, 1);
    EXPECT_EQ(fantasma.Fotograma, 0);
  }
  EXPECT_EQ(fantasma.Y, Redondear(fantasma.YReal) - 30);
}

TEST(Enemigos, DrawnAtTheirLevelPlaceOnlyWhileOnThePicture) {
  struct Caso {
    int camara;
    bool dibujado;
  };
  // An enemy at x 0 of screen 2: drawn x = camera + 640.
  const Caso casos[] = {{0, true}, {-1, true}, {-640, true}, {-685, true}, {-686, false}};
  for (const Caso& k : casos) {
    TEscenario e(DosPantallas(), {{2, 1, 10, 14}});
    Camara = k.camara;
    // Draws already recorded are counted first, so only this call's draws are compared.
    const int antes = DibujosDe(SpriteEspecie[kEspecieRatonMarron]);
    DibujarEnemigos();
    EXPECT_EQ(Enemigo(1).XPantalla, k.camara + 640);
    EXPECT_EQ(SpriteEspecie[kEspecieRatonMarron]->X, k.camara + 640);
    EXPECT_EQ(SpriteEspecie[kEspecieRatonMarron]->Y, 379);
    EXPECT_EQ(DibujosDe(SpriteEspecie[kEspecieRatonMarron]) > antes, k.dibujado) << k.camara;
  }
}

TEST(Enemigos, FreezeStopsEveryEnemyFor500FramesButTheyStillDrawAndKill) {
  {
    // Rows are scanned first, so enemy 1 is flyer code 44 in row 6, enemy 2 is walker code 14 and
    // enemy 3 is frog code 20. Camera -640 shows screen 2.
    TEscenario e(DosPantallas(), {{2, 6, 10, 14}, {2, 8, 6, 44}, {2, 10, 10, 20}});
    Camara = -640;
    Heroe->Congelacion = true;
    Heroe->TiempoCongelacion = 1000;
    std::vector<std::pair<double, double>> antes;
    for (int i = 1; i <= 3; ++i) antes.emplace_back(Enemigo(i).XReal, Enemigo(i).YReal);
    for (int f = 1; f <= 500; ++f) {
      e.Frame();
      // TiempoCongelacion drops by 2 each frame, so 1000 lasts exactly 500 frames, and Congelacion
      // clears on the 500th.
      ASSERT_EQ(Heroe->TiempoCongelacion, 1000 - 2 * f);
      ASSERT_EQ(Heroe->Congelacion, f < 500) << f;
    }
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(Enemigo(i).XReal, antes[i - 1].first);
      EXPECT_EQ(Enemigo(i).YReal, antes[i - 1].second);
    }
    // Frozen enemies are still drawn.
    EXPECT_TRUE(DibujadoEnUltimoFrame(SpriteEspecie[kEspecieRatonMarron]));
    e.Frame();
    // On the first frame after the freeze, the flyer moves 2 down and the walker 2 right.
    EXPECT_EQ(Enemigo(1).YReal, antes[0].second + 2) << "moves again";
    EXPECT_EQ(Enemigo(2).XReal, antes[1].first + 2);
  }

  // A frozen enemy over her still costs a life.
  TEscenario g({Pantalla("..R.............")}, {{1, 3, 9, 14}});
  Heroe->Congelacion = true;
  Heroe->TiempoCongelacion = 1000;
  g.Frame();
  EXPECT_EQ(Heroe->Estado, HeroeMuriendo);
  EXPECT_EQ(Heroe->Vidas, 2);
}

TEST(Enemigos, ShieldWearsOffOverTwoSecondsBlinkingThenTheNextTouchKills) {
  // A walker over her, held still by the hourglass so that it touches her every frame.
  TEscenario e({Pantalla("..R.............")}, {{1, 3, 9, 14}});
  // A shield sprite with one texture, so that the shield's draws can be recorded.
  SpriteEscudo = new TSprite("Escudo", false, 70, 68, 0, 0);
  SpriteEscudo->AgregarTextura(0, 0, 128, 128, 0, 0, 70, 68);
  Heroe->Congelacion = true;
  Heroe->TiempoCongelacion = 1000;
  Heroe->Escudo = true;
  std::string parpadeo;
  for (int f = 1; f <= 100; ++f) {
    e.Frame();
    ASSERT_EQ(Heroe->Estado, HeroeEnSuelo) << f;
    ASSERT_TRUE(Heroe->EscudoAcabando);
    // TiempoEscudo counts down from 100, one per frame, from the first touch, while the walker
    // keeps touching her.
    ASSERT_EQ(Heroe->TiempoEscudo, 100 - f) << "touching again does not restart it";
    parpadeo += DibujadoEnUltimoFrame(SpriteEscudo) ? 'o' : '.';
  }
  // The shield is drawn for six frames and hidden for five, repeating.
  EXPECT_EQ(parpadeo.substr(0, 33), "oooooo.....oooooo.....oooooo.....");
  EXPECT_FALSE(Heroe->Escudo);
  // The first touch after the shield is gone kills her.
  e.Frame();
  EXPECT_EQ(Heroe->Estado, HeroeMuriendo);
  EXPECT_EQ(Heroe->Vidas, 2);
  Liberar(SpriteEscudo);
}

TEST(Enemigos, ContactBoxIsSeventeenPixelsLowerWhileCrouching) {
  struct Caso {
    int dx, dy;  // enemy's drawn corner from her sprite's
    bool agachada;
    int pantalla;
    bool tocada;
  };
  // Her box: x + 15 .. x + 55, y + 5 (y + 22 crouching) .. y + 60; the enemy's points: its four
  // corners (the top ones 3 pixels down) and its centre, 45 x 28.
  const Caso casos[] = {
      {20, -23, false, 1, true}, {20, -24, false, 1, false}, {20, -6, true, 1, true},
      {20, -7, true, 1, false},  {-30, 20, false, 1, true},  {-31, 20, false, 1, false},
      {55, 20, false, 1, true},  {56, 20, false, 1, false},  {20, 57, false, 1, true},
      {20, 58, false, 1, false}, {20, 20, false, 2, false},
  };
  // The enemy's bottom corners are 28 below its drawn y, so dy -23 puts them at her y + 5 (touch)
  // and -24 at y + 4 (miss); crouching, -6 reaches y + 22 and -7 misses. Its right corners are 45
  // to the right, so dx -30 reaches x + 15. dx 55 puts its left corners on x + 55, and dy 57 puts
  // its top points on y + 60. Each bound counts as touching when met exactly.
  for (const Caso& k : casos) {
    // The enemy is created far off, then moved by setting XPantalla, Y and Pantalla directly.
    // TocarEnemigos runs alone, without a frame, so nothing else moves.
    TEscenario e({Pantalla("..R............."), Pantalla()}, {{1, 14, 2, 14}});
    TEnemigo& en = Enemigo(1);
    en.XPantalla = Heroe->Sprite->X + k.dx;
    en.Y = Heroe->Sprite->Y + k.dy;
    // An enemy on screen 2 at the same picture offset does not touch her on screen 1.
    en.Pantalla = k.pantalla;
    Heroe->Estado = k.agachada ? HeroeAgachada : HeroeEnSuelo;
    Heroe->TocarEnemigos();
    EXPECT_EQ(Heroe->Estado == HeroeMuriendo, k.tocada)
        << k.dx << ", " << k.dy << (k.agachada ? " crouching" : "");
  }
}

TEST(Enemigos, ADeadlyTileAndTwoEnemiesInOneFrameCostOneLife) {
  auto filas = Pantalla("..R.............");
  // filas[10] is row 11, so columns 3 and 4 of the ground right under her become the deadly tile
  // '^'.
  filas[10][2] = filas[10][3] = '^';
  // Two walkers in row 9, in columns 2 and 3, over her.
  TEscenario e({filas}, {{1, 2, 9, 14}, {1, 3, 9, 15}});
  e.Frame();
  EXPECT_EQ(Heroe->Estado, HeroeMuriendo);
  EXPECT_EQ(Heroe->Vidas, 2);
  // Positions after the first frame; 20 more frames must change neither her lives nor the enemies'
  // x.
  const double x1 = Enemigo(1).XReal, x2 = Enemigo(2).XReal;
  e.Frames(20);
  EXPECT_EQ(Heroe->Vidas, 2);
  EXPECT_EQ(Enemigo(1).XReal, x1) << "enemies stand still while she dies";
  EXPECT_EQ(Enemigo(2).XReal, x2);
}

TEST(Enemigos, DeathEndsInAReplayOrWithTheLastLifeInGameOver) {
  struct Caso {
    int vidas;
    bool infinitas;
    int vidasTras, destino;
  };
  // With a life left the destination is 12, and losing the last one gives 8. With infinite lives
  // the count stays at 1, and 0 lives stays at 0.
  const Caso casos[] = {{3, false, 2, 12}, {1, false, 0, 8}, {1, true, 1, 12}, {0, false, 0, 8}};
  for (const Caso& k : casos) {
    TEscenario e({Pantalla("..R.............")}, {{1, 3, 9, 14}});
    Heroe->Vidas = k.vidas;
    VidasInfinitas = k.infinitas;
    e.Frame();
    EXPECT_EQ(Heroe->Vidas, k.vidasTras) << k.vidas;
    int frames = 0;
    while (!Cerrando && frames++ < 200) e.Frame();
    EXPECT_TRUE(Cerrando) << "the curtain closes";
    EXPECT_EQ(Destino, k.destino) << k.vidas << (k.infinitas ? " infinite" : "");
    // By then she has fallen past y 600.
    EXPECT_GT(Heroe->Y, 600);
    // VidasInfinitas is global, so it is reset before the next case and the later tests.
    VidasInfinitas = false;
  }
}
