/*
 * Builds the moving platforms of one screen from its object layer, moves each one back and forth
 * between turn markers, carries the heroine while she rides one, and draws them with one shared
 * sprite. Plataformas is a 1-based array of owned pointers that CrearPlataformas fills and
 * LiberarPlataformas empties. MoverPlataformas and DibujarPlataformas walk that array each frame
 * and skip inactive entries. A platform knows it carries the heroine when her Plataforma field
 * equals its Indice. CopiarPlataformas and RestaurarPlataformas save and put back the whole list
 * by value.
 */
#include "actors/plataformas.h"

#include <cmath>

#include "actors/heroe.h"
#include "catalogo/codigos.h"
#include "catalogo/numeros.h"
#include "engine/sprite.h"
#include "nivel/mundos.h"
#include "nivel/rejilla.h"
#include "nivel/visita.h"

// Slot 0 stays unused; slots 1..NumPlataformas hold platforms owned by this list.
TPlataforma* Plataformas[kMaxPlataformas + 1] = {};
int NumPlataformas = 0;

namespace {
// A turn marker in the platform's own screen; cells outside the grid hold none.
bool HayMarca(int pantalla, int columna, int fila) {
  // The grid is 16 columns by 12 rows of 40-pixel cells, so a probe past any edge finds no marker
  // instead of reading outside the layer.
  return columna >= 1 && columna <= 16 && fila >= 1 && fila <= 12 && pantalla >= 1 &&
         pantalla <= NumPantallas && Rejilla[pantalla].CapaObjetos[columna][fila] == kObjetoGiro;
}

// Ground (of either list) under one of the carried heroine's feet.
bool SueloBajo(int x, int y) {
  const TCelda c = CeldaEn(x, y);
  if (!DentroDeRejilla(c)) return false;
  // Both ground pieces and solid pieces count, so she can step off onto either kind.
  const int codigo = Rejilla[c.Pantalla].CapaPiezas[c.Columna][c.Fila];
  return EsPiezaSuelo(codigo) || EsPiezaSolida(codigo);
}

// Moves her by the platform's own step and keeps her integer position in line with the doubles, so
// collision code that reads XEntera and YEntera sees the carried position.
void Llevar(double dx, double dy) {
  Heroe->X += dx;
  Heroe->Y += dy;
  Heroe->XEntera = static_cast<int>(Heroe->X);
  Heroe->YEntera = static_cast<int>(Heroe->Y);
  Heroe->Velocidad = 2;
}

// One platform code's kind: its width in pixels, whether it moves along x, and whether it starts
// on the backward leg (towards smaller x or y).
struct TLetra {
  int Ancho;
  bool Horizontal;
  bool Retroceso;
};
}  // namespace

TPlataforma::TPlataforma(int ancho) : Ancho(ancho) {}

void TPlataforma::Mover() {
  // A platform moves along one axis only, so a zero x speed means it is vertical.
  const bool horizontal = VelocidadX != 0;
  const bool llevada = Heroe && Heroe->Plataforma == Indice;
  if (Retroceso) {
    X -= VelocidadX;
    Y -= VelocidadY;
    XEntera = Redondear(X);
    YEntera = Redondear(Y);
    // She is carried back only while her X stays above -10 and the point (X+11, Y+30) near her
    // body is not inside a solid piece, so the platform cannot push her into a wall.
    if (llevada && Heroe->X > -10 &&
        !PiezaSolidaEn(Redondear(Heroe->X + 11), Redondear(Heroe->Y + 30))) {
      Llevar(-VelocidadX, -VelocidadY);
      if (horizontal) Heroe->PedirDesplazamiento(-Heroe->Velocidad);
    }
    // The backward leg probes the cell just behind the leading edge. For example, a horizontal
    // platform at (90, 80) probes column (80/40)+1 = 3 and row (94/40)+1 = 3. Reaching x or y
    // below 0 also turns it.
    const bool vuelta =
        horizontal
            ? HayMarca(Pantalla, (XEntera - 10) / 40 + 1, (YEntera + 14) / 40 + 1) || XEntera < 0
            : HayMarca(Pantalla, (XEntera + 22) / 40 + 1, (YEntera - 1) / 40 + 1) || YEntera < 0;
    if (vuelta) Retroceso = false;
    return;
  }
  X += VelocidadX;
  Y += VelocidadY;
  XEntera = Redondear(X);
  YEntera = Redondear(Y);
  if (llevada) {
    // On the way down she is checked for ground under both feet, 60 pixels below her Y. If either
    // foot finds ground she is left to gravity, otherwise she rides down.
    if (VelocidadY > 0) {
      const int pies = Redondear(Heroe->Y + 60);
      if (SueloBajo(Redondear(Heroe->X + 14), pies) || SueloBajo(Redondear(Heroe->X + 53), pies))
        Heroe->AplicarGravedad();  // she lands there; the platform goes on without her
      else
        Llevar(VelocidadX, VelocidadY);
    } else {
      Llevar(VelocidadX, VelocidadY);
      // The view scrolls only once her X+30 passes 320, the middle of the 640-pixel screen.
      if (horizontal && Heroe->X + 30 > 320) Heroe->PedirDesplazamiento(Heroe->Velocidad);
    }
  }
  // The forward leg probes 10 pixels past the far edge, which is why Ancho is added. For example,
  // an 80-wide platform at x 200 probes column (290/40)+1 = 8. Passing x 600 or y 452 also turns
  // it.
  const bool vuelta =
      horizontal
          ? HayMarca(Pantalla, (XEntera + Ancho + 10) / 40 + 1, (YEntera + 14) / 40 + 1) ||
                XEntera > 600
          : HayMarca(Pantalla, (XEntera + 15) / 40 + 1, (YEntera + 26) / 40 + 1) || YEntera > 452;
  if (vuelta) Retroceso = true;
}

