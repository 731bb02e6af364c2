/*
 * Builds small test levels from text: each character of each screen's rows becomes a tile and an
 * object code in that screen's grid, and extra TObjeto entries then overwrite the object layer.
 * The constructor sets which tile codes count as ground, solid or deadly, starts the simulation,
 * gives the heroine a sprite, creates the enemy sheets and every screen's enemies, places her and
 * the camera, and draws once. Frame and Frames advance the simulation; the destructor frees the
 * sprite, enemies and sheets, clears held keys and ends the simulation.
 */
#include "escenario.h"

#include <algorithm>

#include "actors/enemigos.h"
#include "actors/heroe.h"
#include "app/guion.h"
#include "app/pantallas.h"
#include "app/simulacion.h"
#include "engine/grabadora.h"
#include "engine/sprite.h"
#include "hojas_enemigos.h"
#include "play/fase.h"
#include "play/sesion.h"

namespace {
// Writes both layers of one cell, so a character replaces whatever the cell held. Characters
// outside the switch, such as '.', leave both the tile and the object at 0.
void Celda(int s, int c, int r, char ch) {
  std::uint8_t pieza = 0, objeto = 0;
  switch (ch) {
    case '#':
      pieza = 1;
      break;
    case '=':
      pieza = 2;
      break;
    case '^':
      pieza = 3;
      break;
    case 'S':
      pieza = 16;
      break;
    case 'R':
      objeto = 1;
      break;
    case 'L':
      objeto = 2;
      break;
    case 'k':
      objeto = 3;
      break;
    case 'f':
      objeto = 4;
      break;
    case '6':
      objeto = 6;
      break;
    case 'D':
      objeto = 8;
      break;
    case '|':
      objeto = 13;
      break;
    case 'c':
      objeto = 73;
      break;
    case 'b':
      objeto = 74;
      break;
    case 'm':
      objeto = 75;
      break;
    case 'h':
      objeto = 77;
      break;
    default:
      break;
  }
  Rejilla[s].CapaPiezas[c][r] = pieza;
  Rejilla[s].CapaObjetos[c][r] = objeto;
}
}  // namespace

std::vector<std::string> escenario::Pantalla(const std::string& fila10) {
  std::vector<std::string> filas(9, kVacia);
  filas.push_back(fila10);
  filas.push_back(kSuelo);
  filas.push_back(kSuelo);
  return filas;
}

TEscenario::TEscenario(const std::vector<std::vector<std::string>>& pantallas,
                       const std::vector<TObjeto>& objetos) {
  IniciarSimulacion(CarpetaJuegoPruebas());
  NumPantallas = static_cast<int>(pantallas.size());
  for (int s = 1; s <= NumPantallas; ++s)
    for (int r = 1; r <= 12; ++r)
      for (int c = 1; c <= 16; ++c) Celda(s, c, r, pantallas[s - 1][r - 1][c - 1]);
  // Objects are applied after the text, so a TObjeto wins over a character in the same cell.
  for (const TObjeto& o : objetos)
    Rejilla[o.Pantalla].CapaObjetos[o.Columna][o.Fila] = static_cast<std::uint8_t>(o.Codigo);
  // The tile classes use arrays counted from 1: tile 2 ('=') is ground, tiles 1 and 16 ('#' and
  // 'S') are solid, and tile 3 ('^') is deadly.
  NumPiezasSuelo = 1;
  PiezasSuelo[1] = 2;
  NumPiezasSolidas = 2;
  PiezasSolidas[1] = 1;
  PiezasSolidas[2] = 16;
  NumPiezasMortales = 1;
  PiezasMortales[1] = 3;
  FaseCargada = 2;
  PantallaActual = kPantallaJuego;
  PantallaHeroina = 1;
  Camara = 0;
  NumRecogidos = 0;
  Heroe->Sprite = new TSprite("Tobolino", true, 335, 240, 67, 60);
  CrearHojasEnemigos();
  // Frees the enemies first so that the list starts empty; they are then created screen by screen,
  // in screen order.
  LiberarEnemigos();
  for (int s = 1; s <= NumPantallas; ++s) CrearEnemigos(s);
  Heroe->ColocarEnInicio();
  CentrarCamara();
  Heroe->Dibujar();
  DibujarEnemigos();
}

TEscenario::~TEscenario() {
  Liberar(Heroe->Sprite);
  LiberarEnemigos();
  LiberarHojasEnemigos();
  // Applies an input with no keys held before the simulation ends.
  Pulsar({});
  FinalizarSimulacion();
}

void TEscenario::Frame() {
  FrameSimulado();
}

void TEscenario::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

std::vector<std::string> PantallaLlana() {
  std::vector<std::string> filas(9, std::string(16, '.'));
  filas.push_back("..R.............");
  filas.push_back(std::string(16, '#'));
  filas.push_back(std::string(16, '#'));
  return filas;
}

void Pulsar(const std::vector<std::string>& teclas) {
  TEntradaFrame e;
  e.Teclas = teclas;
  AplicarEntrada(e);
}

// Unlike DibujosDe in the enemy tests, this looks at the last finished frame.
bool DibujadoEnUltimoFrame(const TSprite* s) {
  const unsigned id = s->Texturas[1]->IdTextura;
  const auto& frame = Grabadora()->UltimoFrame();
  return std::any_of(frame.begin(), frame.end(), [id](const auto& d) { return d.Textura == id; });
}
