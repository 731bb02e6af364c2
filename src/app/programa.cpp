#include "app/programa.h"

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
  Raton->Actualizar();
  ActualizarPantalla();
  BorrarPantalla();
  DibujarPantalla();
  MostrarPantalla();
}

namespace {
// The step started at TicksAnterior shows the world 20 ms on: the picture goes from the step
// before to it as the period passes. Presenting waits for the display (vertical sync); without
// it the loop still leaves the processor a millisecond a picture.
void MostrarSuave() {
  const std::uint32_t antes = Ticks();
  const float alfa = static_cast<float>(antes - Temporizador->TicksAnterior) / kPeriodoFrame;
  MostrarInterpolado(alfa);
  if (Ticks() == antes) Dormir(1);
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
    // The heroine of the world map, her first frame.
    if (!Salir) PonerIconoVentana("gfcs\\mapa.gfcs", "tobolino_mapa.png", 33, 30);
  }
  if (!Salir) {
    CrearDispositivos();
    IniciarJuego();
    iniciado = true;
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
