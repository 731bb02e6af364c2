// The boss fight on small levels drawn in text: waiting for the heroine, walking, stopping and
// throwing, the creatures' arcs, the coconuts, hits, defeat, and a whole fight won by input.
#include "actors/grumbolt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

#include "actors/heroe.h"
#include "app/pantallas.h"
#include "app/simulacion.h"
#include "catalogo/destinos.h"
#include "datos_escenas.h"
#include "engine/azar.h"
#include "engine/grabadora.h"
#include "engine/plataforma.h"
#include "engine/sprite.h"
#include "engine/video.h"
#include "escenario.h"
#include "nivel/mundos.h"
#include "play/fase.h"
#include "play/sesion.h"
#include "screens/intro.h"
#include "tools/remojo/piloto_jefe.h"

namespace {
// Rows are 16 cells wide; '=' is walkway.
const std::string kVacia(16, '.');
const std::string kPasarela(16, '=');

// A walkway across the screen in row `fila`, her start marker above it on the first screen (and
// one on the last, where she restarts after a death there), and on the last screen the boss's
// turn markers in row 12, columns 3 and 14.
std::vector<std::string> Pantalla(int fila, bool inicio, bool marcas) {
  // Twelve rows; `fila` counts from 1, so the walkway goes in filas[fila - 1] and the markers one
  // row above it.
  std::vector<std::string> filas(12, kVacia);
  filas[fila - 1] = kPasarela;
  if (inicio) filas[fila - 2][2] = 'R';
  if (marcas) {
    // Row 12, columns 3 and 14: the turns that bound his patrol.
    filas[11][2] = filas[11][13] = '|';
    filas[fila - 2][13] = 'L';
  }
  return filas;
}

// The boss stands in row 12 of the last screen (his picture from y 347 down), column 6 (x 200),
// and patrols x 120..398 between the markers. On the walkway of row 3 the heroine stands with her
// picture at y 30..90, above the highest arc of his creatures.
class TArena {
 public:
  // The boss object, 72, sits on the last screen at column 6, row 12; GuardarArena drops that
  // object for a level without him.
  explicit TArena(int pantallas = 2, int filaPasarela = 3)
      : e(Nivel(pantallas, filaPasarela), {{pantallas, 6, 12, 72}}) {
    // Twenty frames in a grid 5 across and 4 down, each 122 x 144 pixels, so the frame numbers the
    // tests expect (up to 18) exist.
    for (int i = 0; i <= 3; ++i)
      for (int j = 0; j <= 4; ++j)
        SpriteEspecie[kEspecieGrumbolt]->AgregarTextura(122 * j, 144 * i, 128, 256, 0, 0, 122, 144);
    // The coconut's sprite is made here and freed in the destructor.
    SpriteEspecie[kEspecieCoco] = new TSprite("Coco", false, 40, 40, 0, 0);
    SpriteEspecie[kEspecieCoco]->AgregarTextura(0, 0, 64, 64, 0, 0, 40, 40);
    // A fixed seed makes his walk and stop times and the coconut's places repeat on every run.
    SembrarAzar(12);
  }
  ~TArena() { Liberar(SpriteEspecie[kEspecieCoco]); }
  TArena(const TArena&) = delete;
  TArena& operator=(const TArena&) = delete;

  // A boss must exist: with none JefeActual gives nothing to dereference.
  TGrumbolt& Jefe() { return *JefeActual(); }

  static std::vector<std::vector<std::string>> Nivel(int pantallas, int fila) {
    std::vector<std::vector<std::string>> v;
    // Only the first screen gets her start and only the last the boss's markers; with one screen
    // both.
    for (int s = 1; s <= pantallas; ++s) v.push_back(Pantalla(fila, s == 1, s == pantallas));
    return v;
  }

  TEscenario e;
};

// Puts her on the walkway of screen s at x within it, the camera on that screen.
void Llevar(int s, int x) {
  // Level x is the screen's offset plus x: screen 2 at x 400 gives 1040, with the camera at -640.
  Heroe->X = (s - 1) * 640 + x;
  // XEntera is kept in step with X.
  Heroe->XEntera = static_cast<int>(Heroe->X);
  PantallaHeroina = s;
  Camara = -(s - 1) * 640;
}

// Holds him standing: a stop just begun that lasts long.
void Detener(TGrumbolt& j) {
  j.EstadoJefe = JefeParado;
  j.InicioEstado = Ticks();
  // 3999 ms is the longest stop the fight test allows, so nothing ends it during a test.
  j.TiempoParada = 3999;
}

// Stops him so that the next frame is the first past 2000 ms of the stop, and runs it: he throws.
void HacerLanzar(TArena& a) {
  Detener(a.Jefe());
  // Back-dating the stop by 1990 ms makes the next 20 ms frame the first past 2000 ms.
  a.Jefe().InicioEstado = Ticks() - 1990;
  a.e.Frame();
}

// A coconut falling with its picture at (x, y) on the picture.
void CocoEn(int x, int y) {
  Coco.Cayendo = true;
  // Coco.X is in level terms, the picture's x minus the camera; the picture is set too so both
  // agree.
  Coco.X = x - Camara;
  Coco.Y = y;
  SpriteEspecie[kEspecieCoco]->X = x;
  SpriteEspecie[kEspecieCoco]->Y = y;
}

// True when texture n of the sprite was drawn in the last recorded frame, matched by its texture
// id.
bool Textura(const TSprite* s, int n) {
  const unsigned id = s->Texturas[n]->IdTextura;
  const auto& frame = Grabadora()->UltimoFrame();
  return std::any_of(frame.begin(), frame.end(), [id](const auto& d) { return d.Textura == id; });
}

bool Muriendo() {
  return Heroe->Estado == HeroeMuriendo;
}

// Back on the ground with 3 lives, so each case starts alive.
void Revivir() {
  Heroe->Estado = HeroeEnSuelo;
  Heroe->Vidas = 3;
}
}  // namespace

