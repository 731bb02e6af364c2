#include "app/programa.h"

#include "app/foco.h"
#include "app/juego.h"
#include "app/opciones.h"
#include "app/pantallas.h"
#include "engine/archivos.h"
#include "engine/interpolacion.h"
#include "engine/joystick.h"
#include "engine/plataforma.h"
#include "engine/raton.h"
#include "engine/sonido.h"
#include "engine/teclado.h"
#include "engine/temporizador.h"
#include "engine/video.h"
#include "nivel/ajustes_imagen.h"
#include "nivel/configuracion.h"

void CrearDispositivos() {
  Teclado = new TTeclado();
  Temporizador = new TTemporizador();
  CargarMapeosMandos(CarpetaAjustes() + "gamecontrollerdb.txt");
  Joystick = new TJoystick();
  Raton = new TRaton();
  Sonido = new TControlSonido();
}

void LiberarDispositivos() {
  delete Raton;
  Raton = nullptr;
  delete Joystick;
  Joystick = nullptr;
  delete Sonido;
  Sonido = nullptr;
  delete Temporizador;
  Temporizador = nullptr;
  delete Teclado;
  Teclado = nullptr;
}

void PasoFrame() {
  Teclado->ProcesarEventos();
  if (Teclado->CambiarPantallaCompleta) {
    Teclado->CambiarPantallaCompleta = false;
    AlternarPantallaCompleta();
  }
  Joystick->Actualizar();
  AtenderFocoYMandos();
  Raton->Actualizar();
  ActualizarPantalla();
  BorrarPantalla();
  DibujarPantalla();
  MostrarPantalla();
}

namespace {
std::uint32_t ultimaFoto = 0;

// The step started at TicksAnterior shows the world 20 ms on: the picture goes from the step
// before to it as the period passes. No more pictures than the display shows: vertical sync
// waits for it, and where there is none (a virtual display) the loop sleeps instead of spinning.
void MostrarSuave() {
  const std::uint32_t ahora = Ticks();
  if (ahora - ultimaFoto < 1000u / static_cast<std::uint32_t>(FrecuenciaPantalla())) {
    Dormir(1);
    return;
  }
  ultimaFoto = ahora;
  const float alfa = static_cast<float>(ahora - Temporizador->TicksAnterior) / kPeriodoFrame;
  MostrarInterpolado(alfa);
}
}  // namespace

long BucleFrames(const std::function<bool()>& seguir) {
  long frames = 0;
  while (!Salir && (!seguir || seguir())) {
    // Smooth motion draws at the display's rate; a headless run keeps one picture a step.
    const bool suave = AjustesImagen.MovimientoSuave && VentanaJuego();
    FijarInterpolacion(suave);
    Temporizador->Medir();
    if (Temporizador->FrameListo()) {
      PasoFrame();
      Temporizador->Avanzar();
      ++frames;
    } else if (!suave) {
      Temporizador->Esperar();
    }
    if (suave && !Salir) MostrarSuave();
  }
  return frames;
}

int EjecutarPrograma() {
  IniciarSDL("Tobolino");
  bool iniciado = false;
  if (!Salir) {
    LeerConfiguracion();  // full screen decides the first window
    LeerAjustesImagen();
    IniciarVideo(640, 480);
    FijarEscalaEntera(AjustesImagen.Escalado == TEscalado::Enteros);
  }
  if (!Salir) {
    CrearDispositivos();
    IniciarJuego(true);
    iniciado = true;
    // The first picture comes first, at once: the window's icon and the title music can wait
    // for the one pass that shows it.
    Temporizador->TicksAnterior = Ticks() - kPeriodoFrame;
    BucleFrames([n = 0]() mutable { return n++ == 0; });
    if (!Salir) {
      // The heroine of the world map, her first frame.
      PonerIconoVentana("gfcs\\mapa.gfcs", "tobolino_mapa.png", 33, 30);
      EmpezarMusicaTitulo();
    }
    BucleFrames();
  }
  if (iniciado) {
    LiberarGraficos();
    FinalizarJuego();
    LiberarDispositivos();
    FinalizarSDL();
    return SalirConError ? 1 : 0;
  }
  return 1;
}
