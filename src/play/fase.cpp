/*
 * Loads a level: CargarFase fetches the level's list of screens, resets the visit and the grid
 * through the hook table, then loads each screen with CargarPantalla, which checks its bytes,
 * stores its layers as the next screen and creates its actors. Bytes come from lectorNiveles,
 * which reads the levels archive unless replaced. Any defect ends the program through
 * TerminarConError, naming the level and the cause.
 */
#include "play/fase.h"

#include <algorithm>

#include "engine/archivos.h"
#include "engine/plataforma.h"
#include "engine/video.h"
#include "nivel/lectura.h"
#include "nivel/mundos.h"
#include "nivel/telon.h"
#include "play/enganches.h"

std::string TextosFase[3];

namespace {
std::vector<std::uint8_t> LeerDelArchivo(const std::string& miembro) {
  // The archive is opened anew on each read, and the bytes are taken from the stream's current
  // position to its end.
  const std::unique_ptr<TArchivo> archivo = AbrirArchivo(kArchivoNiveles);
  const TFlujoMemoria& flujo = ExtraerFichero(*archivo, miembro);
  const std::size_t desde = std::min(flujo.Posicion, flujo.Datos.size());
  return {flujo.Datos.begin() + static_cast<std::ptrdiff_t>(desde), flujo.Datos.end()};
}

TLectorNiveles lectorNiveles = LeerDelArchivo;

[[noreturn]] void ErrorDeNivel(int fase, const std::string& causa) {
  TerminarConError("Error al cargar el nivel " + std::to_string(fase) + " de " + kArchivoNiveles +
                   ": " + causa);
}
}  // namespace

std::string NombreLista(int fase) {
  // Level 7 lists its screens in "f7.fas".
  return "f" + std::to_string(fase) + ".fas";
}

TLectorNiveles SustituirLectorNiveles(TLectorNiveles lector) {
  const TLectorNiveles anterior = lectorNiveles;
  // Passing a null reader restores the archive reader.
  lectorNiveles = lector ? lector : LeerDelArchivo;
  return anterior;
}

void CargarFase(int fase, bool visitaNueva, bool abrirTelon) {
  const TEnganchesFase& enganches = EnganchesFase();
  CargarMundo(MundoDeFase(fase));
  // Set before the screens load, as their error messages cite it.
  FaseCargada = fase;
  const std::string lista = NombreLista(fase);
  std::vector<std::string> lineas = LineasLista(lectorNiveles(lista));
  if (lineas.empty()) ErrorDeNivel(fase, "la lista \"" + lista + "\" no nombra ninguna pantalla.");
  // The grid holds 50 screens; names past the 50th are not loaded.
  if (lineas.size() > kMaxPantallas) lineas.resize(kMaxPantallas);

  if (visitaNueva) {
    enganches.EmpezarVisita();
    NumRecogidos = 0;
  }
  NumPantallas = 0;
  enganches.PrepararHeroina();
  VaciarListasPiezas();
  enganches.LiberarActores();
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    // The heroine is placed right after the first screen, before the others load.
    CargarPantalla(RutaEjecutable + "dat\\" + lineas[i], i == 0);
    if (i == 0) enganches.ColocarHeroina();
  }
  enganches.SituarCamara();
  CargarSonidosFase();
  if (abrirTelon) AbrirTelon();
}

void CargarPantalla(const std::string& ruta, bool primera) {
  const std::string miembro = NombreMiembro(ruta);
  const std::vector<std::uint8_t> datos = lectorNiveles(miembro);
  // The member is read even when the grid is full; such a screen is then ignored.
  if (NumPantallas >= kMaxPantallas) return;
  const TDefectoPantalla defecto = ComprobarPantalla(datos, primera);
  if (defecto != TDefectoPantalla::Ninguno)
    ErrorDeNivel(FaseCargada, DescribirDefecto(defecto, CitarNombre(miembro), datos));

  NumPantallas += 1;
  const int s = NumPantallas;
  LeerCapas(datos, s);
  EnganchesFase().CrearActores(s);
  // Only the first screen's header fills TextosFase.
  if (primera) LeerCabecera(datos, TextosFase);
}