TEST(Jefe, WaitsUntilSheReachesTheLastScreenOfATwoOrFifteenScreenLevel) {
  struct Caso {
    int pantallas, pantallaHeroina;
    bool espera;
  };
  // The cases expect him to wait only on 2 and 15 screens while she is on an earlier one; on 3
  // screens he starts at once, and on 1 she is already on his screen.
  const Caso casos[] = {{2, 1, true},    {2, 2, false}, {15, 14, true},
                        {15, 15, false}, {3, 1, false}, {1, 1, false}};
  for (const Caso& k : casos) {
    TArena a(k.pantallas);
    TGrumbolt& j = a.Jefe();
    Llevar(k.pantallaHeroina, 400);
    // While waiting his x stays where it was and his state stays walking.
    const int x = j.X;
    a.e.Frames(100);
    EXPECT_EQ(j.LuchaIniciada, !k.espera)
        << k.pantallas << " screens, she is on " << k.pantallaHeroina;
    EXPECT_EQ(j.X == x && j.EstadoJefe == JefeCaminando, k.espera) << k.pantallas;
    EXPECT_EQ(PantallaHeroina, k.pantallaHeroina);
  }
}

TEST(Jefe, WhileWaitingHeIsDrawnButTouchesNothingAndCoconutsPassThroughHim) {
  TArena a;
  TGrumbolt& j = a.Jefe();
  Llevar(1, 300);
  Camara = -300;  // his screen's x 200 is at 540 on the picture
  a.e.Frames(5);
  EXPECT_TRUE(Textura(SpriteEspecie[kEspecieGrumbolt], 1)) << "drawn standing, facing right";
  ASSERT_EQ(SpriteEspecie[kEspecieGrumbolt]->X, 540);
  const int bx = SpriteEspecie[kEspecieGrumbolt]->X, by = SpriteEspecie[kEspecieGrumbolt]->Y;

  // Her picture on his and a coconut over him: while she is on screen 1 neither counts.
  Heroe->Sprite->X = bx;
  Heroe->Sprite->Y = by + 40;
  CocoEn(bx + 40, by);
  j.Actualizar();
  EXPECT_FALSE(Muriendo());
  EXPECT_EQ(j.Vida, 3);
  EXPECT_FALSE(j.LuchaIniciada);

  PantallaHeroina = 2;  // the same contact and coconut once she is on his screen
  // The same contact then kills her and the coconut hits him.
  j.Actualizar();
  EXPECT_TRUE(Muriendo());
  EXPECT_EQ(j.Vida, 2);
  EXPECT_TRUE(j.LuchaIniciada);
}

