// The heroine while a level is played: position, motion state, counters, her sprite, her movement
// against the tile grid, springs, platforms, start markers and drawing. One object, created by
// IniciarJuego and freed at shutdown (global Heroe); her sprite belongs to the play pictures.
#pragma once

#include <cstdint>
#include <vector>

class TSprite;

enum EstadoHeroe : int {
  HeroeEnSuelo = 0,
  HeroeCayendo = 2,
  HeroeSubiendo = 3,
  HeroeMuriendo = 4,
  HeroeEnPuerta = 5,
  HeroeAgachada = 6,
  HeroeConLlave = 7,
};

// Everything about her that a frame changes, as one value: a level load resets parts of it, and
// the level checker copies and restores it whole. Her sprite is not part of it.
struct TEstadoHeroe {
  int Estado = HeroeEnSuelo;
  int XEntera = 0, YEntera = 0;
  double X = 0, Y = 0;
  int FilaMuerte = 0;
  bool TieneLlave = false;
  int ContadorParpadeo = 0;
  int ContadorPaso = 0;
  int Vidas = 3, Llaves = 0, Fresas = 0, FresasNivel = 0;
  int FotogramasPaso[9] = {0, 0, 1, 2, 1, 0, 3, 4, 3};      // 1..8
  int BalanceoPaso[9] = {0, 0, -2, -3, -2, 0, -2, -3, -2};  // 1..8, pixels
  int IndicePaso = 1;
  int Direccion = 0;  // 1 right, 0 left
  int ContadorCaida = 0;
  int Plataforma = 0;
  int Velocidad = 3;  // pixels per step
  bool Escudo = false, EscudoAcabando = false;
  int TiempoEscudo = 0, ParpadeoEscudo = 0;
  int MuelleColumna = 0, MuelleFila = 0, MuellePantalla = 0;
  int ContadorMuelle = 0;
  bool MuellePulsado = false;
  bool Congelacion = false;
  int TiempoCongelacion = 0;
  double YGuardada = 0;
  double VelocidadVertical = 0;  // pixels per frame
  int ContadorAnimacion = 0;
  int Saltitos = 0;
  bool SeHaMovido = false;
  bool HumoActivo = false;
  int HumoCamara = 0;
  int HumoX = 0;
  double AmigoYBase = 0, AmigoVelocidad = 0;
  std::uint32_t InicioPuerta = 0;
};

// What her frame asks of the level session, in the order it happened: the session acts on it once
// her update returns, then empties it. She says so rather than call the session herself.
struct TAviso {
  enum TTipo : int {
    Desplazar,  // the camera should follow her by Pixeles (positive to the right) where it can
    Humo,       // a dust puff started: it keeps to the camera of that moment
    Puerta,     // she opened the door (the session's Puerta* fields): the friend, the burst
  };
  TTipo Tipo;
  int Pixeles = 0;
};
struct TAvisosHeroe {
  std::vector<TAviso> Orden;
  bool Muerta = false;         // dead and fallen off the picture: the level is lost
  bool PuertaCruzada = false;  // the door sequence is over: the level is won
};

class THeroe : public TEstadoHeroe {
 public:
  THeroe();
  ~THeroe();
  THeroe(const THeroe&) = delete;
  THeroe& operator=(const THeroe&) = delete;

  // The heroine's part of the play screen's update (input, movement, pickups, contacts, then
  // the enemies and platforms).
  void ActualizarFrame();

  void ControlDerecha();
  void ControlIzquierda();
  void PasoDerecha();
  void PasoIzquierda();
  void AvanzarPaso();
  void Agacharse();
  void Subir();
  bool SobrePlataformas();
  void AplicarGravedad();
  void ComprobarMuelles();
  void ActivarMuelle(int columna, int fila, int pantalla);
  void SonidoAterrizaje(int codigo) const;
  void PosturaAire();
  void CalcularPantalla() const;
  // Where her picture is drawn: her sprite's x, or her level x through the camera without one.
  int XDibujo() const;
  void PedirDesplazamiento(int pixeles);
  void ColocarEnInicio();
  void IniciarHumo();
  void Dibujar();
  void DibujarHumo();
  void Parpadear();

  // Interactions.
  void RecogerObjetos();
  void TocarEnemigos();
  void Morir();
  void AnimarMuerte();
  void MostrarLlave();
  // The door at cell (columna, fila) of screen `pantalla` opens for her key; she goes in.
  void AbrirPuerta(int pantalla, int columna, int fila);
  void EntrarPuerta();
  void AnimarPuerta();
  void DibujarEscudo();

  TSprite* Sprite = nullptr;  // owned; it belongs to the play pictures, the intro's or the ending's
  TAvisosHeroe Avisos;        // filled by her frame, emptied by the session
};

extern THeroe* Heroe;

// The input that moves her, keyboard or joystick.
bool EntradaDerecha();
bool EntradaIzquierda();
bool EntradaAgacharse();
bool EntradaSalto();
