// The world map in both languages, the heroine's small walk sheet and the completed-level mark.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

#include "tools/forja/interfaz.h"

namespace interfaz {

using namespace lienzo;

namespace {
constexpr double kPi = std::numbers::pi;

// Node centres of levels 1..30, in play order.
constexpr double kNodos[30][2] = {
    {118, 75},  {133, 121}, {122, 161}, {98, 203},  {79, 239},  {94, 279},  {123, 316}, {168, 331},
    {220, 336}, {258, 370}, {315, 381}, {358, 355}, {369, 306}, {361, 257}, {326, 231}, {308, 189},
    {309, 140}, {328, 93},  {382, 81},  {435, 104}, {483, 120}, {530, 143}, {549, 186}, {536, 231},
    {507, 265}, {488, 305}, {489, 350}, {511, 390}, {553, 399}, {599, 392}};

using TNombresMundos = std::array<std::string, 6>;

// The centre X, Y and the radii Rx, Ry of one ellipse, in map pixels.
struct TElipse {
  double X, Y, Rx, Ry;
};

// The path of a land: its ellipses with bumps along their rims, for a hand-drawn coast.
void Costa(cairo_t* cr, const std::vector<TElipse>& partes, double crecer) {
  // semilla keeps counting across all the ellipses of a land, so no two bumps share an angle
  // offset or size. Nothing random is used, so every run, and both map languages, draw the same
  // coast.
  int semilla = 0;
  for (const TElipse& e : partes) {
    const double rx = e.Rx + crecer, ry = e.Ry + crecer;
    Elipse(cr, e.X, e.Y, rx, ry);
    // The bump count grows with size and is truncated: rx + ry = 90 gives 10 bumps, and a sum
    // under 9 gives none.
    const int bultos = static_cast<int>((rx + ry) / 9);
    for (int i = 0; i < bultos; ++i, ++semilla) {
      // The bumps are spaced evenly round the rim, then turned by semilla × 0.37 radians so that
      // the ellipses do not line up.
      const double a = i * 2 * kPi / bultos + semilla * 0.37;
      // The bump radius is 0.22 ± 0.08 of the smaller radius, so from 0.14 to 0.30 of it.
      const double r = std::min(rx, ry) * (0.22 + 0.08 * std::sin(semilla * 2.3));
      // A new sub-path keeps each bump circle apart, so no line joins it to the point where the
      // last one ended.
      cairo_new_sub_path(cr);
      // The centre is pulled 0.7 r inside the rim, so about 0.3 r of each bump pokes out past the
      // ellipse.
      cairo_arc(cr, e.X + std::cos(a) * (rx - r * 0.7), e.Y + std::sin(a) * (ry - r * 0.7), r, 0,
                2 * kPi);
    }
  }
}

// A land of several overlapping ellipses with one outline round them all and a ring of foam.
void Tierra(cairo_t* cr, const std::vector<TElipse>& partes, const TColor& color, double crecer,
            bool espuma = true) {
  // The coast is first stroked 16 wide in translucent pale blue. The land is filled over it
  // afterwards, so only the outer half of that stroke shows, as a ring of foam.
  if (espuma) {
    Costa(cr, partes, crecer);
    Linea(cr, ConAlfa(Hex(0xBFF4FF), 0.55), 16);
  }
  // The bounding box starts at ±1e9 so that the first ellipse sets it. It uses the radii without
  // crecer, so the gradient spans the land's core.
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const TElipse& e : partes) {
    x0 = std::min(x0, e.X - e.Rx);
    y0 = std::min(y0, e.Y - e.Ry);
    x1 = std::max(x1, e.X + e.Rx);
    y1 = std::max(y1, e.Y + e.Ry);
  }
  // The coast path is built again here for the land's own outline and fill.
  Costa(cr, partes, crecer);
  Silueta(cr, 3);
  Volumen(cr, color, x0, y0, x1 - x0, y1 - y0, 0);
}

void Oceano(cairo_t* cr) {
  // A radial background centred on the canvas, light within radius 60 and fading to dark blue at
  // 420.
  FondoRadial(cr, 320, 240, 60, 320, 240, 420, Hex(0x45BDF2), Hex(0x1261B8));
  for (int i = 0; i < 60; ++i) {
    // The 60 wave marks are scattered by fixed arithmetic wrapped into 640 × 480; for example, i =
    // 1 gives (204.3, 90.6) and i = 2 gives (377.6, 183.0).
    const double x = std::fmod(i * 173.3 + 31, 640), y = std::fmod(i * 89.7 + i * i * 0.9, 480);
    cairo_move_to(cr, x - 7, y);
    // Two curves make a double hump 14 pixels wide and 4 high.
    cairo_curve_to(cr, x - 4, y - 4, x - 1, y - 4, x, y);
    cairo_curve_to(cr, x + 1, y - 4, x + 4, y - 4, x + 7, y);
    Linea(cr, ConAlfa(kBlanco, 0.45), 1.6);
  }
}

void Arbol(cairo_t* cr, double x, double y, double r, const TColor& copa) {
  // The trunk hangs 0.8 r below y. The crown is drawn after it, centred 0.2 r above y, so it hides
  // the trunk's top.
  cairo_rectangle(cr, x - r * 0.18, y, r * 0.36, r * 0.8);
  Volumen(cr, Hex(0x8A5A32), 1.5);
  cairo_arc(cr, x, y - r * 0.2, r, 0, 2 * kPi);
  Volumen(cr, copa, 1.8);
}

void Abeto(cairo_t* cr, double x, double y, double alto) {
  cairo_rectangle(cr, x - alto * 0.07, y - alto * 0.15, alto * 0.14, alto * 0.2);
  Volumen(cr, Hex(0x7A4A2A), 1.4);
  for (int i = 0; i < 3; ++i) {
    // The three tiers rise 0.28 h each and narrow from 0.42 h to 0.22 h half-width, but each is
    // 0.42 h tall, so they overlap. Drawn bottom first, each upper tier covers the one below; with
    // h 20, the bases are at y−2, y−7.6 and y−13.2.
    const double base = y - alto * (0.1 + 0.28 * i), w = alto * (0.42 - 0.1 * i);
    cairo_move_to(cr, x - w, base);
    cairo_line_to(cr, x, base - alto * 0.42);
    cairo_line_to(cr, x + w, base);
    cairo_close_path(cr);
    Volumen(cr, Hex(0x2E8A45), 1.6);
  }
}

// A trapezoid with a flat top 0.16 w wide, then a zigzag snow cap over its upper 45%.
void Monte(cairo_t* cr, double x, double y, double w, double h) {
  cairo_move_to(cr, x - w / 2, y);
  cairo_line_to(cr, x - w * 0.08, y - h);
  cairo_line_to(cr, x + w * 0.08, y - h);
  cairo_line_to(cr, x + w / 2, y);
  cairo_close_path(cr);
  Volumen(cr, Hex(0x9C8672), 2);
  cairo_move_to(cr, x - w * 0.22, y - h * 0.55);
  cairo_line_to(cr, x - w * 0.08, y - h);
  cairo_line_to(cr, x + w * 0.08, y - h);
  cairo_line_to(cr, x + w * 0.22, y - h * 0.55);
  cairo_line_to(cr, x + w * 0.08, y - h * 0.62);
  cairo_line_to(cr, x, y - h * 0.5);
  cairo_line_to(cr, x - w * 0.1, y - h * 0.62);
  cairo_close_path(cr);
  Volumen(cr, Hex(0xF4F0FF), 1.5);
}

void Cueva(cairo_t* cr, double x, double y, double r) {
  // From π to 2π is the upper half of the circle, closed along the diameter, so the cave mouth
  // sits on the ground at y.
  cairo_arc(cr, x, y, r, kPi, 2 * kPi);
  cairo_close_path(cr);
  Volumen(cr, Hex(0x2A1E30), 2);
}

// A tower of width w whose walls rise from `base` to `alto`, with a pointed roof above.
void Torre(cairo_t* cr, double x, double base, double alto, double w, double tejadoAlto) {
  // alto is the y of the wall top, above base, so the wall is base − alto tall; the roof overhangs
  // by 3 on each side.
  cairo_rectangle(cr, x - w / 2, alto, w, base - alto);
  Volumen(cr, Hex(0x8C7AA8), 2.2);
  cairo_move_to(cr, x - w / 2 - 3, alto);
  cairo_line_to(cr, x, alto - tejadoAlto);
  cairo_line_to(cr, x + w / 2 + 3, alto);
  cairo_close_path(cr);
  Volumen(cr, Hex(0x5A2E7A), 2.2);
}

void Castillo(cairo_t* cr, double x, double y) {
  cairo_rectangle(cr, x - 22, y - 34, 44, 34);
  Volumen(cr, Hex(0x8C7AA8), 2.2);
  for (double tx : {x - 26.0, x + 26.0}) {
    // The side towers stand on the ground y with their walls up to y−52, and each gets a yellow
    // window.
    Torre(cr, tx, y, y - 52, 18, 22);
    Redondeado(cr, tx - 3, y - 42, 6, 9, 3);
    Plano(cr, Hex(0xFFE04A));
  }
  // The middle tower stands on the keep's top (y−34), and its roof apex reaches y−62−26 = y−88,
  // where the flagpole starts.
  Torre(cr, x, y - 34, y - 62, 20, 26);
  cairo_move_to(cr, x, y - 88);
  cairo_line_to(cr, x, y - 100);
  Linea(cr, kTinta, 1.8);
  cairo_move_to(cr, x, y - 100);
  cairo_line_to(cr, x + 12, y - 96);
  cairo_line_to(cr, x, y - 92);
  cairo_close_path(cr);
  Volumen(cr, Hex(0xE83A3A), 1.4);
  // The door is an arch of radius 8 centred 10 above the ground, with straight sides down to y.
  cairo_arc(cr, x, y - 10, 8, kPi, 2 * kPi);
  cairo_line_to(cr, x + 8, y);
  cairo_line_to(cr, x - 8, y);
  cairo_close_path(cr);
  Volumen(cr, Hex(0x3A2440), 1.8);
}

void Pez(cairo_t* cr, double x, double y, double s, const TColor& c) {
  // The tail triangle on the right is drawn first and the body covers its root; the eye is on the
  // left, so the fish faces left.
  cairo_move_to(cr, x + s * 0.6, y);
  cairo_line_to(cr, x + s * 1.1, y - s * 0.4);
  cairo_line_to(cr, x + s * 1.1, y + s * 0.4);
  cairo_close_path(cr);
  Volumen(cr, c, 1.4);
  Elipse(cr, x, y, s * 0.7, s * 0.42);
  Volumen(cr, c, 1.4);
  cairo_arc(cr, x - s * 0.35, y - s * 0.08, s * 0.1, 0, 2 * kPi);
  Plano(cr, kTinta);
}

void Brujula(cairo_t* cr, double x, double y, double r) {
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  Volumen(cr, Hex(0xFFF0C8), 2);
  Estrella(cr, x, y, r * 0.85, r * 0.22, 4);
  Volumen(cr, Hex(0xFF8A3A), 1.5);
  TEstilo e;
  e.Letra = TLetra::Texto;
  e.Tamano = 9;
  e.Grosor = 1.5;
  // The N sits 7 pixels above the dial's rim.
  Texto(cr, "N", x, y - r - 7, e);
}

// Lands drawn later cover earlier ones where they overlap, so the order of these calls matters.
void Tierras(cairo_t* cr) {
  // World 2 first: the shallow lagoon with its islets.
  Tierra(cr, {{95, 292, 42, 30}, {150, 325, 58, 30}, {228, 350, 56, 32}}, Hex(0x6FE6E0), 6);
  // Sandbars sit 4 pixels below the nodes of levels 6 to 10 (indices 5 to 9).
  for (int i = 5; i < 10; ++i) {
    Elipse(cr, kNodos[i][0], kNodos[i][1] + 4, 17, 11);
    Volumen(cr, Hex(0xFFE2A0), 2);
  }
  Pez(cr, 58, 345, 9, Hex(0xFF9A3C));
  Pez(cr, 190, 296, 7, Hex(0xFFD84A));
  Pez(cr, 268, 322, 7, Hex(0xFF7FB0));
  // World 1: the island.
  Tierra(cr, {{118, 90, 54, 40}, {116, 152, 50, 45}, {90, 215, 46, 40}}, Hex(0xFFD98A), 7);
  // The green layer uses smaller ellipses with no growth and no foam, so a ring of the sand layer
  // shows round it as a beach.
  Tierra(cr, {{118, 96, 40, 33}, {114, 150, 40, 38}, {94, 204, 34, 30}}, Hex(0x6BD34A), 0, false);
  Palmera(cr, 70, 120, 36, -0.2);
  Palmera(cr, 166, 176, 32, 0.25);
  Palmera(cr, 150, 100, 26, 0.2);
  // Worlds 4 and 3: the forest to the north, the strawberry land south of it.
  Tierra(cr, {{322, 145, 46, 66}, {385, 92, 74, 40}, {438, 112, 36, 30}}, Hex(0x3FA34E), 4);
  for (const auto& [x, y, h] : {std::tuple{284.0, 120.0, 24.0},
                                {290.0, 168.0, 20.0},
                                {346.0, 128.0, 24.0},
                                {365.0, 70.0, 20.0},
                                {302.0, 88.0, 18.0},
                                {410.0, 128.0, 20.0},
                                {460.0, 132.0, 18.0},
                                {350.0, 195.0, 18.0}})
    Abeto(cr, x, y, h);
  Arbol(cr, 420, 74, 9, Hex(0x58C24A));
  Arbol(cr, 340, 168, 9, Hex(0x58C24A));
  Arbol(cr, 380, 118, 8, Hex(0x6FD35A));
  Tierra(cr, {{338, 300, 52, 86}, {345, 368, 52, 34}}, Hex(0xFFB3D1), 5);
  Fresa(cr, 310, 290, 14);
  Fresa(cr, 392, 330, 12);
  Fresa(cr, 330, 340, 12);
  Fresa(cr, 390, 380, 11);
  // World 5: the rocky caves; world 6: the villain's land and castle.
  Tierra(cr, {{505, 128, 42, 32}, {543, 190, 44, 55}, {512, 252, 40, 34}}, Hex(0xB39A80), 5);
  Monte(cr, 522, 110, 36, 32);
  Monte(cr, 566, 168, 30, 30);
  Cueva(cr, 500, 212, 9);
  Cueva(cr, 555, 255, 8);
  Tierra(cr, {{496, 338, 40, 50}, {550, 396, 72, 36}, {602, 372, 40, 48}}, Hex(0x8A68AE), 5);
  Castillo(cr, 600, 355);
  Brujula(cr, 606, 262, 18);
}

void Camino(cairo_t* cr) {
  // Two passes over the same path: dark marks 7 wide, then pale marks 4 wide on top, giving
  // outlined marks.
  for (int capa = 0; capa < 2; ++capa) {
    for (int i = 0; i + 1 < 30; ++i) {
      cairo_move_to(cr, kNodos[i][0], kNodos[i][1]);
      cairo_line_to(cr, kNodos[i + 1][0], kNodos[i + 1][1]);
    }
    // A dash of length 0.01 every 7 pixels, so the path shows as a row of marks 7 apart.
    const double puntos[] = {0.01, 7};
    cairo_set_dash(cr, puntos, 2, 0);
    Linea(cr, capa ? Hex(0xFFF6DC) : kTinta, capa ? 4 : 7);
    // The dash is cleared so that later strokes are solid again.
    cairo_set_dash(cr, nullptr, 0, 0);
  }
}

void Nodos(cairo_t* cr) {
  const TColor colores[] = {Hex(0xFF8A3A), Hex(0x2FB8E8), Hex(0xF2457E),
                            Hex(0x2E9A48), Hex(0x9A7A5E), Hex(0x7A4AAE)};
  TEstilo e;
  e.Letra = TLetra::Texto;
  e.Tamano = 10;
  e.Grosor = 1.6;
  for (int i = 0; i < 30; ++i) {
    const double x = kNodos[i][0], y = kNodos[i][1];
    cairo_arc(cr, x, y, 10, 0, 2 * kPi);
    // The colour is chosen by world, i / 5: levels 1–5 get colour 0 and level 30 gets colour 5,
    // the same order as the name pills.
    Volumen(cr, colores[i / 5], 2.4);
    Brillo(cr, x - 6, y - 9, 12, 6, 0.6);
    // The labels are 1-based level numbers.
    Texto(cr, std::to_string(i + 1), x, y + 0.5, e);
  }
}

// A world's name on a pill. Near an edge the pill moves in, so the name always shows whole.
void Rotulo(cairo_t* cr, const std::string& nombre, double cx, double cy, const TColor& color) {
  constexpr double kAnchoTexto = 150, kMargen = 4, kSombra = 2;
  TEstilo e;
  e.Tamano = 17;
  e.Grosor = 2.5;
  e.Espaciado = 0.5;
  // The text width is capped at 150 and 22 is added for the pill's rounded ends.
  const double w = std::min(Medir(nombre, e).Ancho, kAnchoTexto) + 22;
  // With a 150-wide name, w is 172, so cx is held between 90 and 548: the pill at 570 moves to
  // 548, and its 2-pixel shadow stays on the canvas.
  cx = std::clamp(cx, kMargen + w / 2, 640 - kMargen - kSombra - w / 2);
  // The shadow sits 2 to the right and 3 below the pill.
  Redondeado(cr, cx - w / 2 + kSombra, cy - 11 + 3, w, 22, 11);
  Plano(cr, Hex(0x1A0F24, 0.3));
  Redondeado(cr, cx - w / 2, cy - 11, w, 22, 11);
  Volumen(cr, color, 2.5);
  Texto(cr, nombre, cx, cy, e, kAnchoTexto);
}

// The layers go from the bottom up: sea, lands, path, nodes, names, buttons. nombres[k] is world
// k, placed beside its own levels.
void Mapa(TForja& forja, const std::string& miembro, const TNombresMundos& nombres) {
  TLienzo l(640, 480);
  cairo_t* cr = l.Cr();
  Oceano(cr);
  Tierras(cr);
  Camino(cr);
  Nodos(cr);
  Rotulo(cr, nombres[0], 118, 22, Hex(0xFF8A3A));
  Rotulo(cr, nombres[1], 136, 388, Hex(0x2FB8E8));
  Rotulo(cr, nombres[2], 236, 262, Hex(0xF2457E));
  Rotulo(cr, nombres[3], 392, 26, Hex(0x2E9A48));
  Rotulo(cr, nombres[4], 570, 66, Hex(0x9A7A5E));
  Rotulo(cr, nombres[5], 560, 452, Hex(0x7A4AAE));
  PintarBotonJugar(cr, kJugarX, kJugarY, false);
  PintarBoton(cr, TBoton::Volver, 3, 403, false);
  forja.Imagen({kArchivoMapa}, miembro, l.Superficie());
}

void HeroeMapa(TForja& forja) {
  // Five walk frames, facing right in row 0 and left in row 1; row 2 is not used.
  constexpr double kPasos[5][2] = {{0, 0}, {0.5, 1.5}, {1, 0.5}, {-0.5, 1.5}, {-1, 0.5}};
  // The sheet holds 5 cells 33 wide (165 of 168) in 3 rows 30 high; the third row stays empty.
  TLienzo l(168, 90);
  cairo_t* cr = l.Cr();
  for (int fila = 0; fila < 2; ++fila)
    for (int c = 0; c < 5; ++c) {
      TPose pose;
      pose.Mirada = fila == 0 ? 0.8 : -0.8;
      pose.Paso = kPasos[c][0];
      pose.Bote = kPasos[c][1];
      // Each frame is clipped to its own cell so that a raised step cannot bleed into a neighbour;
      // the restore drops the clip before the next cell.
      cairo_save(cr);
      cairo_rectangle(cr, c * 33, fila * 30, 33, 30);
      cairo_clip(cr);
      // The heroine is placed at the cell's horizontal centre, 16.5, with y 29.5 near the cell's
      // bottom.
      PintarHeroina(cr, c * 33 + 16.5, fila * 30 + 29.5, 21, pose);
      cairo_restore(cr);
    }
  forja.Imagen({kArchivoMapa}, "tobolino_mapa.png", l.Superficie());
}

void Validacion(TForja& forja) {
  TLienzo l(25, 27);
  cairo_t* cr = l.Cr();
  // A green badge with a tick, a little ribbon under it.
  for (int lado = -1; lado <= 1; lado += 2) {
    cairo_move_to(cr, 12.5 + lado * 2, 18);
    cairo_line_to(cr, 12.5 + lado * 7, 26);
    cairo_line_to(cr, 12.5 + lado * 4, 24);
    cairo_line_to(cr, 12.5 + lado * 2, 26);
    cairo_close_path(cr);
    Volumen(cr, Hex(0xE8463A), 1.3);
  }
  Visto(cr, 12.5, 12, 10.5);
  forja.Imagen({kArchivoMapa}, "validacion.png", l.Superficie());
}
// Both lists are static, so the returned reference stays valid; both hold the worlds in the same
// order.
const TNombresMundos& NombresMundos(bool espanol) {
  static const TNombresMundos ingles = {"Tobolinoa Island", "Marino Sea",        "Fresinata Land",
                                        "Perenne Forest",   "Cavernicola Caves", "Grumbolt Castle"};
  static const TNombresMundos castellano = {"Isla Tobolinoa",     "Mar Marino",
                                            "Tierra Fresinata",   "Bosque Perenne",
                                            "Cuevas Cavernícola", "Castillo Grumbolt"};
  return espanol ? castellano : ingles;
}
}  // namespace

// Only the map carries words, so it is made once per language, while the walk sheet and the
// completed-level mark are made once.
void ForjarMapa(TForja& forja) {
  Mapa(forja, "mapa_en.png", NombresMundos(false));
  Mapa(forja, "mapa_es.png", NombresMundos(true));
  HeroeMapa(forja);
  Validacion(forja);
}

}  // namespace interfaz