TEST(Jefe, WalksThenStopsTwoToFourSecondsAndThrowsThreeCreaturesOncePerStop) {
  TArena a;
  TGrumbolt& j = a.Jefe();
  Llevar(2, 400);
  int paradas = 0, lanzamientos = 0, xMin = j.X, xMax = j.X;
  std::uint32_t inicioParada = 0, inicioPaseo = 0;
  bool lanzadoEnParada = false;
  int paseos = 0;
  // 4000 frames are 80 s at 20 ms a frame.
  for (int f = 0; f < 4000; ++f) {
    // His state, place and times before the frame, to compare with after it.
    const int estado = j.EstadoJefe, x = j.X, paseo = j.TiempoPaseo, parada = j.TiempoParada;
    const bool activo = j.Proyectiles[1].Activo;
    a.e.Frame();
    const std::uint32_t ahora = Ticks();
    xMin = std::min(xMin, j.X);
    xMax = std::max(xMax, j.X);
    if (estado == JefeCaminando) {
      EXPECT_EQ(std::abs(j.X - x), 2) << "frame " << f << ": he walks 2 pixels a frame";
      if (j.EstadoJefe == JefeCaminando) {
        // Walking frames count from 1 facing right and from 6 facing left, plus the shared walk
        // index.
        const int base = j.Retroceso ? 6 : 1;
        EXPECT_EQ(SpriteEspecie[kEspecieGrumbolt]->TexturaElegida,
                  j.PasosJefe[IndiceVillano] + base);
      }
    } else {
      EXPECT_EQ(j.X, x) << "frame " << f << ": no walking while stopped";
    }
    if (estado == JefeCaminando && j.EstadoJefe == JefeParado) {
      // The first walk is skipped: it began before the loop, when inicioPaseo was not yet set.
      if (paseos++ > 0) {
        // A walk lasts its TiempoPaseo, ended in the first frame past it; TiempoPaseo is 3000 to
        // 5999 ms.
        EXPECT_GT(ahora - inicioPaseo, static_cast<std::uint32_t>(paseo));
        EXPECT_LE(ahora - inicioPaseo, static_cast<std::uint32_t>(paseo) + 20);
        EXPECT_GE(paseo, 3000);
        EXPECT_LE(paseo, 5999);
      }
      inicioParada = ahora;
      lanzadoEnParada = false;
      ++paradas;
    }
    const std::uint32_t t = ahora - inicioParada;
    if (estado == JefeParado) {
      // A throw shows as projectile 1 turning active during a stop.
      const bool lanza = !activo && j.Proyectiles[1].Activo;
      if (lanza) {
        ++lanzamientos;
        EXPECT_FALSE(lanzadoEnParada) << "one throw per stop";
        EXPECT_GT(t, 2000u);
        EXPECT_LE(t, 2020u) << "in the first frame past 2000 ms";
        EXPECT_EQ(j.Proyectiles[1].Sprite, SpriteEspecie[kEspecieAvispaRoja]);
        EXPECT_EQ(j.Proyectiles[2].Sprite, SpriteEspecie[kEspeciePeluso]);
        EXPECT_EQ(j.Proyectiles[3].Sprite, SpriteEspecie[kEspecieTortuga]);
        EXPECT_TRUE(j.Proyectiles[2].Activo && j.Proyectiles[3].Activo);
        EXPECT_FALSE(j.Proyectiles[4].Activo);
        lanzadoEnParada = true;
      }
      if (j.EstadoJefe == JefeParado) {
        const bool izquierda = j.Retroceso;
        // Frame 11 or 16 winds up until 2000 ms, then 12 or 17 throws, the higher ones facing
        // left.
        EXPECT_EQ(SpriteEspecie[kEspecieGrumbolt]->TexturaElegida,
                  t <= 2000 ? (izquierda ? 16 : 11) : (izquierda ? 17 : 12))
            << "winding up, then throwing; t " << t;
      } else {
        EXPECT_TRUE(lanzadoEnParada) << "a stop never ends without its throw";
        // A stop lasts its TiempoParada, 2000 to 3999 ms, ended in the first frame past it.
        EXPECT_GT(t, static_cast<std::uint32_t>(parada));
        EXPECT_LE(t, static_cast<std::uint32_t>(parada) + 20);
        EXPECT_GE(parada, 2000);
        EXPECT_LE(parada, 3999);
        inicioPaseo = ahora;
      }
    }
  }
  EXPECT_GE(paradas, 8);
  // If the loop ends inside a stop before its throw, that stop has no throw yet.
  EXPECT_EQ(lanzamientos, paradas - (j.EstadoJefe == JefeParado && !lanzadoEnParada ? 1 : 0));
  // His patrol is x 120..398; he may pass a marker by one 2-pixel step before turning.
  EXPECT_GE(xMin, 118) << "he turns at the markers";
  EXPECT_LE(xMax, 400);
  EXPECT_LT(xMin, 140);
  EXPECT_GT(xMax, 380);
  EXPECT_FALSE(Muriendo());
}

