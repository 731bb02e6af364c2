// The heroine and the island, one function each for every picture that shows them.
#include "tools/forja/figuras.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace figuras {

using namespace lienzo;

namespace {
constexpr double kPi = std::numbers::pi;
// Sprout, belly, feet and eyes.
const TColor kPies = Hex(0xE4483C);
const TColor kHoja = Hex(0x5CC74A);
const TColor kPanza = Hex(0xFFE2CC, 0.8);
const TColor kIris = Hex(0x5A3424);
const TColor kMejilla = Hex(0xFF4F86, 0.45);

// The outline width is 2.6% of the figure's height, but never less than 1.1. For example, a height
// of 30 gives 1.1 and a height of 100 gives 2.6.
double Grosor(double alto) {
  return std::max(1.1, alto * 0.026);
}

// A teardrop from (x, y) pointing at angle a, `largo` long and `ancho` wide.
void Gota(cairo_t* cr, double x, double y, double a, double largo, double ancho) {
  // (px, py) is perpendicular to the direction of the drop. The base is ancho wide, the middle
  // control points bulge a full ancho out to each side, and both curves meet at the tip, largo
  // along the direction.
  const double c = std::cos(a), s = std::sin(a);
  const double px = -s, py = c;
  cairo_move_to(cr, x + px * ancho * 0.5, y + py * ancho * 0.5);
  cairo_curve_to(cr, x + c * largo * 0.5 + px * ancho, y + s * largo * 0.5 + py * ancho,
                 x + c * largo + px * ancho * 0.2, y + s * largo + py * ancho * 0.2, x + c * largo,
                 y + s * largo);
  cairo_curve_to(cr, x + c * largo - px * ancho * 0.2, y + s * largo - py * ancho * 0.2,
                 x + c * largo * 0.5 - px * ancho, y + s * largo * 0.5 - py * ancho,
                 x - px * ancho * 0.5, y - py * ancho * 0.5);
  cairo_close_path(cr);
}

// Paints the white, then the iris and pupil clipped to the white, then the highlights and an
// optional lid. The outline is stroked after the clip is restored, so it is never cut.
void Ojo(cairo_t* cr, double ex, double ey, double rx, double ry, double mirada, double g,
         TGesto gesto, bool pequeno) {
  Elipse(cr, ex, ey, rx, ry);
  Volumen(cr, kBlanco, ex - rx, ey - ry, 2 * rx, 2 * ry, g);
  // A sad look drops the pupil about three times as far as the normal look does.
  const double mirarAbajo = gesto == TGesto::Triste ? ry * 0.25 : ry * 0.08;
  // A gaze of 1 moves the pupil right by 0.32 of the eye's width radius.
  const double px = ex + mirada * rx * 0.32, py = ey + mirarAbajo;
  // Small pictures keep more white round the pupil, or the eyes read as dark blots.
  const double pupila = pequeno ? 0.52 : 0.64;
  // Surprise gives fixed small pupils, whatever the picture's size.
  const double prx = rx * (gesto == TGesto::Asombrada ? 0.5 : pupila);
  const double pry = ry * (gesto == TGesto::Asombrada ? 0.55 : pupila + 0.06);
  cairo_save(cr);
  Elipse(cr, ex, ey, rx, ry);
  cairo_clip(cr);
  Elipse(cr, px, py, prx, pry);
  Volumen(cr, kIris, px - prx, py - pry, 2 * prx, 2 * pry, 0);
  Elipse(cr, px, py + pry * 0.1, prx * 0.55, pry * 0.58);
  Plano(cr, Hex(0x140A1C));
  Elipse(cr, px - prx * 0.35, py - pry * 0.4, prx * 0.36, pry * 0.3);
  Plano(cr, kBlanco);
  Elipse(cr, px + prx * 0.35, py + pry * 0.42, prx * 0.16, pry * 0.14);
  Plano(cr, ConAlfa(kBlanco, 0.85));
  if (gesto == TGesto::Triste) {
    // A heavy upper lid.
    cairo_rectangle(cr, ex - rx * 1.2, ey - ry * 1.2, rx * 2.4, ry * 0.75);
    Plano(cr, Oscuro(kPielHeroina, 0.08));
    cairo_move_to(cr, ex - rx * 1.1, ey - ry * 0.45);
    cairo_line_to(cr, ex + rx * 1.1, ey - ry * 0.45);
    Linea(cr, kTinta, g);
  }
  cairo_restore(cr);
  Elipse(cr, ex, ey, rx, ry);
  Linea(cr, kTinta, g);
}

void Boca(cairo_t* cr, double mx, double my, double w, double g, TGesto gesto) {
  switch (gesto) {
    // The happy mouth is the same open smile as the content one, 1.45 times as wide, so this case
    // scales the width and falls through.
    case TGesto::Alegre:
      w *= 1.45;
      [[fallthrough]];
    case TGesto::Contenta:
      // A half lens: flat on top and curving down to a depth of 0.75 × w below the mouth line.
      cairo_move_to(cr, mx - w / 2, my);
      cairo_curve_to(cr, mx - w / 2, my + w * 0.75, mx + w / 2, my + w * 0.75, mx + w / 2, my);
      cairo_close_path(cr);
      Fuente(cr, Hex(0x8A1F3A));
      cairo_fill_preserve(cr);
      cairo_save(cr);
      // The tongue is clipped to the mouth's shape, so its oval never shows outside the lips.
      cairo_clip_preserve(cr);
      cairo_new_path(cr);
      Elipse(cr, mx, my + w * 0.55, w * 0.28, w * 0.18);
      Plano(cr, Hex(0xFF7F9A));
      cairo_restore(cr);
      Linea(cr, kTinta, g);
      break;
    case TGesto::Triste:
      // The ends sit lower than the middle, which makes a frown.
      cairo_move_to(cr, mx - w * 0.4, my + w * 0.3);
      cairo_curve_to(cr, mx - w * 0.2, my - w * 0.05, mx + w * 0.2, my - w * 0.05, mx + w * 0.4,
                     my + w * 0.3);
      Linea(cr, kTinta, g * 1.2);
      break;
    case TGesto::Asombrada:
      Elipse(cr, mx, my + w * 0.2, w * 0.22, w * 0.28);
      Fuente(cr, Hex(0x8A1F3A));
      cairo_fill_preserve(cr);
      Linea(cr, kTinta, g);
      break;
  }
}

// A stubby arm from the shoulder (x, y), pointing at angle a from straight down (positive turns
// it toward the left).
void Brazo(cairo_t* cr, double x, double y, double a, double alto, double g) {
  // The arm is an ellipse hanging below the shoulder and turned about it. Saving and restoring the
  // state undoes the translation and rotation for the drawing that follows.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, a);
  Elipse(cr, 0, alto * 0.07, alto * 0.07, alto * 0.12);
  Volumen(cr, kPielHeroina, g);
  cairo_restore(cr);
}

// Where the parts of a pose fall, shared by the whole figure and by the blink's lids.
struct TFigura {
  // The constructor derives every value from the pose's height, ground line and pose fields, so
  // the figure and its lids agree.
  double A, g, d, lado, rx, ry, cx, cy, ojoY, ojoRy;
  TFigura(double cx_, double suelo, double alto, const TPose& p) : A(alto), cx(cx_) {
    // A positive Trazo in the pose replaces the outline width worked out from the height.
    g = p.Trazo > 0 ? p.Trazo : Grosor(A);
    d = p.Mirada;
    // A gaze within ±0.1 counts as facing front. For example, d = 0.25 gives 1 and d = -0.05 gives
    // 0.
    lado = d > 0.1 ? 1 : d < -0.1 ? -1 : 0;
    // Crouching widens and flattens the body. At Agachada 1 the radii become 0.526 and 0.315 of
    // the height.
    rx = A * (0.47 + 0.056 * p.Agachada);
    ry = A * (0.43 - 0.115 * p.Agachada);
    // The body's bottom sits 0.07 × A above the ground line and is lifted further by Bote and
    // Alzado.
    cy = suelo - A * 0.07 - ry - p.Bote - p.Alzado;
    ojoY = cy - A * 0.05;
    ojoRy = A * 0.135 * (1 - 0.22 * p.Agachada);
  }
  // Eye i (-1 left, 1 right): the far eye narrows when she looks aside.
  double OjoX(int i) const { return cx + i * A * 0.145 + d * A * 0.13; }
  // The far eye is the one on the side opposite her gaze. It narrows by up to 22% at |d| = 1; for
  // example, d = 0.25 gives the far eye 0.0945 × A instead of 0.1 × A.
  double OjoRx(int i) const {
    const double lejano = lado != 0 && i != lado ? 1 : 0;
    return A * 0.1 * (1 - 0.22 * lejano * std::abs(d));
  }
};

void Brote(cairo_t* cr, const TFigura& f, double aplastado) {
  const double A = f.A, g = f.g;
  // The sprout rises from just inside the top of the body and moves slightly with her gaze.
  const double broteX = f.cx + f.d * A * 0.05, broteY = f.cy - f.ry + A * 0.04;
  // Squashing shortens the stem by up to 45%.
  const double tallo = A * 0.11 * (1 - 0.45 * aplastado);
  cairo_move_to(cr, broteX, broteY + A * 0.04);
  cairo_curve_to(cr, broteX, broteY - tallo * 0.5, broteX - A * 0.02, broteY - tallo * 0.8,
                 broteX - A * 0.015, broteY - tallo);
  LineaBordeada(cr, kHoja, std::max(1.0, A * 0.022), g * 0.6);
  // Angles are in radians with y pointing down, so -2.55 points up and to the left and -0.5 up and
  // to the right. The left leaf is slightly shorter than the right one.
  for (const double a : {-2.55, -0.5}) {
    Gota(cr, broteX - A * 0.015, broteY - tallo, a, A * (a < -1 ? 0.15 : 0.17), A * 0.085);
    Volumen(cr, kHoja, g);
  }
}

// Feet: the facing foot steps forward, the other lifts; crouched, they spread.
void Pies(cairo_t* cr, const TFigura& f, double suelo, const TPose& p) {
  const double A = f.A;
  // Paso sets how far the feet part, and the back foot lifts in proportion to |Paso|.
  const double pasoX = p.Paso * A * 0.14, alzado = std::abs(p.Paso) * A * 0.05;
  for (int i = -1; i <= 1; i += 2) {
    // When she faces front, the right foot counts as the front foot and steps toward +x.
    const bool delantero = f.lado != 0 ? i == f.lado : i == 1;
    const double haciaX = f.lado != 0 ? f.lado : 1;
    double px =
        f.cx + i * A * 0.2 * (1 + 0.45 * p.Agachada) + haciaX * (delantero ? pasoX : -pasoX * 0.7);
    const double py = suelo - A * 0.075 - (delantero ? 0 : alzado) - p.Alzado;
    // When she looks aside, both feet move 0.03 × A against the way she faces.
    if (f.lado != 0) px -= f.lado * A * 0.03;
    Elipse(cr, px, py, A * 0.17, A * 0.075);
    Volumen(cr, kPies, f.g);
  }
}

// The closed lids over both eyes, lit as the body is.
void Parpados(cairo_t* cr, const TFigura& f) {
  for (int i = -1; i <= 1; i += 2) {
    // The lid is larger than the eye by 1.2 outline widths, so it also covers the eye's outline.
    Elipse(cr, f.OjoX(i), f.ojoY, f.OjoRx(i) + f.g * 1.2, f.ojoRy + f.g * 1.2);
    // The lid is shaded across the body's bounds, not the lid's, so its light matches the skin
    // around it.
    Volumen(cr, kPielHeroina, f.cx - f.rx, f.cy - f.ry, 2 * f.rx, 2 * f.ry, 0);
    cairo_new_sub_path(cr);
    // Going from 0.85π back to 0.15π passes through the lowest point, so the lash line sags like a
    // closed eye.
    cairo_arc_negative(cr, f.OjoX(i), f.ojoY - f.ojoRy * 0.35, f.OjoRx(i) * 1.1, 0.85 * kPi,
                       0.15 * kPi);
    Linea(cr, kTinta, f.g * 1.3);
  }
}

void Cara(cairo_t* cr, const TFigura& f, const TPose& p) {
  const double A = f.A, g = f.g;
  for (int i = -1; i <= 1; i += 2) {
    const double ex = f.OjoX(i), erx = f.OjoRx(i);
    // Each cheek is painted before its eye, so the eye overlaps it.
    Elipse(cr, ex + i * A * 0.06, f.ojoY + A * 0.13, A * 0.065, A * 0.038);
    Plano(cr, kMejilla);
    if (p.Gesto == TGesto::Alegre) {
      // Eyes shut in a smile.
      cairo_new_sub_path(cr);
      // From 1.15π to 1.85π the arc passes through its highest point, giving an upward arch.
      cairo_arc(cr, ex, f.ojoY + f.ojoRy * 0.45, erx * 1.1, 1.15 * kPi, 1.85 * kPi);
      Linea(cr, kTinta, g * 1.4);
      continue;
    }
    // Figures under 40 high get a thinner eye outline and smaller pupils.
    Ojo(cr, ex, f.ojoY, erx, f.ojoRy, f.d, A < 40 ? g * 0.8 : g, p.Gesto, A < 40);
    if (p.Gesto == TGesto::Triste && i == -1) {
      Gota(cr, ex - erx * 0.2, f.ojoY + A * 0.16, kPi / 2, A * 0.09, A * 0.05);
      Volumen(cr, Hex(0x8FD8FF), g * 0.8);
    }
  }
  // The mouth moves sideways with her gaze, 0.16 × A at a gaze of 1.
  Boca(cr, f.cx + f.d * A * 0.16, f.cy + A * 0.13, A * 0.13, g, p.Gesto);
}
}  // namespace

