// World 3, Fresinata Land: dark garden soil under a clover meadow, rose sandstone blocks, white
// garden-fence ledges, brambles, strawberry plants in flower, daisies and bellflowers. The
// background is a bright noon over rolling strawberry fields, a barn and blossom trees far off,
// kept pale and soft behind the play.
#include <array>
#include <cmath>
#include <numbers>

#include "catalogo/mundos.h"
#include "tools/forja/mundo.h"

using namespace lienzo;

namespace {
using mundo::TCubierta;
using mundo::TForma;
using namespace mundo::lados;

constexpr double kPi = std::numbers::pi;
constexpr double kHorizonte = 250;

const mundo::TPaleta kPaleta = {
    .Suelos = {{Hex(0x8A4E3C), Hex(0x74402F), Hex(0xB07A5E), Hex(0x9CEBA8), Hex(0x3DB676),
                Hex(0x3A1C1E), 5, TCubierta::Hierba}},
    .Piedra = Hex(0xE2AE9C),
    .PiedraTapa = Hex(0xF8D8C8),
    .PiedraBorde = Hex(0x6A3040),
    .Madera = Hex(0xF4EEE2),
    .MaderaTapa = Hex(0xFFFFFF),
    .MaderaBorde = Hex(0x5A4058),
    .Roca = Hex(0xC8B4AC),
    .RocaBorde = Hex(0x4E3840),
    .Musgo = Hex(0x5CC48A, 0.9),
    .Mata = Hex(0x5ED08A),
    .MataOscura = Hex(0x44B872),
    .MataBorde = Hex(0x1E4A32),
};

constexpr int kPrado = 0;

// Codes and what they are drawn as; assets/piezas/fresinata.txt says how levels use them.
const std::vector<mundo::TPieza> kPiezas = {
    {1, TForma::Suelo, kArribaIzquierda, kPrado},
    {2, TForma::Suelo, kArriba, kPrado},
    {3, TForma::Suelo, kArribaDerecha, kPrado},
    {4, TForma::Suelo, kIzquierda, kPrado},
    {5, TForma::Suelo, kNinguno, kPrado},
    {6, TForma::Suelo, kDerecha, kPrado},
    {7, TForma::Suelo, kAbajoIzquierda, kPrado},
    {8, TForma::Suelo, kAbajo, kPrado},
    {9, TForma::Suelo, kAbajoDerecha, kPrado},
    {10, TForma::Suelo, kRepisaIzquierda, kPrado, 29},
    {11, TForma::Suelo, kRepisaCentro, kPrado, 29},
    {12, TForma::Suelo, kRepisaDerecha, kPrado, 29},
    {13, TForma::Rincon, kIzquierda, kPrado},
    {14, TForma::Rincon, kDerecha, kPrado},
    {15, TForma::Suelo, kTodos, kPrado, 29},
    {16, TForma::Bloque},
    {17, TForma::BloqueCubierto, kNinguno, kPrado},
    {18, TForma::Suelo, kColumnaArriba, kPrado},
    {19, TForma::Suelo, kColumna, kPrado},
    {20, TForma::Suelo, kColumnaAbajo, kPrado},
    {21, TForma::Tablon, kIzquierda},
    {22, TForma::Tablon, kNinguno},
    {23, TForma::Tablon, kDerecha},
    {24, TForma::Tablon, kExtremos},
    {25, TForma::Poste},
    {26, TForma::Propia},
    {27, TForma::Propia},
    {28, TForma::Propia},
    {29, TForma::Propia},
    {30, TForma::Mata},
    {31, TForma::Piedras},
    {32, TForma::Caja},
};

const TColor kHojaFresal = Hex(0x3FA85A), kHojaBorde = Hex(0x1C4A2C);

// Brambles set into the soil: a dark thorny bush with arching wine-red canes bristling with pale
// thorns. No berries: nothing here should look like something to pick.
void Zarzas(cairo_t* cr) {
  mundo::Lecho(cr, kPaleta.Suelos[kPrado], 30);
  const TColor mata = Hex(0x34513A), cana = Hex(0xA02A56), borde = Hex(0x1E0A18);
  const TColor espina = Hex(0xFFF0E6);
  const double bultos[6][3] = {{7, 22, 9},  {19, 15, 11}, {32, 21, 9},
                               {12, 27, 8}, {28, 27, 8},  {20, 24, 9}};
  for (const auto& b : bultos) Circulo(cr, b[0], b[1], b[2]);
  Silueta(cr, 1.4, borde);
  Sombreado(cr, mata, 0, borde);
  for (const auto& h : {std::array{12.0, 17.0, -0.9}, {26.0, 14.0, 0.4}, {20.0, 26.0, 2.8}})
    Hoja(cr, h[0], h[1], h[2], 7, Hex(0x4E7E4A), borde);
  // Canes: foot, control point, end; each arches out of the bush with thorns along it.
  const double canas[4][6] = {{4, 30, 2, 4, 16, 3},
                              {16, 30, 18, 0, 36, 8},
                              {26, 30, 36, 6, 39, 24},
                              {10, 30, 0, 14, 2, 26}};
  for (const auto& k : canas) {
    cairo_move_to(cr, k[0], k[1]);
    cairo_curve_to(cr, k[2], k[3], k[2], k[3], k[4], k[5]);
    Linea(cr, borde, 4.2);
    cairo_move_to(cr, k[0], k[1]);
    cairo_curve_to(cr, k[2], k[3], k[2], k[3], k[4], k[5]);
    Linea(cr, cana, 2.2);
    for (int i = 1; i <= 5; ++i) {
      const double t = i / 6.0, u = 1 - t;
      const double x = u * u * u * k[0] + 3 * u * t * k[2] + t * t * t * k[4];
      const double y = u * u * u * k[1] + 3 * u * t * k[3] + t * t * t * k[5];
      const double dx = 3 * u * u * (k[2] - k[0]) + 3 * t * t * (k[4] - k[2]);
      const double dy = 3 * u * u * (k[3] - k[1]) + 3 * t * t * (k[5] - k[3]);
      const double l = std::hypot(dx, dy), ux = dx / l, uy = dy / l;
      const double lado = i % 2 ? 1 : -1;
      Triangulo(cr, x - ux * 1.8, y - uy * 1.8, x - lado * uy * 5 + ux * 1.5,
                y + lado * ux * 5 + uy * 1.5, x + ux * 1.8, y + uy * 1.8);
      Sombreado(cr, espina, 0.9, borde);
    }
  }
}

// A trefoil strawberry leaf on a stalk from (x, y) to its centre.
void HojaFresal(cairo_t* cr, double x, double y, double cx, double cy, double largo) {
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x, y - 4, cx, cy + 4, cx, cy);
  Linea(cr, kHojaBorde, 1.6);
  const double base = std::atan2(cy - y, cx - x);
  for (int i = -1; i <= 1; ++i)
    Hoja(cr, cx, cy, base + i * 0.8, largo, i ? kHojaFresal : Claro(kHojaFresal, 0.12), kHojaBorde);
}

