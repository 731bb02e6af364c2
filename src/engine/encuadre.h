// Where the 640 x 480 picture goes in a window's drawable area: the largest centred 4:3 area
// ("fit"), or the largest whole multiple of the picture that fits, black around it. And the
// mapping of pointer positions, which come in window units, to picture pixels and back: on a
// high-DPI desktop the drawable area has more pixels than the window has units. Owns no state.
#pragma once

struct TEncuadre {
  int X = 0, Y = 0;  // top-left corner, drawable pixels from the top-left
  int Ancho = 640, Alto = 480;
};

struct TSuperficie {
  int AnchoVentana = 640, AltoVentana = 480;      // window units (pointer positions)
  int AnchoDibujable = 640, AltoDibujable = 480;  // pixels
};

// `enteros`: whole multiples only (a drawable area smaller than the picture falls back to fit).
TEncuadre CalcularEncuadre(int anchoDibujable, int altoDibujable, bool enteros);

// Window units to a picture pixel, clamped to the picture; and a picture pixel to the window
// unit over its middle.
void PuntoAImagen(const TSuperficie& s, const TEncuadre& e, int wx, int wy, int& x, int& y);
void ImagenAPunto(const TSuperficie& s, const TEncuadre& e, int x, int y, int& wx, int& wy);
