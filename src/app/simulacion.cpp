/*
 * Runs the game headless for tests. Start-up mirrors the program body but uses dummy SDL drivers,
 * a virtual clock, a recording video backend and a simulated mouse, with settings kept in a
 * private temporary folder. Frames are stepped one at a time through PasoFrame. They are shown
 * either as one picture a step, or as the smooth-motion pictures a display of a given rate would
 * show, tracked by two shared counters. Shutdown frees everything in the program body's order and
 * deletes the settings files, so the next start is clean.
 */
#include "app/simulacion.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "actors/enemigos.h"
#include "actors/grumbolt.h"
#include "actors/heroe.h"
#include "app/juego.h"
#include "app/pantallas.h"
#include "app/programa.h"
#include "engine/interpolacion.h"
#include "engine/plataforma.h"
#include "engine/raton.h"
#include "engine/temporizador.h"
#include "engine/video.h"
#include "nivel/ajustes_imagen.h"
#include "nivel/configuracion.h"
#include "nivel/rejilla.h"
#include "play/sesion.h"
#include "screens/amigos.h"
#include "screens/botones.h"

namespace {
// Steps run and pictures shown since the simulation started, for the display's schedule.
long pasosPantalla = 0, fotosPantalla = 0;
}  // namespace

void IniciarSimulacion(const std::string& rutaJuego, std::uint32_t inicio) {
  // Overwrite flag 0: a driver already chosen in the environment is kept.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  MensajesSinVentana(true);
  UsarRelojVirtual(inicio);
  // Both counters restart, so the display schedule begins again at step 1, picture 1.
  pasosPantalla = fotosPantalla = 0;
  Salir = false;
  RutaEjecutable = rutaJuego;
  if (!RutaEjecutable.empty() && RutaEjecutable.back() != '/') RutaEjecutable += '/';
  // Diverted before anything is read, so the configuration comes from the temporary folder.
  DesviarAjustes(CarpetaAjustesSimulacion());
  LeerConfiguracion();
  LeerAjustesImagen();
  IniciarVideoGrabado();
  CrearDispositivos();
  Raton->Simulado = true;
  IniciarJuego();
}

std::string CarpetaAjustesSimulacion() {
  // One empty folder per process: no earlier run's settings or progress leak in.
  static const std::string carpeta = [] {
    std::string plantilla = std::filesystem::temp_directory_path() / "tobolino-sim-XXXXXX";
    // mkdtemp fills in the XXXXXX in place and creates the folder; when it fails, nothing is
    // registered for removal.
    const char* hecha = mkdtemp(plantilla.data());
    if (!hecha) return std::string();
    // Static, because the captureless atexit lambda can reach only static storage.
    static std::string creada = hecha;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(creada, ec);
    });
    return creada + "/";
  }();
  return carpeta;
}

void FrameSimulado() {
  Temporizador->Medir();
  // A step not yet due is made due by waiting and measuring again, so each call runs PasoFrame
  // once.
  if (!Temporizador->FrameListo()) {
    Temporizador->Esperar();  // on the virtual clock this moves time to the frame's start
    Temporizador->Medir();
  }
  PasoFrame();
  Temporizador->Avanzar();
}

void FrameSimuladoAPantalla(int hz, const std::function<void()>& alPresentar) {
  // Smooth motion is forced on here, whatever the saved settings say.
  FijarInterpolacion(true);
  FrameSimulado();
  const long k = ++pasosPantalla;
  // The step began at 20 (k - 1) ms and shows the world at 20 k ms: picture j, at 1000 j / hz
  // ms, belongs to it when it falls in between.
  while ((fotosPantalla + 1) * 1000 <= 20 * k * static_cast<long>(hz)) {
    const long j = ++fotosPantalla;
    const float alfa =
        static_cast<float>(j * 1000 - 20 * (k - 1) * hz) / static_cast<float>(20 * hz);
    MostrarInterpolado(alfa);
    if (alPresentar) alPresentar();
  }
}

int FramesSimulados(int n) {
  int i = 0;
  // Stops as soon as a frame sets Salir; the count tells how many frames ran.
  for (; i < n && !Salir; ++i) FrameSimulado();
  return i;
}

void FinalizarSimulacion() {
  FijarInterpolacion(false);
  LiberarGraficos();
  FinalizarJuego();
  LiberarDispositivos();
  FinalizarSDL();
  // The next run starts again without settings or progress.
  std::error_code ec;
  // The files are removed rather than the folder, which stays for the rest of the process;
  // failures are ignored.
  for (const char* f : {"tobolino.ini", "config.dat", "plusmarcas.dat"})
    std::filesystem::remove(CarpetaAjustesSimulacion() + f, ec);
}

std::string LineaEstado() {
  const TGrumbolt* jefe = JefeActual();
  // The scene clock is shown only on the intro and ending screens; elsewhere it is 0.
  const bool escena = PantallaActual == kPantallaIntro || PantallaActual == kPantallaFinal1 ||
                      PantallaActual == kPantallaFinal2;
  char linea[512];
  // Heroine figures fall back to 0 when there is no heroine; with no boss, its state is -1 and its
  // life 0.
  std::snprintf(
      linea, sizeof linea,
      "pantalla=%d cerrando=%d abriendo=%d telon=%.0f destino=%d fase=%d cargada=%d "
      "pantallas=%d pantallaheroina=%d camara=%d x=%.2f y=%.2f estado=%d vidas=%d llaves=%d "
      "fresas=%d fresasnivel=%d tienellave=%d enemigos=%d congelacion=%d jefe=%d vidajefe=%d "
      "escena=%u zoom=%.2f,%.2f,%.2f volumen=%d idioma=%s completa=%d",
      PantallaActual, Cerrando ? 1 : 0, Abriendo ? 1 : 0, PosTelon, Destino, FaseActual,
      FaseCargada, NumPantallas, PantallaHeroina, Camara, Heroe ? Heroe->X : 0.0,
      Heroe ? Heroe->Y : 0.0, Heroe ? Heroe->Estado : 0, Heroe ? Heroe->Vidas : 0,
      Heroe ? Heroe->Llaves : 0, Heroe ? Heroe->Fresas : 0, Heroe ? Heroe->FresasNivel : 0,
      Heroe && Heroe->TieneLlave ? 1 : 0, NumEnemigos,
      Heroe && Heroe->Congelacion ? Heroe->TiempoCongelacion : 0, jefe ? jefe->EstadoJefe : -1,
      jefe ? jefe->Vida : 0, escena ? Ticks() - TicksInicio : 0u, ZoomIzquierdo, ZoomDerecho,
      ZoomJugar, Volumen, Idioma.c_str(), PantallaCompleta ? 1 : 0);
  return linea;
}

std::string CarpetaJuegoPruebas() {
  // A non-empty environment variable wins over the build's macro, and the executable's folder
  // comes last.
  if (const char* d = std::getenv("TOBOLINO_DIR_JUEGO"); d && *d) return std::string(d) + "/";
#ifdef TOBOLINO_DIR_JUEGO
  return std::string(TOBOLINO_DIR_JUEGO) + "/";
#else
  return CarpetaEjecutable();
#endif
}