// Paints from back to front: sprout, feet, left arm, body, belly, shine, right arm, face. With
// SoloParpados it paints only the closed lids, at the places the same pose gives them.
void PintarHeroina(cairo_t* cr, double cx, double suelo, double A, const TPose& pose) {
  const TFigura f(cx, suelo, A, pose);
  if (pose.SoloParpados) return Parpados(cr, f);
  const double d = f.d, rx = f.rx, ry = f.ry, cy = f.cy, g = f.g;
  Brote(cr, f, pose.Agachada);
  Pies(cr, f, suelo, pose);

  // The left arm, the body, then the right arm; crouched, the arms are tucked away.
  const bool brazos = pose.Agachada < 0.5;
  const double hombroY = cy + A * 0.04, braceo = pose.Braceo * 0.6;
  const double arribaY = cy - A * 0.1;
  // Raised arms stand at ±2.5 radians from straight down, nearly upright. Braceo adds 0.6 of its
  // value to both arms with the same sign, so they swing together.
  if (brazos && pose.Brazos == TBrazos::Arriba)
    Brazo(cr, cx - rx * 0.88 + d * A * 0.04, cy - ry * 0.45, 2.5, A, g);
  else if (brazos)
    Brazo(cr, cx - rx * 0.9 + d * A * 0.04, hombroY,
          (pose.Brazos == TBrazos::Saludo ? 1.0 : 0.55) + braceo, A, g);
  Elipse(cr, cx, cy, rx, ry);
  Volumen(cr, kPielHeroina, cx - rx, cy - ry, 2 * rx, 2 * ry, g * 1.15);
  cairo_save(cr);
  // The belly is clipped to the body shrunk by one outline width, so it never paints over the
  // outline.
  Elipse(cr, cx, cy, rx - g, ry - g);
  cairo_clip(cr);
  Elipse(cr, cx + d * A * 0.08, cy + ry * 0.62, rx * 0.58, ry * 0.42);
  Plano(cr, kPanza);
  cairo_restore(cr);
  Brillo(cr, cx - rx * 0.55, cy - ry * 0.88, rx * 0.75, ry * 0.42, 0.45);
  if (brazos && pose.Brazos == TBrazos::Arriba)
    Brazo(cr, cx + rx * 0.88 + d * A * 0.04, cy - ry * 0.45, -2.5, A, g);
  else if (brazos && pose.Brazos == TBrazos::Saludo)
    Brazo(cr, cx + rx * 0.8 + d * A * 0.04, arribaY, -2.35, A, g);
  else if (brazos)
    Brazo(cr, cx + rx * 0.9 + d * A * 0.04, hombroY, -0.55 + braceo, A, g);
  Cara(cr, f, pose);
}