TEST(Jefe, TheCreaturesFlyTheirArcsInTheDirectionHeFaces) {
  for (const bool izquierda : {false, true}) {
    TArena a;
    TGrumbolt& j = a.Jefe();
    Llevar(2, 400);
    // One frame first so the fight has begun before the throw.
    a.e.Frame();
    j.Retroceso = izquierda;
    HacerLanzar(a);
    ASSERT_TRUE(j.Proyectiles[1].Activo);
    // He is on screen 2, so his picture's x is his x plus the camera plus 640.
    const int x0 = j.X + Camara + 640, y0 = SpriteEspecie[kEspecieGrumbolt]->Y + 50;
    struct Vuelo {
      TSprite* sprite;
      double vx, cima;  // pixels per frame; how far above the start the arc peaks
      int xMin, xMax, yMin;
      bool activo;
    };
    // Speeds of 2, 3 and 4 pixels a frame, with the slowest arc peaking highest.
    Vuelo vuelos[3] = {{SpriteEspecie[kEspecieAvispaRoja], 2, 248.5, x0, x0, y0, true},
                       {SpriteEspecie[kEspeciePeluso], 3, 183, x0, x0, y0, true},
                       {SpriteEspecie[kEspecieTortuga], 4, 127.5, x0, x0, y0, true}};
    for (const Vuelo& v : vuelos) {
      EXPECT_EQ(v.sprite->X, x0) << "thrown from his left edge";
      EXPECT_EQ(v.sprite->Y, y0) << "50 pixels below his top";
    }
    for (int f = 0; f < 400; ++f) {
      a.e.Frame();
      for (int i = 0; i < 3; ++i) {
        Vuelo& v = vuelos[i];
        if (!v.activo) continue;
        // A record stops once its creature goes inactive.
        v.activo = j.Proyectiles[i + 1].Activo;
        v.xMin = std::min(v.xMin, v.sprite->X);
        v.xMax = std::max(v.xMax, v.sprite->X);
        v.yMin = std::min(v.yMin, v.sprite->Y);
        EXPECT_EQ(j.Proyectiles[i + 1].VelocidadX, izquierda ? -v.vx : v.vx);
      }
    }
    for (const Vuelo& v : vuelos) {
      EXPECT_FALSE(v.activo) << v.sprite->Nombre << " leaves at the bottom";
      EXPECT_NEAR(v.yMin, y0 - v.cima, 1.0) << v.sprite->Nombre;
      // Each ends below y 470, off the bottom.
      EXPECT_GT(v.sprite->Y, 470) << v.sprite->Nombre;
      // The throw point is the extreme on the side he faces away from.
      EXPECT_EQ(izquierda ? v.xMax : v.xMin, x0) << v.sprite->Nombre;
    }
    const int alcance[3] = {vuelos[0].xMax - vuelos[0].xMin, vuelos[1].xMax - vuelos[1].xMin,
                            vuelos[2].xMax - vuelos[2].xMin};
    EXPECT_LT(alcance[0], alcance[1]) << "the wasp slowest";
    EXPECT_LT(alcance[1], alcance[2]) << "the turtle fastest";
    EXPECT_FALSE(Muriendo());
  }
}

TEST(Jefe, ACoconutLiesInOneOfSixPlacesOfTheLastScreenAndANewOneComesOnlyWhenNoneIsLeft) {
  // The six (column, row) cells a coconut may lie in.
  const std::set<std::pair<int, int>> lugares = {{5, 5}, {6, 4}, {8, 4}, {9, 4}, {11, 4}, {12, 5}};
  for (const int pantallas : {2, 15}) {
    TArena a(pantallas);
    TGrumbolt& j = a.Jefe();
    ASSERT_EQ(CocosEn(pantallas).size(), 1u) << "the first coconut is there from the start";
    EXPECT_TRUE(lugares.count(CocosEn(pantallas)[0]));
    EXPECT_TRUE(CocoEnRejilla);

    std::set<std::pair<int, int>> vistos;
    for (int i = 0; i < 200; ++i) {
      // Each round clears every coconut and places a new one; 200 rounds must reach all six cells.
      for (const auto& [c, r] : CocosEn(pantallas)) Rejilla[pantallas].CapaObjetos[c][r] = 0;
      ColocarCoco();
      ASSERT_EQ(CocosEn(pantallas).size(), 1u);
      vistos.insert(CocosEn(pantallas)[0]);
    }
    EXPECT_EQ(vistos, lugares) << pantallas << " screens";

    // A throw while a coconut lies in the grid adds none; once she dropped it, the next does.
    Llevar(pantallas, 400);
    for (const bool enRejilla : {true, false}) {
      const auto antes = CocosEn(pantallas);
      if (!enRejilla) {
        // Taking it out of the grid and dropping it stands for her having used it.
        Rejilla[pantallas].CapaObjetos[antes[0].first][antes[0].second] = 0;
        SoltarCoco(0, 0);
      }
      // Projectile 1 is made inactive so HacerLanzar's stop can throw again.
      j.Proyectiles[1].Activo = false;
      HacerLanzar(a);
      ASSERT_TRUE(j.Proyectiles[1].Activo);
      EXPECT_EQ(CocosEn(pantallas).size(), 1u);
      if (enRejilla) {
        EXPECT_EQ(CocosEn(pantallas), antes);
      }
      EXPECT_TRUE(CocoEnRejilla);
    }
  }
}