// Five white petals round a yellow heart.
void Flor(cairo_t* cr, double x, double y, double r, const TColor& petalo, const TColor& centro) {
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * kPi / 5 - kPi / 2;
    Circulo(cr, x + r * 0.7 * std::cos(a), y + r * 0.7 * std::sin(a), r * 0.55);
  }
  Sombreado(cr, petalo, 1, Hex(0x6A5A70));
  Circulo(cr, x, y, r * 0.38);
  Plano(cr, centro);
}

// A strawberry plant in flower: a rosette of trefoil leaves and white blossoms, no fruit.
void Fresal(cairo_t* cr) {
  HojaFresal(cr, 20, 40, 8, 26, 8);
  HojaFresal(cr, 20, 40, 31, 25, 8);
  HojaFresal(cr, 20, 40, 20, 21, 9);
  HojaFresal(cr, 19, 40, 12, 34, 6);
  HojaFresal(cr, 21, 40, 29, 34, 6);
  const TColor blanco = Hex(0xFFFDF6), corazon = Hex(0xF2C830);
  Flor(cr, 10, 15, 5, blanco, corazon);
  Flor(cr, 28, 12, 5.5, blanco, corazon);
  Flor(cr, 35, 29, 4, blanco, corazon);
}

// Daisies on thin stems with a few blades of grass.
void Margaritas(cairo_t* cr) {
  const double flores[3][3] = {{10, 16, 5}, {24, 10, 6}, {33, 22, 4.5}};  // x, head y, radius
  for (const auto& f : flores) {
    cairo_move_to(cr, f[0], 40);
    cairo_curve_to(cr, f[0] - 2, 32, f[0] + 2, f[1] + 8, f[0], f[1]);
    Linea(cr, kHojaBorde, 2.2);
    cairo_move_to(cr, f[0], 40);
    cairo_curve_to(cr, f[0] - 2, 32, f[0] + 2, f[1] + 8, f[0], f[1]);
    Linea(cr, Hex(0x5CB85C), 1);
  }
  Hoja(cr, 10, 36, -2.3, 8, kHojaFresal, kHojaBorde);
  Hoja(cr, 25, 35, -0.7, 8, kHojaFresal, kHojaBorde);
  for (const auto& f : flores) {
    for (int i = 0; i < 10; ++i) {
      const double a = i * kPi / 5;
      Elipse(cr, f[0] + f[2] * 0.65 * std::cos(a), f[1] + f[2] * 0.65 * std::sin(a), f[2] * 0.45,
             f[2] * 0.45);
    }
    Sombreado(cr, Hex(0xFFFFFF), 0.9, Hex(0x7A7090));
    Circulo(cr, f[0], f[1], f[2] * 0.4);
    Sombreado(cr, Hex(0xFFC830), 0.8, Hex(0x8A5A10));
  }
}

