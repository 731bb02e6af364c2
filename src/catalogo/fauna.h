// The creature species and the object codes that place them: each species' sprite name and
// picture sheet, and for each code the species, how it moves and where it stands. The world
// loader, the enemy factory, the forge, the level checker and the tests read these tables.
// Owns no state.
#pragma once

#include <span>
#include <string_view>

#include "catalogo/codigos.h"
#include "catalogo/hojas.h"

enum CodigoEspecie : int {
  kEspecieRatonMarron,
  kEspecieAvispaAmarilla,
  kEspecieAvispaRoja,
  kEspecieTortuga,
  kEspeciePajaroVioleta,
  kEspeciePajaroBlanco,
  kEspeciePeluso,
  kEspecieMariposaVerde,
  kEspecieMariposaNaranja,
  kEspecieSerpiente,
  kEspecieRana,
  kEspecieErizo,
  kEspecieGusano,
  kEspecieBuho,
  kEspecieRatonBlanco,
  kEspecieMurcielago,
  kEspecieFantasma,
  kEspecieGrumbolt,
  kEspecieCoco,
  kNumEspecies,
};

struct TFichaEspecie {
  std::string_view Nombre;   // the sprite's name
  std::string_view Miembro;  // its picture sheet
  constexpr const THoja& Hoja() const { return ::Hoja(Miembro); }
};

inline constexpr TFichaEspecie kEspecies[kNumEspecies] = {
    {"RatonMarron", "raton.png"},
    {"AvispaAmarilla", "abejorro.png"},
    {"AvispaRoja", "abejorro_rojo.png"},
    {"Tortuga", "tortuga.png"},
    {"PajaroVioleta", "pajaro_violeta.png"},
    {"PajaroBlanco", "pajaro_blanco.png"},
    {"Peluso", "peluso.png"},
    {"MariposaVerde", "mariposa_verde.png"},
    {"MariposaNaranja", "mariposa_naranja.png"},
    {"Serpiente", "serpiente.png"},
    {"Rana", "rana.png"},
    {"Erizo", "erizo.png"},
    {"Gusano", "gusano.png"},
    {"Buho", "buho.png"},
    {"RatonBlanco", "raton_blanco.png"},
    {"Murcielago", "murcielago.png"},
    {"Fantasma", "fantasma.png"},
    {"Grumbolt", "grumbolt.png"},
    {"Coco", "coco.png"},
};

// The species of a sprite name; kNumEspecies when none.
constexpr CodigoEspecie EspecieDeNombre(std::string_view nombre) {
  for (int i = 0; i < kNumEspecies; ++i)
    if (kEspecies[i].Nombre == nombre) return static_cast<CodigoEspecie>(i);
  return kNumEspecies;
}

// The enemy kinds: one class each in the enemy family.
enum class ClaseEnemigo {
  RatonMarron,
  RatonBlanco,
  Tortuga,
  Gusano,
  Erizo,
  Serpiente,
  AvispaAmarilla,
  PajaroVioleta,
  MariposaVerde,
  MariposaNaranja,
  PajaroBlanco,
  Murcielago,
  Buho,
  Saltarin,
  Canguro,
  Oscila,
  Fantasma,
  Grumbolt,
};

// How the code's row gives the drawn y, and whether that y is also the hop or wave base.
enum class AlturaEnemigo { Andador, Volador, ConBase, Jefe };

struct TCodigoEnemigo {
  int Adelante, Atras;  // object codes; Atras 0: no backward code
  CodigoEspecie Especie;
  ClaseEnemigo Clase;
  double VelocidadX, VelocidadY;  // pixels per frame
  int PeriodoFotograma;
  AlturaEnemigo Altura;
};

