#include "tools/comprobador/foto.h"

#include <cstring>

#include "actors/enemigo_oscila.h"
#include "actors/enemigo_saltarin.h"
#include "actors/enemigos.h"
#include "actors/heroe.h"
#include "engine/plataforma.h"
#include "engine/sprite.h"
#include "play/sesion.h"

namespace {
constexpr std::size_t kBytesCapa = sizeof(TPantallaFase::CapaObjetos);

std::uint8_t* Capa(int pantalla) {
  return &Rejilla[pantalla].CapaObjetos[0][0];
}

// Every field of the heroine, both ways: `a` to `b`.
template <typename A, typename B>
void CopiarHeroe(const A& a, B& b) {
  b.Estado = a.Estado;
  b.XEntera = a.XEntera;
  b.YEntera = a.YEntera;
  b.X = a.X;
  b.Y = a.Y;
  b.FilaMuerte = a.FilaMuerte;
  b.TieneLlave = a.TieneLlave;
  b.ContadorParpadeo = a.ContadorParpadeo;
  b.ContadorPaso = a.ContadorPaso;
  b.Vidas = a.Vidas;
  b.Llaves = a.Llaves;
  b.Fresas = a.Fresas;
  b.FresasNivel = a.FresasNivel;
  b.IndicePaso = a.IndicePaso;
  b.Direccion = a.Direccion;
  b.ContadorCaida = a.ContadorCaida;
  b.Plataforma = a.Plataforma;
  b.Velocidad = a.Velocidad;
  b.Escudo = a.Escudo;
  b.EscudoAcabando = a.EscudoAcabando;
  b.TiempoEscudo = a.TiempoEscudo;
  b.ParpadeoEscudo = a.ParpadeoEscudo;
  b.MuelleColumna = a.MuelleColumna;
  b.MuelleFila = a.MuelleFila;
  b.MuellePantalla = a.MuellePantalla;
  b.ContadorMuelle = a.ContadorMuelle;
  b.MuellePulsado = a.MuellePulsado;
  b.Congelacion = a.Congelacion;
  b.TiempoCongelacion = a.TiempoCongelacion;
  b.YGuardada = a.YGuardada;
  b.VelocidadVertical = a.VelocidadVertical;
  b.ContadorAnimacion = a.ContadorAnimacion;
  b.Saltitos = a.Saltitos;
  b.SeHaMovido = a.SeHaMovido;
  b.HumoActivo = a.HumoActivo;
  b.HumoCamara = a.HumoCamara;
  b.HumoX = a.HumoX;
  b.AmigoYBase = a.AmigoYBase;
  b.AmigoVelocidad = a.AmigoVelocidad;
  b.InicioPuerta = a.InicioPuerta;
}

template <typename A, typename B>
void CopiarEnemigo(const A& a, B& b) {
  b.X = a.X;
  b.Y = a.Y;
  b.Fotograma = a.Fotograma;
  b.Fila = a.Fila;
  b.Vaiven = a.Vaiven;
  b.XPantalla = a.XPantalla;
  b.XReal = a.XReal;
  b.YReal = a.YReal;
  b.VelocidadX = a.VelocidadX;
  b.VelocidadY = a.VelocidadY;
  b.YBase = a.YBase;
  b.ContadorFotograma = a.ContadorFotograma;
  b.Retroceso = a.Retroceso;
}
}  // namespace

void TCapasBase::Tomar() {
  Objetos.resize(static_cast<std::size_t>(NumPantallas) * kBytesCapa);
  for (int s = 1; s <= NumPantallas; ++s)
    std::memcpy(&Objetos[(s - 1) * kBytesCapa], Capa(s), kBytesCapa);
}

