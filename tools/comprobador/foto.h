// A copy of everything one play frame changes while the heroine runs through a level: her fields
// and her sprite's place, the moving platforms, the enemies, the object layer (as differences from
// the layer that the level loaded), the taken objects, the camera, her screen, the key's tick and
// the virtual clock. Taking one and putting it back lets the search go back to any state it has
// seen without replaying the frames that led there. Owns only the copies it holds.
#pragma once

#include <cstdint>
#include <vector>

#include "play/plataformas.h"
#include "play/rejilla.h"

// The object layers of screens 1..NumPantallas as the level loaded them: the base of the
// differences each picture keeps.
struct TCapasBase {
  std::vector<std::uint8_t> Objetos;
  void Tomar();
};

struct TFotoHeroe {
  int Estado, XEntera, YEntera;
  double X, Y;
  int FilaMuerte;
  bool TieneLlave;
  int ContadorParpadeo, ContadorPaso, Vidas, Llaves, Fresas, FresasNivel, IndicePaso, Direccion,
      ContadorCaida, Plataforma, Velocidad;
  bool Escudo, EscudoAcabando;
  int TiempoEscudo, ParpadeoEscudo, MuelleColumna, MuelleFila, MuellePantalla, ContadorMuelle;
  bool MuellePulsado, Congelacion;
  int TiempoCongelacion;
  double YGuardada, VelocidadVertical;
  int ContadorAnimacion, Saltitos;
  bool SeHaMovido, HumoActivo;
  int HumoCamara, HumoX;
  double AmigoYBase, AmigoVelocidad;
  std::uint32_t InicioPuerta;
  int SpriteX, SpriteY, SpriteFrameX, SpriteFrameY;
};

struct TFotoEnemigo {
  int X, Y, Fotograma, Fila, Vaiven, XPantalla;
  double XReal, YReal, VelocidadX, VelocidadY, YBase;
  int ContadorFotograma;
  bool Retroceso;
  // The kinds with fields of their own.
  double Oscilacion = 0;
  int ContadorOscilacion = 0;
  bool FaseOscilacion = false;
  std::uint32_t UltimoAterrizaje = 0;
};

struct TFoto {
  TFotoHeroe Heroina;
  std::vector<TPlataforma> Plataformas;
  std::vector<TFotoEnemigo> Enemigos;
  std::vector<std::uint32_t> Objetos;  // index into the base << 8 | code, where they differ
  std::vector<TRecogido> Recogidos;
  int Camara, PantallaHeroina;
  std::uint32_t InicioLlave, Reloj;

  void Tomar(const TCapasBase& base);
  void Poner(const TCapasBase& base) const;
};