TEST(Jefe, ACoconutHitsWhenItsPictureOverlapsHisBoundsIncluded) {
  TArena a;
  TGrumbolt& j = a.Jefe();
  Llevar(2, 400);
  a.e.Frame();
  const int bx = SpriteEspecie[kEspecieGrumbolt]->X, by = SpriteEspecie[kEspecieGrumbolt]->Y;
  struct Caso {
    int dx, dy;  // coconut picture relative to his
    bool golpe;
  };
  // The coconut is 40 x 40 and he is 122 x 144, so dx from -40 to 122 and dy from -40 to 144
  // touch; the edges count.
  const Caso casos[] = {{-40, 0, true},  {-41, 0, false},  {122, 0, true}, {123, 0, false},
                        {0, -40, true},  {0, -41, false},  {0, 144, true}, {0, 145, false},
                        {60, 100, true}, {-41, -41, false}};
  for (const Caso& k : casos) {
    j.Vida = 3;
    Detener(j);
    CocoEn(bx + k.dx, by + k.dy);
    j.Actualizar();
    EXPECT_EQ(j.Vida, k.golpe ? 2 : 3) << k.dx << ", " << k.dy;
    // A hit stops the coconut falling and sets its place and picture to 0.
    EXPECT_EQ(Coco.Cayendo, !k.golpe);
    if (k.golpe) {
      EXPECT_EQ(j.EstadoJefe, JefeGolpeado);
      EXPECT_EQ(SpriteEspecie[kEspecieCoco]->X, 0);
      EXPECT_EQ(SpriteEspecie[kEspecieCoco]->Y, 0);
      EXPECT_EQ(Coco.X, 0);
      EXPECT_EQ(Coco.Y, 0);
    }
  }
  Detener(j);
  CocoEn(bx, by);
  // The same overlap with the coconut not falling must not hit.
  Coco.Cayendo = false;
  j.Actualizar();
  EXPECT_EQ(j.Vida, 3) << "a coconut lying still hits nothing";
}

TEST(Jefe, ACoconutHitsWhereHeAndItAreNowNotWhereTheyWereLastDrawn) {
  TArena a;
  TGrumbolt& j = a.Jefe();
  Llevar(2, 400);
  a.e.Frame();
  const int bx = SpriteEspecie[kEspecieGrumbolt]->X, by = SpriteEspecie[kEspecieGrumbolt]->Y,
            x = j.X;
  struct Caso {
    const char* que;
    int cocoX, dibujoCocoX;  // where the coconut is now, and where it was drawn
    int pasos;               // pixels he has walked since he was drawn
    bool golpe;
  };
  const Caso casos[] = {
      {"coconut now on him, drawn away", bx + 40, -300, 0, true},
      {"coconut drawn on him, now away", bx - 200, bx + 40, 0, false},
      {"he walked away from under it", bx + 40, bx + 40, 300, false},
      {"he walked under it", bx + 340, bx + 340, 300, true},
  };
  for (const Caso& k : casos) {
    j.Vida = 3;
    // He is moved but his picture is put back where it was drawn, so only his current place can
    // decide.
    j.X = x + k.pasos;
    Detener(j);
    CocoEn(k.dibujoCocoX, by + 50);
    // The coconut's current place and its drawn picture differ on purpose.
    Coco.X = k.cocoX - Camara;
    SpriteEspecie[kEspecieGrumbolt]->X = bx;
    j.Actualizar();  // updated, not drawn
    EXPECT_EQ(j.Vida, k.golpe ? 2 : 3) << k.que;
    Coco.Cayendo = false;
  }
}

TEST(Jefe, AHitShows17Or12ThenFlashesTwoSecondsAndHeWalksTowardHer) {
  struct Caso {
    bool izquierda;
    int xHeroina;  // on the picture; he stands at 200..322
    int golpe, herido, sano;
    bool despues;  // facing left afterwards
  };
  // Facing left the hit shows 17 and flashes 18 and 6; facing right 12, 13 and 1; she stands on
  // the side opposite his facing, so he turns to her.
  const Caso casos[] = {{true, 560, 17, 18, 6, false}, {false, 20, 12, 13, 1, true}};
  for (const Caso& k : casos) {
    TArena a;
    TGrumbolt& j = a.Jefe();
    Llevar(2, k.xHeroina);
    a.e.Frame();
    Detener(j);
    j.Retroceso = k.izquierda;
    a.e.Frame();
    CocoEn(SpriteEspecie[kEspecieGrumbolt]->X, SpriteEspecie[kEspecieGrumbolt]->Y);
    a.e.Frame();
    ASSERT_EQ(j.EstadoJefe, JefeGolpeado);
    EXPECT_EQ(j.Vida, 2);
    const std::uint32_t golpe = Ticks();
    std::vector<int> texturas = {SpriteEspecie[kEspecieGrumbolt]->TexturaElegida};
    // The 3000 ms bound ends the loop if he stays hit.
    while (j.EstadoJefe == JefeGolpeado && Ticks() - golpe < 3000) {
      a.e.Frame();
      if (j.EstadoJefe == JefeGolpeado)
        texturas.push_back(SpriteEspecie[kEspecieGrumbolt]->TexturaElegida);
    }
    // Exactly 2000 ms: he leaves the hit state on that frame.
    EXPECT_EQ(Ticks() - golpe, 2000u) << "flashing for 2 s";
    // The hit picture, then the flashing: hurt and well, each held 3 frames.
    EXPECT_TRUE(texturas[0] == k.golpe || texturas[0] == k.herido) << texturas[0];
    int cambios = 0;
    for (std::size_t i = 1; i < texturas.size(); ++i) {
      if (texturas[i] == texturas[i - 1]) continue;
      ++cambios;
      // After each change the frame must be the other of hurt and well.
      EXPECT_EQ(texturas[i], texturas[i - 1] == k.herido ? k.sano : k.herido) << i;
    }
    // Two seconds are 100 frames; holding each picture 3 frames gives about 33 changes.
    EXPECT_GE(cambios, 30);
    EXPECT_EQ(j.EstadoJefe, JefeCaminando);
    // After a hit he walks for 1000 ms.
    EXPECT_EQ(j.TiempoPaseo, 1000);
    EXPECT_EQ(j.Retroceso, k.despues) << "he turns toward her";
  }
}