void TFoto::Tomar(const TCapasBase& base) {
  CopiarHeroe(*Heroe, Heroina);
  const TSprite* sprite = Heroe->Sprite;
  Heroina.SpriteX = sprite ? sprite->X : 0;
  Heroina.SpriteY = sprite ? sprite->Y : 0;
  Heroina.SpriteFrameX = sprite ? sprite->FrameX : 0;
  Heroina.SpriteFrameY = sprite ? sprite->FrameY : 0;

  Plataformas.clear();
  for (int i = 1; i <= NumPlataformas; ++i) Plataformas.push_back(*::Plataformas[i]);

  Enemigos.resize(static_cast<std::size_t>(NumEnemigos));
  for (int i = 1; i <= NumEnemigos; ++i) {
    const TEnemigo& e = *ListaEnemigos[i];
    TFotoEnemigo& f = Enemigos[i - 1];
    CopiarEnemigo(e, f);
    if (const auto* o = dynamic_cast<const TOscila*>(&e)) {
      f.Oscilacion = o->Oscilacion;
      f.ContadorOscilacion = o->ContadorOscilacion;
      f.FaseOscilacion = o->FaseOscilacion;
    }
    if (const auto* s = dynamic_cast<const TSaltarin*>(&e))
      f.UltimoAterrizaje = s->UltimoAterrizaje;
    if (const auto* c = dynamic_cast<const TCanguro*>(&e)) f.UltimoAterrizaje = c->UltimoAterrizaje;
  }

  Objetos.clear();
  for (int s = 1; s <= NumPantallas; ++s) {
    const std::uint8_t* capa = Capa(s);
    const std::size_t desde = (s - 1) * kBytesCapa;
    for (std::size_t i = 0; i < kBytesCapa; ++i)
      if (capa[i] != base.Objetos[desde + i])
        Objetos.push_back(static_cast<std::uint32_t>((desde + i) << 8 | capa[i]));
  }
  Recogidos.assign(&::Recogidos[1], &::Recogidos[1] + NumRecogidos);
  Camara = ::Camara;
  PantallaHeroina = ::PantallaHeroina;
  InicioLlave = ::InicioLlave;
  Reloj = Ticks();
}

void TFoto::Poner(const TCapasBase& base) const {
  CopiarHeroe(Heroina, *Heroe);
  if (TSprite* sprite = Heroe->Sprite) {
    sprite->X = Heroina.SpriteX;
    sprite->Y = Heroina.SpriteY;
    sprite->FrameX = Heroina.SpriteFrameX;
    sprite->FrameY = Heroina.SpriteFrameY;
  }
  for (int i = 1; i <= NumPlataformas; ++i) *::Plataformas[i] = Plataformas[i - 1];
  for (int i = 1; i <= NumEnemigos; ++i) {
    TEnemigo& e = *ListaEnemigos[i];
    const TFotoEnemigo& f = Enemigos[i - 1];
    CopiarEnemigo(f, e);
    if (auto* o = dynamic_cast<TOscila*>(&e)) {
      o->Oscilacion = f.Oscilacion;
      o->ContadorOscilacion = f.ContadorOscilacion;
      o->FaseOscilacion = f.FaseOscilacion;
    }
    if (auto* s = dynamic_cast<TSaltarin*>(&e)) s->UltimoAterrizaje = f.UltimoAterrizaje;
    if (auto* c = dynamic_cast<TCanguro*>(&e)) c->UltimoAterrizaje = f.UltimoAterrizaje;
  }
  for (int s = 1; s <= NumPantallas; ++s)
    std::memcpy(Capa(s), &base.Objetos[(s - 1) * kBytesCapa], kBytesCapa);
  for (const std::uint32_t d : Objetos) {
    const std::size_t i = d >> 8;
    Capa(static_cast<int>(i / kBytesCapa) + 1)[i % kBytesCapa] = static_cast<std::uint8_t>(d);
  }
  NumRecogidos = static_cast<int>(Recogidos.size());
  for (int i = 1; i <= NumRecogidos; ++i) ::Recogidos[i] = Recogidos[i - 1];
  ::Camara = Camara;
  ::PantallaHeroina = PantallaHeroina;
  ::InicioLlave = InicioLlave;
  UsarRelojVirtual(Reloj);
}
