/*
 * Keeps the table of keys and pad buttons for each action, stores it in the CONTROLES section, and
 * answers whether an action is held. LeerControles starts from the defaults, overrides them from
 * the file, then uses Depurar to drop reserved, out-of-range and repeated values, and gives back a
 * main key to any action left without one. Reassignment goes through Intercambiar, which keeps
 * each key or button on one action by swapping it. AsignarTecla and AsignarBoton then save the
 * whole section through Guardar. AccionPulsada and ConfirmarPulsado read the global Teclado and
 * Joystick state.
 */
#include "nivel/controles.h"

#include <algorithm>
#include <sstream>

#include "engine/joystick.h"
#include "engine/teclado.h"
#include "nivel/configuracion.h"
#include "nivel/perfil.h"

TControles Controles = ControlesPorDefecto();

namespace {
constexpr const char* kSeccion = "CONTROLES";
// These key names must follow TAccion's order, because they are indexed by action.
constexpr const char* kNombres[kNumAcciones] = {"IZQUIERDA", "DERECHA", "AGACHARSE", "SALTAR",
                                                "PAUSA"};

template <class T, std::size_t N>
bool Tiene(const T (&lista)[N], T valor) {
  return std::find(std::begin(lista), std::end(lista), valor) != std::end(lista);
}

// `valor` alone in `lista` of action `a`; an action holding it takes `a`'s old main one.
template <class T, std::size_t N>
void Intercambiar(TControles& c, TAccion a, T valor, T vacio, T (TAsignacion::*campo)[N]) {
  // The old main value is read before anything changes, because it may be handed to another
  // action.
  const T viejo = (c.Acciones[a].*campo)[0];
  for (int b = 0; b < kNumAcciones; ++b) {
    if (b == a) continue;
    T(&otra)[N] = c.Acciones[b].*campo;
    T* sitio = std::find(std::begin(otra), std::end(otra), valor);
    if (sitio == std::end(otra)) continue;
    // The other action takes `a`'s old main value in place of `valor` when that value exists,
    // differs and is not already there. Otherwise `valor` is removed. For example, giving Z to
    // left when jump has {Space, LCtrl, Z} leaves jump with {Space, LCtrl, Left} and left with
    // {Z}.
    if (viejo != vacio && viejo != valor && !Tiene(otra, viejo)) {
      *sitio = viejo;
    } else {
      // Removing a value shifts the later ones forward and adds an empty slot at the end, so the
      // order is kept.
      std::move(sitio + 1, std::end(otra), sitio);
      otra[N - 1] = vacio;
    }
  }
  T(&propia)[N] = c.Acciones[a].*campo;
  std::fill(std::begin(propia), std::end(propia), vacio);
  propia[0] = valor;
}

void Guardar() {
  // The file is reread so that the other sections of the settings file are kept.
  EscribirTextoAjustes(EscribirControles(LeerTextoAjustes(), Controles));
}

// Comma-separated decimal numbers; nothing when any is not one.
template <class T, std::size_t N>
bool LeerLista(const std::string& texto, T (&lista)[N], T vacio) {
  // The list is emptied first. On false the caller overwrites it with the defaults.
  std::fill(std::begin(lista), std::end(lista), vacio);
  std::stringstream ss(texto);
  std::size_t n = 0;
  for (std::string parte; std::getline(ss, parte, ',');) {
    const auto v = EnteroPerfil(parte);
    if (!v) return false;
    // Values beyond the list's capacity are still checked but not stored. Empty text yields no
    // parts, so n stays 0 and the result is false.
    if (n < N) lista[n++] = static_cast<T>(*v);
  }
  return n > 0;
}

template <class T, std::size_t N>
std::string Lista(const T (&lista)[N], T vacio) {
  std::string s;
  for (const T v : lista)
    if (v != vacio) s += (s.empty() ? "" : ",") + std::to_string(v);
  return s;
}

// Drops the values `valido` refuses and those an earlier action has, keeping the order.
template <class T, std::size_t N, class F>
void Depurar(TControles& c, T (TAsignacion::*campo)[N], T vacio, F valido) {
  for (int a = 0; a < kNumAcciones; ++a) {
    T(&lista)[N] = c.Acciones[a].*campo;
    // limpia is filled from the front, so the values that are kept close the gaps left by dropped
    // ones.
    T limpia[N];
    std::fill(std::begin(limpia), std::end(limpia), vacio);
    std::size_t n = 0;
    for (const T v : lista) {
      // A value is dropped when it is invalid, already kept for this action, or held by any
      // earlier action. On a conflict the earlier action in TAccion order keeps it.
      bool usada = !valido(v) || Tiene(limpia, v);
      for (int b = 0; b < a && !usada; ++b) usada = Tiene(c.Acciones[b].*campo, v);
      if (!usada) limpia[n++] = v;
    }
    std::copy(std::begin(limpia), std::end(limpia), std::begin(lista));
  }
}
}  // namespace