void TPlataforma::Dibujar() {
  // Each screen is 640 wide, so screen 2 starts at 640. For example, XEntera 40 with Camara -600
  // on screen 2 is drawn at x 80.
  XPantalla = XEntera + Camara + (Pantalla - 1) * 640;
  TSprite* s = SpritePlataformas;
  if (!s || XPantalla + Ancho + 5 < 0 || XPantalla > 640) return;
  s->X = XPantalla;
  s->Y = YEntera;
  // Row 0 of the sprite holds the 80-wide platform; any other width uses row 1.
  s->FrameY = Ancho == 80 ? 0 : 1;
  s->Dibujar();
}

void CrearPlataformas(int pantalla) {
  // Indexed by codigo - kPrimeraPlataforma. The eight codes are 40 wide, then 80 wide, each as
  // horizontal forward, horizontal backward, vertical backward, vertical forward.
  static constexpr TLetra kLetras[8] = {{40, true, false},  {40, true, true},  {40, false, true},
                                        {40, false, false}, {80, true, false}, {80, true, true},
                                        {80, false, true},  {80, false, false}};
  if (pantalla < 1 || pantalla > NumPantallas) return;
  // The scan runs row by row, so Indice follows reading order. Codes found after kMaxPlataformas
  // platforms exist are skipped.
  for (int r = 1; r <= 12; ++r)
    for (int c = 1; c <= 16; ++c) {
      const int codigo = Rejilla[pantalla].CapaObjetos[c][r];
      if (!EsObjetoPlataforma(codigo) || NumPlataformas >= kMaxPlataformas) continue;
      const TLetra& l = kLetras[codigo - kPrimeraPlataforma];
      auto* p = new TPlataforma(l.Ancho);
      Plataformas[++NumPlataformas] = p;
      p->Indice = NumPlataformas;
      // Cell (c, r) starts at ((c-1)*40, (r-1)*40); for example, c=3, r=2 gives (80, 40).
      p->X = p->XEntera = (c - 1) * 40;
      p->Y = p->YEntera = (r - 1) * 40;
      p->Activa = true;
      p->Pantalla = pantalla;
      p->VelocidadX = l.Horizontal ? 2.0 : 0.0;
      p->VelocidadY = l.Horizontal ? 0.0 : 2.0;
      p->Retroceso = l.Retroceso;
    }
}

std::vector<TPlataforma> CopiarPlataformas() {
  std::vector<TPlataforma> copia;
  for (int i = 1; i <= NumPlataformas; ++i) copia.push_back(*Plataformas[i]);
  return copia;
}

void RestaurarPlataformas(const std::vector<TPlataforma>& copia) {
  // A copy of a different size rebuilds the list from new objects. A copy of the same size is
  // assigned into the existing objects, whose pointers stay the same.
  if (static_cast<std::size_t>(NumPlataformas) != copia.size()) {
    LiberarPlataformas();
    for (const TPlataforma& p : copia) Plataformas[++NumPlataformas] = new TPlataforma(p);
    return;
  }
  for (int i = 1; i <= NumPlataformas; ++i) *Plataformas[i] = copia[i - 1];
}

void LiberarPlataformas() {
  for (int i = 1; i <= NumPlataformas; ++i) Liberar(Plataformas[i]);
  // The count returns to 0, so the loops below see an empty list.
  NumPlataformas = 0;
}

void MoverPlataformas() {
  for (int i = 1; i <= NumPlataformas; ++i)
    if (Plataformas[i] && Plataformas[i]->Activa) Plataformas[i]->Mover();
}

void DibujarPlataformas() {
  for (int i = 1; i <= NumPlataformas; ++i)
    if (Plataformas[i] && Plataformas[i]->Activa) Plataformas[i]->Dibujar();
}
