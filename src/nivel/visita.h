// What a level visit changes frame by frame, and the flags that live for the whole run: the
// heroine's screen, the camera, the pause, the open door, the status pop-ups, the star burst and
// the falling coconut. Owns Sesion (a level load sets it; the level checker copies and restores it
// whole) and the run flags. The level session drives it; the actors read it and set the pop-ups,
// the burst and the door, which the play screen shows.
#pragma once

#include <cstdint>

struct TMarcador {
  bool Visible = false;
  std::uint32_t Inicio = 0;  // ms
  int X = 0, Y = 0;          // screen position of the symbol
};

struct TEstrellas {
  bool Activa = false;
  double Radio = 0, Angulo = 0;  // pixels, radians
  int CentroX = 0, CentroY = 0;  // level point
};

struct TCocoCayendo {
  bool Cayendo = false;
  double X = 0, Y = 0, Velocidad = 0;  // level point, pixels per frame
};

// What a level visit changes frame by frame, as one value: a level load sets it, and the level
// checker copies and restores it whole. The names below are its fields.
struct TSesion {
  int PantallaHeroina = 1;  // 1-based screen the heroine is in
  int Camara = 0;           // 0 or negative: screen x = level x + Camara
  bool EnPausa = false;
  bool SaliendoDePausa = false;
  int VelocidadPausa = 0;  // pixels per frame
  std::uint32_t UltimoCambioPausa = 0;
  std::uint32_t InicioLlave = 0;
  int PuertaColumna = 0, PuertaFila = 0, PuertaX = 0;
  TMarcador MarcadorFresas, MarcadorVidas, MarcadorLlaves;
  TEstrellas Estrellas;
  TCocoCayendo Coco;
};
extern TSesion Sesion;
inline int& PantallaHeroina = Sesion.PantallaHeroina;
inline int& Camara = Sesion.Camara;
inline bool& EnPausa = Sesion.EnPausa;
inline bool& SaliendoDePausa = Sesion.SaliendoDePausa;
inline int& VelocidadPausa = Sesion.VelocidadPausa;
inline std::uint32_t& UltimoCambioPausa = Sesion.UltimoCambioPausa;
inline std::uint32_t& InicioLlave = Sesion.InicioLlave;
inline int& PuertaColumna = Sesion.PuertaColumna;
inline int& PuertaFila = Sesion.PuertaFila;
inline int& PuertaX = Sesion.PuertaX;
inline TMarcador& MarcadorFresas = Sesion.MarcadorFresas;
inline TMarcador& MarcadorVidas = Sesion.MarcadorVidas;
inline TMarcador& MarcadorLlaves = Sesion.MarcadorLlaves;
inline TEstrellas& Estrellas = Sesion.Estrellas;
inline TCocoCayendo& Coco = Sesion.Coco;

// For the whole run: the next friend rescued, and whether the last level was won.
extern int AmigoSiguiente;  // 0..5
extern bool FaseGanada;
// The title's codes: every level selectable; lives never lost.
extern bool TodasLasFases;
extern bool VidasInfinitas;

// A star burst centred on a level point.
void LanzarEstrellas(int x, int y);
// The pop-ups show on the side away from the heroine, whose picture's x is `xHeroina`.
void MostrarMarcadorFresas(int xHeroina);
void MostrarMarcadorVidas(int xHeroina);
void MostrarMarcadorLlaves();