bool TControles::operator==(const TControles& o) const {
  for (int a = 0; a < kNumAcciones; ++a) {
    // The slots are compared in order, so the same keys in a different order count as different.
    if (!std::equal(std::begin(Acciones[a].Teclas), std::end(Acciones[a].Teclas),
                    std::begin(o.Acciones[a].Teclas)) ||
        !std::equal(std::begin(Acciones[a].Botones), std::end(Acciones[a].Botones),
                    std::begin(o.Acciones[a].Botones)))
      return false;
  }
  return true;
}

TControles ControlesPorDefecto() {
  TControles c;
  c.Acciones[AccionIzquierda].Teclas[0] = CodigoTecla::Izquierda;
  c.Acciones[AccionDerecha].Teclas[0] = CodigoTecla::Derecha;
  c.Acciones[AccionAgacharse].Teclas[0] = CodigoTecla::Abajo;
  TAsignacion& salto = c.Acciones[AccionSaltar];
  salto.Teclas[0] = CodigoTecla::Espacio;
  salto.Teclas[1] = CodigoTecla::ControlIzquierdo;
  salto.Teclas[2] = CodigoTecla::Z;
  // Jump takes buttons 0 and 1 and pause takes 2; left, right and crouch start with no button.
  salto.Botones[0] = 0;
  salto.Botones[1] = 1;
  TAsignacion& pausa = c.Acciones[AccionPausa];
  pausa.Teclas[0] = CodigoTecla::Intro;
  pausa.Teclas[1] = CodigoTecla::P;
  pausa.Botones[0] = 2;
  return c;
}

void RestablecerControles() {
  Controles = ControlesPorDefecto();
  Guardar();
}

bool TeclaReservada(std::int32_t tecla) {
  return tecla == CodigoTecla::Escape || tecla == CodigoTecla::F11 ||
         tecla == CodigoTecla::AltIzquierdo || tecla == CodigoTecla::F4;
}

bool CambiarTecla(TControles& c, TAccion accion, std::int32_t tecla) {
  // 0 is the empty-slot marker, so it can never be assigned.
  if (tecla == 0 || TeclaReservada(tecla)) return false;
  Intercambiar<std::int32_t>(c, accion, tecla, 0, &TAsignacion::Teclas);
  return true;
}

bool CambiarBoton(TControles& c, TAccion accion, int boton) {
  // This bound keeps the lookups into Joystick->Botones in AccionPulsada inside the array.
  if (boton < 0 || boton >= kBotonesJoystick) return false;
  Intercambiar<int>(c, accion, boton, -1, &TAsignacion::Botones);
  return true;
}

bool AsignarTecla(TAccion accion, std::int32_t tecla) {
  if (!CambiarTecla(Controles, accion, tecla)) return false;
  Guardar();
  return true;
}

bool AsignarBoton(TAccion accion, int boton) {
  if (!CambiarBoton(Controles, accion, boton)) return false;
  Guardar();
  return true;
}