// Bellflowers: arched stems hung with lilac-blue bells.
void Campanillas(cairo_t* cr) {
  const TColor campana = Hex(0x8E8CF0), borde = Hex(0x2E2A6A);
  const double tallos[2][3] = {{13, 8, 1}, {27, 12, -1}};  // foot x, top y, lean
  for (const auto& t : tallos) {
    const double x = t[0], top = t[1], s = t[2];
    cairo_move_to(cr, x, 40);
    cairo_curve_to(cr, x, 28, x + 2 * s, top + 4, x + 9 * s, top + 2);
    Linea(cr, kHojaBorde, 2);
    for (int i = 0; i < 3; ++i) {
      const double bx = x + (1 + i * 3.5) * s, by = top + 8 + i * 7;
      cairo_move_to(cr, bx - 4, by + 7);
      cairo_curve_to(cr, bx - 4, by, bx - 2, by - 1, bx, by - 1);
      cairo_curve_to(cr, bx + 2, by - 1, bx + 4, by, bx + 4, by + 7);
      cairo_line_to(cr, bx + 2, by + 5.5);
      cairo_line_to(cr, bx, by + 7);
      cairo_line_to(cr, bx - 2, by + 5.5);
      cairo_close_path(cr);
      Sombreado(cr, campana, 1, borde);
    }
  }
  Hoja(cr, 13, 38, -2.5, 9, kHojaFresal, kHojaBorde);
  Hoja(cr, 27, 38, -0.6, 9, kHojaFresal, kHojaBorde);
}

void Propia(cairo_t* cr, int codigo) {
  if (codigo == 26) Zarzas(cr);
  if (codigo == 27) Fresal(cr);
  if (codigo == 28) Margaritas(cr);
  if (codigo == 29) Campanillas(cr);
}

// The crest of a rolling hill at x: gentle swells around `cresta`.
double Cresta(double x, double cresta, double amplitud, double fase) {
  return cresta - amplitud * std::sin(x / 150 + fase) - amplitud * 0.4 * std::sin(x / 53);
}

void Colina(cairo_t* cr, double cresta, double amplitud, double fase, double base,
            const TColor& color) {
  cairo_move_to(cr, 0, base);
  for (double x = 0; x <= mundo::kAnchoFondo; x += 8)
    cairo_line_to(cr, x, Cresta(x, cresta, amplitud, fase));
  cairo_line_to(cr, mundo::kAnchoFondo, base);
  cairo_close_path(cr);
  Plano(cr, color);
}

// Rows of a strawberry field over a hill, from its crest down to `base`: leafy rows and straw
// between them, wider as they come nearer. No fruit is drawn: the strawberries are the items.
void Surcos(cairo_t* cr, double cresta, double amplitud, double fase, double base,
            const TColor& hilera, const TColor& paja) {
  constexpr int kHileras = 9;
  auto borde = [&](double t, double x) {
    const double aplanado = 1 - t * 0.85;
    return cresta + (base - cresta) * t * t +
           (Cresta(x, cresta, amplitud, fase) - cresta) * aplanado;
  };
  for (int i = 0; i < 2 * kHileras; ++i) {
    const double t0 = static_cast<double>(i) / (2 * kHileras), t1 = (i + 1.0) / (2 * kHileras);
    cairo_move_to(cr, 0, borde(t0, 0));
    for (double x = 8; x <= mundo::kAnchoFondo; x += 8) cairo_line_to(cr, x, borde(t0, x));
    for (double x = mundo::kAnchoFondo; x >= 0; x -= 8) cairo_line_to(cr, x, borde(t1, x));
    cairo_close_path(cr);
    Plano(cr, i % 2 ? paja : hilera);
  }
}