TEST(Jefe, TheThirdHitDefeatsHimHeJumpsUpFallsOffAndTheEndingFollows) {
  TArena a;
  TGrumbolt& j = a.Jefe();
  Llevar(2, 400);
  a.e.Frame();
  // Each hit: stop him, draw a frame, drop the coconut on his picture, run a frame.
  for (int golpe = 1; golpe <= 3; ++golpe) {
    Detener(j);
    a.e.Frame();
    CocoEn(SpriteEspecie[kEspecieGrumbolt]->X, SpriteEspecie[kEspecieGrumbolt]->Y);
    a.e.Frame();
    EXPECT_EQ(j.Vida, 3 - golpe);
  }
  ASSERT_EQ(j.EstadoJefe, JefeDerrotado);
  EXPECT_EQ(j.VelocidadCaida, -19) << "-20, one frame of the fall done";
  const int y0 = SpriteEspecie[kEspecieGrumbolt]->Y;
  const int bx = SpriteEspecie[kEspecieGrumbolt]->X;

  // Down, he no longer touches her and a late coconut passes through him.
  Heroe->Sprite->X = bx;
  Heroe->Sprite->Y = SpriteEspecie[kEspecieGrumbolt]->Y + 40;
  CocoEn(bx, SpriteEspecie[kEspecieGrumbolt]->Y);
  // His y is kept so the fall step this call makes can be undone.
  const int y = j.Y;
  j.Actualizar();
  EXPECT_FALSE(Muriendo());
  EXPECT_EQ(j.EstadoJefe, JefeDerrotado);
  EXPECT_EQ(j.Vida, 0);
  Coco.Cayendo = false;
  j.Y = y;  // that call was one frame of the fall too
  j.VelocidadCaida = -19;

  int yMin = y0, frames = 0, cambios = 0, previa = SpriteEspecie[kEspecieGrumbolt]->TexturaElegida;
  int yAnterior = SpriteEspecie[kEspecieGrumbolt]->Y;
  while (!Cerrando && frames < 400) {
    yAnterior = SpriteEspecie[kEspecieGrumbolt]->Y;
    a.e.Frame();
    ++frames;
    yMin = std::min(yMin, SpriteEspecie[kEspecieGrumbolt]->Y);
    const int textura = SpriteEspecie[kEspecieGrumbolt]->TexturaElegida;
    if (textura != previa) {
      ++cambios;
      // Falling, he alternates frames 13 and 18.
      EXPECT_TRUE(textura == 13 || textura == 18) << textura;
    }
    previa = textura;
    if (!Cerrando) {
      // The ending must not be chosen before the screen starts closing.
      EXPECT_NE(Destino, kDestinoFinal);
    }
  }
  EXPECT_NEAR(yMin, y0 - 190, 2) << "about 210 pixels up from where the fall began";
  // So a change every 10 to 12 frames.
  EXPECT_GT(cambios, frames / 12);
  EXPECT_LT(cambios, frames / 10);
  ASSERT_TRUE(Cerrando);
  EXPECT_EQ(Destino, kDestinoFinal);
  // The ending comes only after his picture passes y 2000.
  EXPECT_GT(yAnterior, 2000) << "his picture had passed y 2000";
  EXPECT_FALSE(Muriendo());
}