void Palmera(cairo_t* cr, double x, double suelo, double alto, double inclinacion) {
  const double g = 2.5;
  // The trunk leans by inclinacion × alto at its top.
  const double topX = x + inclinacion * alto, topY = suelo - alto;
  // The trunk: a curved tapering band with ring marks.
  const double cx1 = x + inclinacion * alto * 0.15, cy1 = suelo - alto * 0.5;
  cairo_move_to(cr, x - alto * 0.06, suelo);
  cairo_curve_to(cr, cx1 - alto * 0.05, cy1, topX - alto * 0.04, topY + alto * 0.1,
                 topX - alto * 0.03, topY);
  cairo_line_to(cr, topX + alto * 0.03, topY);
  cairo_curve_to(cr, topX + alto * 0.04, topY + alto * 0.1, cx1 + alto * 0.05, cy1, x + alto * 0.06,
                 suelo);
  cairo_close_path(cr);
  Volumen(cr, Hex(0xB7773F), g);
  // The rings sit on the same quadratic curve as the trunk's centre. For example, t = 0.5 gives bx
  // = 0.25·x + 0.5·cx1 + 0.25·topX. Their width narrows toward the top.
  for (int i = 1; i < 8; ++i) {
    const double t = i / 8.0;
    const double u = 1 - t;
    const double bx = u * u * x + 2 * u * t * cx1 + t * t * topX;
    const double by = u * u * suelo + 2 * u * t * cy1 + t * t * topY;
    const double w = alto * (0.055 - 0.025 * t);
    cairo_move_to(cr, bx - w, by);
    cairo_curve_to(cr, bx - w * 0.5, by + 3, bx + w * 0.5, by + 3, bx + w, by);
    Linea(cr, Hex(0x7A4A22), 1.6);
  }
  // Coconuts, then the fronds: long leaves that droop outward.
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, topX - alto * 0.05 + i * alto * 0.05, topY + alto * 0.04 + (i % 2) * 3,
              alto * 0.035, 0, 2 * kPi);
    Volumen(cr, Hex(0x6B4423), 2);
  }
  const double angulos[] = {-2.9, -2.3, -1.75, -1.2, -0.6, 0.05};
  for (double a : angulos) {
    const double largo = alto * 0.52;
    // Squeezing the vertical part of a frond's tip and pushing it down makes it droop. For
    // example, a = -1.75 leaves the tip only about 0.19 × largo above the top.
    const double ex = topX + std::cos(a) * largo,
                 ey = topY + std::sin(a) * largo * 0.55 + largo * 0.35;
    const double mx = topX + std::cos(a) * largo * 0.55, my = topY + std::sin(a) * largo * 0.55 - 4;
    const double n = alto * 0.09;
    cairo_move_to(cr, topX, topY);
    cairo_curve_to(cr, mx - std::sin(a) * n, my - n, ex, ey - n * 0.6, ex, ey);
    cairo_curve_to(cr, ex - std::cos(a) * n * 0.8, ey - n * 0.2, mx + std::sin(a) * n * 0.4,
                   my + n * 0.5, topX, topY + 2);
    cairo_close_path(cr);
    Volumen(cr, Hex(0x3DB546), g);
    cairo_move_to(cr, topX, topY);
    cairo_curve_to(cr, mx, my - n * 0.3, ex, ey - n * 0.35, ex, ey);
    Linea(cr, Hex(0x1F7A34), 1.4);
  }
}

void Isla(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // Foam ring, sand, then a grassy top with a darker rim.
  Elipse(cr, cx, cy + ry * 0.25, rx * 1.06, ry * 0.9);
  Plano(cr, ConAlfa(kBlanco, 0.55));
  Elipse(cr, cx, cy, rx, ry);
  Volumen(cr, Hex(0xFFD98A), cx - rx, cy - ry, 2 * rx, 2 * ry, 3);
  cairo_move_to(cr, cx - rx * 0.82, cy - ry * 0.05);
  cairo_curve_to(cr, cx - rx * 0.7, cy - ry * 1.5, cx + rx * 0.7, cy - ry * 1.5, cx + rx * 0.82,
                 cy - ry * 0.05);
  cairo_curve_to(cr, cx + rx * 0.5, cy + ry * 0.25, cx - rx * 0.5, cy + ry * 0.25, cx - rx * 0.82,
                 cy - ry * 0.05);
  cairo_close_path(cr);
  Volumen(cr, Hex(0x6BD34A), cx - rx, cy - ry * 1.3, 2 * rx, ry * 1.6, 3);
}

}  // namespace figuras