bool AccionPulsada(TAccion accion) {
  const TAsignacion& a = Controles.Acciones[accion];
  // Teclado and Joystick may be null, and a missing device simply contributes nothing.
  if (Teclado && std::any_of(std::begin(a.Teclas), std::end(a.Teclas),
                             [](std::int32_t t) { return Teclado->Pulsada(t); }))
    return true;
  if (!Joystick) return false;
  // Empty -1 slots are skipped before indexing.
  if (std::any_of(std::begin(a.Botones), std::end(a.Botones),
                  [](int b) { return b >= 0 && Joystick->Botones[b]; }))
    return true;
  // Only the three movement actions also follow the pad's directions.
  switch (accion) {
    case AccionIzquierda:
      return Joystick->Izquierda;
    case AccionDerecha:
      return Joystick->Derecha;
    case AccionAgacharse:
      return Joystick->Abajo;
    default:
      return false;
  }
}

bool ConfirmarPulsado() {
  const TAsignacion& salto = Controles.Acciones[AccionSaltar];
  // Only the main key of jump and the main key of pause confirm, while any of jump's buttons does.
  if (Teclado && (Teclado->Pulsada(salto.Teclas[0]) ||
                  Teclado->Pulsada(Controles.Acciones[AccionPausa].Teclas[0])))
    return true;
  return Joystick && std::any_of(std::begin(salto.Botones), std::end(salto.Botones),
                                 [](int b) { return b >= 0 && Joystick->Botones[b]; });
}

TControles LeerControles(const std::string& texto) {
  TControles c = ControlesPorDefecto();
  const TControles defecto = c;
  for (int a = 0; a < kNumAcciones; ++a) {
    const std::string nombre = kNombres[a];
    TAsignacion& as = c.Acciones[a];
    // A missing key, or a list with any non-number, falls back to this action's default keys.
    if (const auto v = LeerValorPerfil(texto, kSeccion, nombre); !v || !LeerLista(*v, as.Teclas, 0))
      std::copy(std::begin(defecto.Acciones[a].Teclas), std::end(defecto.Acciones[a].Teclas),
                std::begin(as.Teclas));
    const auto b = LeerValorPerfil(texto, kSeccion, nombre + "_MANDO");
    // An empty value is an action with no button (crouch has none by default).
    if (b && b->empty())
      std::fill(std::begin(as.Botones), std::end(as.Botones), -1);
    else if (!b || !LeerLista(*b, as.Botones, -1))
      std::copy(std::begin(defecto.Acciones[a].Botones), std::end(defecto.Acciones[a].Botones),
                std::begin(as.Botones));
  }
  // Keys and buttons are cleaned separately, so one key and one button can belong to different
  // actions.
  Depurar<std::int32_t>(c, &TAsignacion::Teclas, 0,
                        [](std::int32_t t) { return t != 0 && !TeclaReservada(t); });
  Depurar<int>(c, &TAsignacion::Botones, -1, [](int b) { return b >= 0 && b < kBotonesJoystick; });
  // An action left with no key at all takes its default back rather than be unplayable.
  for (int a = 0; a < kNumAcciones; ++a)
    if (c.Acciones[a].Teclas[0] == 0)
      CambiarTecla(c, static_cast<TAccion>(a), defecto.Acciones[a].Teclas[0]);
  // Returning a main key through CambiarTecla may take it from the action that holds it, which
  // then gets that action's old main key or loses it.
  return c;
}

std::string EscribirControles(const std::string& texto, const TControles& c) {
  std::string t = texto;
  for (int a = 0; a < kNumAcciones; ++a) {
    const std::string nombre = kNombres[a];
    t = EscribirValorPerfil(t, kSeccion, nombre, Lista(c.Acciones[a].Teclas, 0));
    // An action with no buttons writes an empty value, which LeerControles reads back as no
    // buttons rather than as the defaults.
    t = EscribirValorPerfil(t, kSeccion, nombre + "_MANDO", Lista(c.Acciones[a].Botones, -1));
  }
  return t;
}
