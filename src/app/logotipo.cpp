#include "app/logotipo.h"

#include "app/pantallas.h"
#include "catalogo/destinos.h"
#include "engine/archivos.h"
#include "engine/plataforma.h"
#include "engine/sprite.h"
#include "nivel/controles.h"

TSprite* Logotipo = nullptr;
std::uint32_t TicksLogo = 0;

// No curtain opens: the panel is still hidden at the left, so the logo shows at once.
void IniciarLogo() {
  PantallaActual = kPantallaLogo;
  TicksLogo = Ticks();
  CargarLogo();
}

void CargarLogo() {
  Logotipo = new TSprite("Logotipo", false, 640, 480, 640, 480);
  auto archivo = AbrirArchivo("gfcs\\presentacion.gfcs");
  CargarImagen(*archivo, "morvitane.png", Logotipo, false, 0, 0);
  Logotipo->Transparente = false;
  DividirFondo(*Logotipo);
}

void LiberarLogo() {
  Liberar(Logotipo);
}

void ActualizarLogo() {
  const bool pulsado = ConfirmarPulsado();
  if (!pulsado && Ticks() - TicksLogo <= kDuracionLogo) return;
  // Without a sound fade: the title music started at start-up plays on into the title.
  Destino = kDestinoTitulo;
  CerrarTelon(false);
}

void DibujarLogo() {
  if (Logotipo) Logotipo->Dibujar();
}