// A barn with a white-trimmed gable, small with distance.
void Granero(cairo_t* cr, double x, double suelo) {
  cairo_rectangle(cr, x - 14, suelo - 18, 28, 18);
  Plano(cr, Hex(0xC86A6A));
  Triangulo(cr, x - 17, suelo - 17, x, suelo - 30, x + 17, suelo - 17);
  Plano(cr, Hex(0x9A4A58));
  cairo_rectangle(cr, x - 5, suelo - 11, 10, 11);
  Plano(cr, Hex(0xF4E8E0));
  cairo_move_to(cr, x - 5, suelo - 11);
  cairo_line_to(cr, x + 5, suelo);
  cairo_move_to(cr, x + 5, suelo - 11);
  cairo_line_to(cr, x - 5, suelo);
  Linea(cr, Hex(0xC86A6A), 1);
}

// A tree in blossom: a round pale-pink crown on a short trunk.
void Cerezo(cairo_t* cr, double x, double suelo, double escala) {
  cairo_rectangle(cr, x - 2 * escala, suelo - 14 * escala, 4 * escala, 14 * escala);
  Plano(cr, Hex(0x8A6A6A));
  Nube(cr, x, suelo - 22 * escala, 14 * escala, 10 * escala, 7);
  Plano(cr, Hex(0xF6C6D6));
  Circulo(cr, x - 4 * escala, suelo - 25 * escala, 5 * escala);
  Plano(cr, Hex(0xFCE0EA));
}

cairo_surface_t* Fondo() {
  constexpr int kAlto = mundo::kAltoFondo;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, mundo::kAnchoFondo, kAlto);
  cairo_t* cr = cairo_create(s);
  mundo::Franja(cr, 0, kHorizonte + 40,
                {{0, Hex(0x5EB8F0)}, {0.55, Hex(0xA6DCF6)}, {1, Hex(0xFFF4DA)}});
  // A high noon sun.
  Rubor(cr, 110, 70, 130, 130, Hex(0xFFF2B0, 0.6));
  Circulo(cr, 110, 70, 28);
  Plano(cr, Hex(0xFFFBE0));
  const TColor sombra = Hex(0xF0D4E0);
  mundo::NubeSuave(cr, 300, 60, 0.9, 0.9, sombra);
  mundo::NubeSuave(cr, 520, 110, 0.65, 0.8, sombra);
  mundo::NubeSuave(cr, 40, 170, 0.5, 0.7, sombra);
  mundo::NubeSuave(cr, 420, 190, 0.4, 0.6, sombra);
  // Far lilac hills with a barn and blossom trees in the haze, then the strawberry fields.
  Velado(cr, Hex(0xF0E8F4, 0.35), [cr] {
    Colina(cr, kHorizonte - 14, 16, 1.0, mundo::kAltoFondo, Hex(0xC4B4D8));
    Granero(cr, 470, Cresta(470, kHorizonte - 14, 16, 1.0) + 4);
    for (const auto& [x, e] : {std::pair{120.0, 1.0}, {150.0, 0.8}, {560.0, 0.9}, {300.0, 0.7}})
      Cerezo(cr, x, Cresta(x, kHorizonte - 14, 16, 1.0) + 4, e);
  });
  Velado(cr, Hex(0xEAF6EE, 0.42), [cr] {
    Colina(cr, kHorizonte + 20, 14, 3.0, mundo::kAltoFondo, Hex(0x86C48E));
    Surcos(cr, kHorizonte + 20, 14, 3.0, kHorizonte + 130, Hex(0x88C092), Hex(0xCCD6A2));
  });
  // The nearest meadow stays plain where she walks.
  Colina(cr, kHorizonte + 115, 6, 5.0, kAlto, Hex(0xA8D9A2));
  mundo::Franja(cr, kHorizonte + 150, kAlto, {{0, Hex(0xA8D9A2, 0)}, {1, Hex(0x90CB90)}});
  cairo_destroy(cr);
  return s;
}
}  // namespace

namespace mundo {
extern const TMundo kFresinata;
const TMundo kFresinata = {3, kPaleta, kPiezas, Propia, Fondo};
}  // namespace mundo
