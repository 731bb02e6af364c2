/*
 * Saves and restores the play state so a search can return to it. TCapasBase::Tomar copies every
 * screen's object layer into one flat buffer, which must exist before any picture is taken.
 * TFoto::Tomar copies the heroine, her sprite, platforms, enemies, session, taken objects and
 * clock, but keeps only the layer bytes that differ from that base. Poner needs the same base to
 * undo this.
 */
#include "tools/comprobador/foto.h"

#include <cstring>

#include "engine/plataforma.h"
#include "engine/sprite.h"

namespace {
constexpr std::size_t kBytesCapa = sizeof(TPantallaFase::CapaObjetos);

std::uint8_t* Capa(int pantalla) {
  return &Rejilla[pantalla].CapaObjetos[0][0];
}

}  // namespace

void TCapasBase::Tomar() {
  Objetos.resize(static_cast<std::size_t>(NumPantallas) * kBytesCapa);
  for (int s = 1; s <= NumPantallas; ++s)
    std::memcpy(&Objetos[(s - 1) * kBytesCapa], Capa(s), kBytesCapa);
}

void TFoto::Tomar(const TCapasBase& base) {
  Heroina = *Heroe;
  if (const TSprite* s = Heroe->Sprite) SpriteHeroina = {s->X, s->Y, s->FrameX, s->FrameY};
  Plataformas = CopiarPlataformas();
  Enemigos = CopiarEnemigos();
  Sesion = ::Sesion;

  Objetos.clear();
  for (int s = 1; s <= NumPantallas; ++s) {
    const std::uint8_t* capa = Capa(s);
    // Screens are numbered from 1, so a cell's flat index is its offset plus (s - 1) * kBytesCapa.
    // That index is packed with the byte's code in the low eight bits.
    const std::size_t desde = (s - 1) * kBytesCapa;
    for (std::size_t i = 0; i < kBytesCapa; ++i)
      if (capa[i] != base.Objetos[desde + i])
        Objetos.push_back(static_cast<std::uint32_t>((desde + i) << 8 | capa[i]));
  }
  // The global list is 1-based, so this copies entries 1..NumRecogidos.
  Recogidos.assign(&::Recogidos[1], &::Recogidos[1] + NumRecogidos);
  Reloj = Ticks();
}

void TFoto::Poner(const TCapasBase& base) const {
  static_cast<TEstadoHeroe&>(*Heroe) = Heroina;
  if (TSprite* s = Heroe->Sprite) {
    s->X = SpriteHeroina.X;
    s->Y = SpriteHeroina.Y;
    s->FrameX = SpriteHeroina.FrameX;
    s->FrameY = SpriteHeroina.FrameY;
  }
  RestaurarPlataformas(Plataformas);
  RestaurarEnemigos(Enemigos);
  ::Sesion = Sesion;

  // The base is laid down first so that cells changed after this picture was taken go back too.
  for (int s = 1; s <= NumPantallas; ++s)
    std::memcpy(Capa(s), &base.Objetos[(s - 1) * kBytesCapa], kBytesCapa);
  for (const std::uint32_t d : Objetos) {
    // Decoding reverses the packing: i / kBytesCapa + 1 gives the screen, and i % kBytesCapa gives
    // the cell within it.
    const std::size_t i = d >> 8;
    Capa(static_cast<int>(i / kBytesCapa) + 1)[i % kBytesCapa] = static_cast<std::uint8_t>(d);
  }
  NumRecogidos = static_cast<int>(Recogidos.size());
  for (int i = 1; i <= NumRecogidos; ++i) ::Recogidos[i] = Recogidos[i - 1];
  UsarRelojVirtual(Reloj);
}