TEST(Jefe, HeAndHisCreaturesKillHerShieldOrNot) {
  TArena a;
  TGrumbolt& j = a.Jefe();
  Llevar(2, 400);
  a.e.Frame();
  const int bx = SpriteEspecie[kEspecieGrumbolt]->X, by = SpriteEspecie[kEspecieGrumbolt]->Y;
  struct Contacto {
    int dx, dyCentro;  // her picture's x and her centre's y relative to his picture
    bool muere;
  };
  // She must stand wholly within 30 pixels either side of him, her centre within his height.
  const Contacto contactos[] = {{-30, 0, true}, {-31, 0, false}, {85, 0, true},   {86, 0, false},
                                {0, -1, false}, {0, 144, true},  {0, 145, false}, {20, 70, true}};
  // The shield changes nothing: each contact has the same outcome with or without it.
  for (const bool escudo : {false, true}) {
    for (const Contacto& k : contactos) {
      Revivir();
      Heroe->Escudo = escudo;
      Heroe->Sprite->X = bx + k.dx;
      Heroe->Sprite->Y = by + k.dyCentro - 30;
      Detener(j);
      j.Actualizar();
      EXPECT_EQ(Muriendo(), k.muere) << k.dx << ", " << k.dyCentro << (escudo ? " shield" : "");
    }
  }

  struct Roce {
    int dx, dy;  // the creature's picture relative to hers (67 x 60; it is 40 x 40)
    bool muere;
  };
  // Her picture is 67 x 60 and the creature's 40 x 40: dx -40 to 67 and dy -40 to 60 touch, edges
  // included.
  const Roce roces[] = {{-40, 0, true}, {-41, 0, false}, {67, 0, true}, {68, 0, false},
                        {0, -40, true}, {0, -41, false}, {0, 60, true}, {0, 61, false}};
  const int hx = 300, hy = 100;
  for (const bool escudo : {false, true}) {
    for (const Roce& k : roces) {
      Revivir();
      Heroe->Escudo = escudo;
      Heroe->Sprite->X = hx;
      Heroe->Sprite->Y = hy;
      TProyectil& p = j.Proyectiles[1];
      // The creature's X is the inverse of the picture's x = X + 640 + camera, so its picture
      // lands at her picture plus (dx, dy).
      p = {static_cast<double>(hx + k.dx - Camara - 640),
           static_cast<double>(hy + k.dy),
           0,
           0,
           true,
           SpriteEspecie[kEspecieTortuga]};
      // Drawing is where a creature's contact with her is checked.
      j.Dibujar();
      EXPECT_EQ(Muriendo(), k.muere) << k.dx << ", " << k.dy << (escudo ? " shield" : "");
      // Made inactive so the next case starts with no creature.
      p.Activo = false;
    }
  }
}

TEST(Jefe, FrozenHeStandsButHisCreaturesFlyOnAndKillPausedNothingMovesOrKills) {
  for (const bool pausa : {false, true}) {
    TArena a;
    TGrumbolt& j = a.Jefe();
    Llevar(2, 400);
    a.e.Frame();
    HacerLanzar(a);
    ASSERT_TRUE(j.Proyectiles[1].Activo);
    // Paused in one round, frozen for 1000 ms in the other.
    if (pausa) {
      EnPausa = true;
      SaliendoDePausa = false;
    } else {
      Heroe->Congelacion = true;
      Heroe->TiempoCongelacion = 1000;
    }
    const int x = j.X, estado = j.EstadoJefe;
    const double y = j.Proyectiles[1].Y;
    a.e.Frames(60);
    EXPECT_EQ(j.X, x);
    EXPECT_EQ(j.EstadoJefe, estado) << "his clock runs, his state does not";
    if (pausa)
      EXPECT_EQ(j.Proyectiles[1].Y, y) << "the wasp hangs in the air";
    else
      EXPECT_LT(j.Proyectiles[1].Y, y - 100) << "the wasp rose";
    // She stands where the turtle is drawn next (the test reads her picture as last drawn).
    const TProyectil& t = j.Proyectiles[3];
    ASSERT_TRUE(t.Activo);
    // The same mapping from level to picture x as at the throw.
    Heroe->Sprite->X = static_cast<int>(t.X) + 640 + Camara;
    Heroe->Sprite->Y = static_cast<int>(t.Y);
    a.e.Frame();
    EXPECT_EQ(Muriendo(), !pausa) << (pausa ? "paused" : "frozen");
    EnPausa = false;
  }
}

namespace {
// The arena as level files, so that a death replays it through the level loader.
std::map<std::string, std::vector<std::uint8_t>> ficherosNivel;

std::vector<std::uint8_t> LeerFichero(const std::string& miembro) {
  const auto it = ficherosNivel.find(miembro);
  // An unknown name gives an empty file.
  return it == ficherosNivel.end() ? std::vector<std::uint8_t>() : it->second;
}

// Level 40 belongs to no world: its load keeps the blank creature pictures of the arena.
constexpr int kFaseArena = 40;

void GuardarArena(bool conJefe) {
  ficherosNivel.clear();
  // The level's list names two screen files, a1 and a2.
  const std::string lista = "a1\r\na2\r\n";
  ficherosNivel[NombreLista(kFaseArena)] = {lista.begin(), lista.end()};
  for (int s = 1; s <= 2; ++s) {
    std::vector<std::uint8_t> b;
    for (const bool objetos : {false, true})
      for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 16; ++c) {
          const std::uint8_t o = Rejilla[s].CapaObjetos[c][r];
          // Each screen file is its 12 x 16 piece cells, then its object cells; object 73 is
          // always left out, and 72 too without the boss.
          b.push_back(!objetos                           ? Rejilla[s].CapaPiezas[c][r]
                      : o == 73 || (o == 72 && !conJefe) ? 0
                                                         : o);
        }
    if (s == 1) {
      // Screen 1 carries 90 more bytes and the level's tile kinds after the grid.
      b.insert(b.end(), 90, ' ');
      b.insert(b.end(), {1, 2, 2, 1, 16, 1, 3});  // ground 2; solid 1, 16; deadly 3
    }
    ficherosNivel["a" + std::to_string(s)] = b;
  }
}
}  // namespace