inline constexpr TCodigoEnemigo kCodigosEnemigo[] = {
    {14, 15, kEspecieRatonMarron, ClaseEnemigo::RatonMarron, 2.0, 0, 4, AlturaEnemigo::Andador},
    {38, 39, kEspecieRatonBlanco, ClaseEnemigo::RatonBlanco, 2.0, 0, 4, AlturaEnemigo::Andador},
    {36, 37, kEspecieTortuga, ClaseEnemigo::Tortuga, 1.0, 0, 4, AlturaEnemigo::Andador},
    {40, 41, kEspecieGusano, ClaseEnemigo::Gusano, 1.0, 0, 4, AlturaEnemigo::Andador},
    {42, 43, kEspecieErizo, ClaseEnemigo::Erizo, 2.0, 0, 4, AlturaEnemigo::Andador},
    {62, 63, kEspecieSerpiente, ClaseEnemigo::Serpiente, 2.0, 0, 4, AlturaEnemigo::Andador},
    {16, 17, kEspecieAvispaAmarilla, ClaseEnemigo::AvispaAmarilla, 2.0, 0, 1,
     AlturaEnemigo::Volador},
    {26, 27, kEspeciePajaroVioleta, ClaseEnemigo::PajaroVioleta, 2.0, 0, 1, AlturaEnemigo::Volador},
    {52, 53, kEspecieMariposaVerde, ClaseEnemigo::MariposaVerde, 2.0, 0, 1, AlturaEnemigo::Volador},
    {57, 58, kEspecieMariposaNaranja, ClaseEnemigo::MariposaNaranja, 2.0, 0, 1,
     AlturaEnemigo::Volador},
    {28, 29, kEspeciePajaroBlanco, ClaseEnemigo::PajaroBlanco, 2.0, 0, 1, AlturaEnemigo::Volador},
    {30, 31, kEspecieMurcielago, ClaseEnemigo::Murcielago, 2.0, 0, 1, AlturaEnemigo::Volador},
    {34, 35, kEspecieBuho, ClaseEnemigo::Buho, 2.0, 0, 1, AlturaEnemigo::Volador},
    // Vertical flyers: backward is up.
    {19, 18, kEspecieAvispaAmarilla, ClaseEnemigo::AvispaAmarilla, 0, 2.0, 1,
     AlturaEnemigo::Volador},
    {44, 0, kEspeciePajaroVioleta, ClaseEnemigo::PajaroVioleta, 0, 2.0, 1, AlturaEnemigo::Volador},
    {54, 0, kEspecieMariposaVerde, ClaseEnemigo::MariposaVerde, 0, 2.0, 1, AlturaEnemigo::Volador},
    {59, 0, kEspecieMariposaNaranja, ClaseEnemigo::MariposaNaranja, 0, 2.0, 1,
     AlturaEnemigo::Volador},
    {45, 0, kEspeciePajaroBlanco, ClaseEnemigo::PajaroBlanco, 0, 2.0, 1, AlturaEnemigo::Volador},
    {46, 0, kEspecieMurcielago, ClaseEnemigo::Murcielago, 0, 2.0, 1, AlturaEnemigo::Volador},
    {47, 0, kEspecieBuho, ClaseEnemigo::Buho, 0, 2.0, 1, AlturaEnemigo::Volador},
    {20, 21, kEspecieRana, ClaseEnemigo::Saltarin, 0, -5.0, 1, AlturaEnemigo::ConBase},
    {22, 23, kEspeciePeluso, ClaseEnemigo::Canguro, 2.0, -5.0, 1, AlturaEnemigo::ConBase},
    {24, 25, kEspecieAvispaRoja, ClaseEnemigo::Oscila, 2.0, -1.0, 1, AlturaEnemigo::ConBase},
    {48, 49, kEspeciePajaroVioleta, ClaseEnemigo::Oscila, 2.0, -1.0, 1, AlturaEnemigo::ConBase},
    {50, 51, kEspeciePajaroBlanco, ClaseEnemigo::Oscila, 2.0, -1.0, 1, AlturaEnemigo::ConBase},
    {55, 56, kEspecieMariposaVerde, ClaseEnemigo::Oscila, 2.0, -1.0, 1, AlturaEnemigo::ConBase},
    {60, 61, kEspecieMariposaNaranja, ClaseEnemigo::Oscila, 2.0, -1.0, 1, AlturaEnemigo::ConBase},
    {33, 32, kEspecieFantasma, ClaseEnemigo::Fantasma, 2.0, -1.0, 1, AlturaEnemigo::ConBase},
    {kObjetoGrumbolt, 0, kEspecieGrumbolt, ClaseEnemigo::Grumbolt, 2.0, 0, 4, AlturaEnemigo::Jefe},
};

// The row of an enemy code, with whether the code starts it backward; nullptr for other codes.
constexpr const TCodigoEnemigo* CodigoEnemigo(int codigo, bool& retroceso) {
  for (const TCodigoEnemigo& e : kCodigosEnemigo) {
    if (codigo == e.Adelante || (e.Atras != 0 && codigo == e.Atras)) {
      retroceso = codigo == e.Atras;
      return &e;
    }
  }
  return nullptr;
}
constexpr const TCodigoEnemigo* CodigoEnemigo(int codigo) {
  bool retroceso = false;
  return CodigoEnemigo(codigo, retroceso);
}
