// A copy of everything one play frame changes while the heroine runs through a level: her state
// and her sprite's place, the moving platforms, the enemies, the session's state, the object
// layer (as differences from the layer that the level loaded), the taken objects and the virtual
// clock. Taking one and putting it back lets the search go back to any state it has seen without
// replaying the frames that led there. Owns only the copies it holds.
#pragma once

#include <cstdint>
#include <vector>

#include "actors/enemigos.h"
#include "actors/heroe.h"
#include "actors/plataformas.h"
#include "nivel/rejilla.h"
#include "play/sesion.h"

// The object layers of screens 1..NumPantallas as the level loaded them: the base of the
// differences each picture keeps.
struct TCapasBase {
  std::vector<std::uint8_t> Objetos;
  void Tomar();
};

// Her sprite's place and frame: contact tests read them between frames.
struct TFotoSprite {
  int X = 0, Y = 0, FrameX = 0, FrameY = 0;
};

struct TFoto {
  TEstadoHeroe Heroina;
  TFotoSprite SpriteHeroina;
  std::vector<TPlataforma> Plataformas;
  TCopiaEnemigos Enemigos;
  TSesion Sesion;
  std::vector<std::uint32_t> Objetos;  // index into the base << 8 | code, where they differ
  std::vector<TRecogido> Recogidos;
  std::uint32_t Reloj = 0;

  void Tomar(const TCapasBase& base);
  void Poner(const TCapasBase& base) const;
};