TEST(Jefe, ADeathReplaysTheLevelWithAFreshBossAndTheSharedWalkIndexAt1) {
  for (const bool conJefe : {true, false}) {
    TArena a;
    GuardarArena(conJefe);
    // The former reader is kept to restore it at the end.
    const TLectorNiveles lector = SustituirLectorNiveles(LeerFichero);
    FaseCargada = kFaseArena;
    CargarFase(kFaseArena, false, false);
    Llevar(2, 400);
    a.e.Frames(2);
    ASSERT_EQ(JefeActual() != nullptr, conJefe);
    // One life left, to see a fresh boss with 3.
    if (conJefe) a.Jefe().Vida = 1;
    // Set to 6 to see the replay put it back to 1.
    IndiceVillano = 6;
    // Cleared so the loop waits for this death's retry.
    Destino = 0;
    Heroe->Morir();
    int frames = 0;
    // Waits up to 300 frames for the retry to stand still on the game screen.
    while (!(Destino == kDestinoReintentar && PantallaActual == kPantallaJuego && !Cerrando &&
             !Abriendo) &&
           frames++ < 300)
      a.e.Frame();
    EXPECT_EQ(IndiceVillano, 1) << (conJefe ? "with" : "without") << " a boss";
    EXPECT_EQ(PantallaHeroina, 2) << "she restarts where she died";
    EXPECT_EQ(Heroe->Vidas, 2);
    if (conJefe) {
      TGrumbolt& j = a.Jefe();
      EXPECT_EQ(j.Vida, 3);
      EXPECT_FALSE(j.LuchaIniciada);
      EXPECT_EQ(CocosEn(2).size(), 1u);
      a.e.Frame();
      EXPECT_TRUE(j.LuchaIniciada) << "she is on his screen again";
    }
    // The former level reader is restored for the next round and test.
    SustituirLectorNiveles(lector);
  }
}
TEST(Jefe, AWholeFightThreeCoconutsDroppedByInputAndTheEnding) {
  // The walkway in row 7.
  TArena a(2, 7);
  TGrumbolt& j = a.Jefe();
  TPilotoJefe piloto;
  int frames = 0, golpes = 0, vida = j.Vida;
  std::string estadoFinal;
  while (!(Cerrando && Destino == kDestinoFinal) && frames < 15000) {
    // Each frame the pilot picks keys from the boss's state.
    Pulsar(piloto.Teclas(j));
    a.e.Frame();
    ++frames;
    // Any death fails the fight at once.
    ASSERT_FALSE(Muriendo()) << "frame " << frames;
    if (j.Vida != vida) ++golpes, vida = j.Vida;
  }
  Pulsar({});
  std::printf("fight won in %d frames\n", frames);
  EXPECT_EQ(golpes, 3);
  ASSERT_EQ(j.EstadoJefe, JefeDerrotado);
  ASSERT_TRUE(Cerrando) << "no ending after " << frames << " frames";
  EXPECT_EQ(Destino, kDestinoFinal);
  // The status line shows the boss fight and his life at 0.
  EXPECT_NE(LineaEstado().find("jefe=3 vidajefe=0"), std::string::npos) << LineaEstado();

  // On to the ending: its pictures, the castle's scenery (level 32) and world 6's pictures, with
  // whatever of them this build still lacks made from world 1's.
  const TDatosEscenas datos;
  // The executable's path points at the scenes' data so the ending can load its pictures.
  RutaEjecutable = datos.Ruta();
  ASSERT_TRUE(FramesHasta([] { return PantallaQuieta(kPantallaFinal1); }, 100));
  // The ending loads level 32's scenery.
  EXPECT_EQ(FaseCargada, 32);
  EXPECT_EQ(Heroe->Sprite->X, 550);
  a.e.Frames(40);
  EXPECT_EQ(PantallaActual, kPantallaFinal1);
  EXPECT_NE(LineaEstado().find("pantalla=6 "), std::string::npos) << LineaEstado();
  EXPECT_NE(LineaEstado().find("escena=" + std::to_string(RelojEscena())), std::string::npos);
  EXPECT_GT(RelojEscena(), 800u);
}
