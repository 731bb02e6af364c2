// The picture sheets: each archive member that the game cuts into frames, with its size and its
// frame size (0 x 0: a single picture). The game, the forge and the tests read sizes from here.
// Owns no state.
#pragma once

#include <string_view>

struct THoja {
  std::string_view Miembro;
  int Ancho, Alto;            // pixels
  int AnchoFrame, AltoFrame;  // pixels; 0 for a single picture
  constexpr bool Animada() const { return AnchoFrame > 0; }
  constexpr int Columnas() const { return AnchoFrame > 0 ? Ancho / AnchoFrame : 1; }
  constexpr int Filas() const { return AltoFrame > 0 ? Alto / AltoFrame : 1; }
};

inline constexpr THoja kHojas[] = {
    // The heroine and the play pictures.
    {"tobolino.png", 335, 240, 67, 60},
    {"tobolinoes_mini.png", 204, 288, 51, 48},  // one friend a row
    {"pausa.png", 303, 292, 0, 0},
    {"numeros.png", 352, 43, 32, 43},
    {"simbolos.png", 81, 207, 81, 69},
    {"humo.png", 67, 240, 67, 60},
    {"estrella.png", 20, 16, 0, 0},
    {"llave.png", 40, 800, 40, 40},
    {"ayuda.png", 92, 140, 92, 70},
    {"plataformas.png", 80, 80, 80, 40},
    {"objetos.png", 40, 3240, 40, 40},  // object code n at row n; then kFilasPuertaCerrada
    {"escudo.png", 70, 68, 0, 0},
    // The records: digits 0-9, ": . / -", then the stopwatch, strawberry, tick and crown; and
    // their panel. In the map's archive and the play archive.
    {"plusmarcas.png", 432, 24, 24, 24},
    {"panel_plusmarcas.png", 236, 62, 0, 0},
    // The options screen's picture settings: scaling, smooth motion, timer; off then on.
    {"ajustes_imagen.png", 216, 144, 72, 72},
    // The creatures: four animation columns by two rows.
    {"raton.png", 180, 56, 45, 28},
    {"abejorro.png", 180, 56, 45, 28},
    {"abejorro_rojo.png", 180, 56, 45, 28},
    {"tortuga.png", 180, 56, 45, 28},
    {"pajaro_violeta.png", 180, 56, 45, 28},
    {"pajaro_blanco.png", 180, 56, 45, 28},
    {"peluso.png", 180, 56, 45, 28},
    {"mariposa_verde.png", 180, 56, 45, 28},
    {"mariposa_naranja.png", 180, 56, 45, 28},
    {"serpiente.png", 180, 56, 45, 28},
    {"rana.png", 180, 56, 45, 28},
    {"erizo.png", 180, 56, 45, 28},
    {"gusano.png", 180, 56, 45, 28},
    {"buho.png", 180, 56, 45, 28},
    {"raton_blanco.png", 180, 56, 45, 28},
    {"murcielago.png", 180, 56, 45, 28},
    {"fantasma.png", 67, 120, 67, 60},  // row 0 faces left
    {"grumbolt.png", 611, 577, 122, 144},
    {"coco.png", 40, 40, 0, 0},
    {"idea_grumbolt.png", 170, 111, 0, 0},
    // The worlds: backgrounds, and tile sheets with tile code n at row n.
    {"fondo_tobolinoa_2.png", 640, 480, 0, 0},
    {"fondo_marino_2.png", 640, 480, 0, 0},
    {"fondo_fresinata.png", 640, 480, 0, 0},
    {"fondo_perenne_2.png", 640, 480, 0, 0},
    {"fondo_cavernicola_2.png", 640, 480, 0, 0},
    {"fondo_grumbolt.png", 640, 480, 0, 0},
    {"piezas_tobolinoa.png", 40, 2120, 40, 40},
    {"piezas_marino.png", 40, 1320, 40, 40},
    {"piezas_fresinata.png", 40, 1320, 40, 40},
    {"piezas_perenne.png", 40, 1800, 40, 40},
    {"piezas_cavernicola.png", 40, 1640, 40, 40},
    {"piezas_grumbolt.png", 40, 1280, 40, 40},
};

// The closed door is 2 x 2 like the open one: the door's own row holds its lower right quarter,
// these rows of "objetos.png", past the last object code, its upper left, upper right and lower
// left quarters.
inline constexpr int kFilasPuertaCerrada[] = {78, 79, 80};

// The sheet of a member; a missing member does not compile where the call is constant.
constexpr const THoja& Hoja(std::string_view miembro) {
  for (const THoja& h : kHojas)
    if (h.Miembro == miembro) return h;
  throw "no such sheet";
}
