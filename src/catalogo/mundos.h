// The six worlds: each one's archive, background, tile sheet, music and the species it loads.
// The world loader and the forge read this table; adding a world is a row here and its pictures.
// Owns no state.
#pragma once

#include <span>
#include <string_view>

#include "catalogo/fauna.h"

constexpr int kNumMundos = 6;

struct TFichaMundo {
  std::string_view Archivo;  // its picture archive
  std::string_view Fondo;    // members of that archive
  std::string_view Piezas;
  int Tiras;  // textures of 240 rows that hold the tile sheet
  std::string_view Musica;
  std::span<const CodigoEspecie> Especies;  // in loading order
};

namespace catalogo_mundos {
inline constexpr CodigoEspecie kEspecies1[] = {kEspecieRatonMarron, kEspecieAvispaAmarilla,
                                               kEspecieAvispaRoja};
inline constexpr CodigoEspecie kEspecies2[] = {kEspecieTortuga, kEspeciePajaroVioleta,
                                               kEspeciePajaroBlanco, kEspeciePeluso};
inline constexpr CodigoEspecie kEspecies3[] = {kEspecieMariposaVerde, kEspecieMariposaNaranja,
                                               kEspecieSerpiente,     kEspeciePeluso,
                                               kEspecieRana,          kEspeciePajaroVioleta};
inline constexpr CodigoEspecie kEspecies4[] = {kEspecieErizo,      kEspecieGusano, kEspecieBuho,
                                               kEspecieAvispaRoja, kEspeciePeluso, kEspecieRana};
inline constexpr CodigoEspecie kEspecies5[] = {kEspecieRatonBlanco, kEspecieMurcielago,
                                               kEspecieAvispaRoja,  kEspeciePeluso,
                                               kEspecieRana,        kEspecieGusano};
inline constexpr CodigoEspecie kEspecies6[] = {
    kEspecieRatonBlanco, kEspecieMurcielago, kEspecieFantasma, kEspecieGrumbolt,  kEspecieCoco,
    kEspecieTortuga,     kEspeciePeluso,     kEspecieRana,     kEspecieAvispaRoja};
}  // namespace catalogo_mundos

// Indexed by world 1..6; row 0 is empty.
inline constexpr TFichaMundo kMundos[kNumMundos + 1] = {
    {},
    {"gfcs\\tobolinoa.gfcs", "fondo_tobolinoa_2.png", "piezas_tobolinoa.png", 10,
     "msc\\tobolinoa.dat", catalogo_mundos::kEspecies1},
    {"gfcs\\marino.gfcs", "fondo_marino_2.png", "piezas_marino.png", 10, "msc\\marino.dat",
     catalogo_mundos::kEspecies2},
    {"gfcs\\fresinata.gfcs", "fondo_fresinata.png", "piezas_fresinata.png", 10,
     "msc\\fresinata.dat", catalogo_mundos::kEspecies3},
    {"gfcs\\perenne.gfcs", "fondo_perenne_2.png", "piezas_perenne.png", 8, "msc\\perenne.dat",
     catalogo_mundos::kEspecies4},
    {"gfcs\\cavernicola.gfcs", "fondo_cavernicola_2.png", "piezas_cavernicola.png", 8,
     "msc\\cavernicola.dat", catalogo_mundos::kEspecies5},
    {"gfcs\\grumbolt.gfcs", "fondo_grumbolt.png", "piezas_grumbolt.png", 8, "msc\\grumbolt.dat",
     catalogo_mundos::kEspecies6},
};

constexpr bool MundoValido(int mundo) {
  return mundo >= 1 && mundo <= kNumMundos;
}

// Whether world `mundo` loads species `e`.
constexpr bool MundoCargaEspecie(int mundo, CodigoEspecie e) {
  if (!MundoValido(mundo)) return false;
  for (const CodigoEspecie x : kMundos[mundo].Especies)
    if (x == e) return true;
  return false;
}
