// The level session: the play screen's update from the start of a level to its end (pause,
// pickups, the door, the camera, Escape), and the level-wide state the play modules share. Lives
// for the whole run; a level load rewrites what the level owns.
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

extern int PantallaHeroina;  // 1-based screen the heroine is in
extern int Camara;           // 0 or negative: screen x = level x + Camara
extern bool EnPausa;
extern bool SaliendoDePausa;
extern int VelocidadPausa;  // pixels per frame
extern std::uint32_t UltimoCambioPausa;
extern std::uint32_t InicioLlave;
extern int PuertaColumna, PuertaFila, PuertaX;
extern int AmigoSiguiente;  // 0..5
extern bool FaseGanada;
extern TMarcador MarcadorFresas, MarcadorVidas, MarcadorLlaves;
extern TEstrellas Estrellas;
extern TCocoCayendo Coco;
// The title's codes: every level selectable; lives never lost.
extern bool TodasLasFases;
extern bool VidasInfinitas;

// Program start: the session's display state (no burst, no coconut, pop-ups hidden, no pause).
void IniciarSesion();
void EmpezarFase();
void ActualizarJuego();
void RecogerObjetos();
void AnotarRecogido(int pantalla, int columna, int fila);
void LanzarEstrellas(int x, int y);
void SoltarCoco(int x, int y);
void MostrarMarcadorFresas();
void MostrarMarcadorVidas();
void MostrarMarcadorLlaves();
void CentrarCamara();
void DesplazarDerecha();
void DesplazarIzquierda();
// Transition 12: the level again after a death, on the screen where she died.
void ReiniciarFase();
