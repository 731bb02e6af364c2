/*
 * Prepares a game folder for the cutscene tests and supplies helpers that drive the headless game
 * frame by frame. The constructor fills a temporary folder from the test game folder. It then
 * reads only the archives it must patch from the source folder and writes each patched copy into
 * the temporary folder. ComprobarTeclasDeSalida puts the curtain state back after each input, so
 * every input is tried from the same screen.
 */
#include "tests/datos_escenas.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/pantallas.h"
#include "app/simulacion.h"
#include "engine/plataforma.h"
#include "play/fase.h"
#include "screens/amigos.h"
#include "tests/escenario.h"
#include "tests/imagen_memoria.h"
#include "tests/muestras.h"

TDatosEscenas::TDatosEscenas(bool bandasLisas) {
  const std::string origen = CarpetaJuegoPruebas(), r = carpeta_.Ruta();
  EnlazarDatos(origen, r);

  TMiembros castillo = LeerArchivoJuego(origen + "gfcs/grumbolt.gfcs");
  // The castle world's pictures are borrowed from the island archive, and the archive is rewritten
  // only when either one is missing, so a build that has both keeps its own.
  if (!castillo.count("fondo_grumbolt.png") || !castillo.count("piezas_grumbolt.png")) {
    TMiembros isla = LeerArchivoJuego(origen + "gfcs/tobolinoa.gfcs");
    castillo["fondo_grumbolt.png"] = isla["fondo_tobolinoa_2.png"];
    castillo["piezas_grumbolt.png"] = isla["piezas_tobolinoa.png"];
    EscribirArchivo(r, "gfcs/grumbolt.gfcs", castillo);
  }

  TMiembros niveles = LeerArchivoJuego(origen + "dat/pantallas.dat");
  if (!niveles.count(NombreLista(32))) {
    niveles[NombreLista(32)] = niveles[NombreLista(33)];
    EscribirArchivo(r, "dat/pantallas.dat", niveles);
  }

  if (bandasLisas) {
    TMiembros finales = LeerArchivoJuego(origen + "gfcs/final.gfcs");
    // Each band is 79 rows tall: rows 0 to 78 get band 0, and rows 237 to 315 get band 3, since
    // 315 / 79 is 3.
    finales["finales.png"] = CodificarPNG(550, 316, [](int, int y) {
      const auto& c = kColorBanda[y / 79];
      return TPixelPrueba{c[0], c[1], c[2], 255};
    });
    EscribirArchivo(r, "gfcs/final.gfcs", finales);
  }
}

bool FramesHasta(const std::function<bool()>& hecho, int limite) {
  // The condition is checked before every frame, so at most `limite` frames run. The final call
  // reports a condition that was met on the last frame.
  for (int i = 0; i < limite && !hecho(); ++i) FrameSimulado();
  return hecho();
}

bool PantallaQuieta(int pantalla) {
  return PantallaActual == pantalla && !Cerrando && !Abriendo;
}

std::uint32_t RelojEscena() {
  return Ticks() - TicksInicio;
}

void ComprobarTeclasDeSalida(const std::vector<std::string>& salen, int destino) {
  const int pantalla = PantallaActual, antes = Destino;
  for (const char* entrada : {"space", "return", "escape", "joy0", "joy1", "ctrl", "tab", "right",
                              "p", "joy2", "click"}) {
    const bool sale = std::find(salen.begin(), salen.end(), entrada) != salen.end();
    // The input is held for exactly one frame and then released before the screen is checked.
    Pulsar({entrada});
    FrameSimulado();
    Pulsar({});
    EXPECT_EQ(Cerrando, sale) << entrada;
    EXPECT_EQ(Destino, sale ? destino : antes) << entrada;
    EXPECT_EQ(PantallaActual, pantalla) << entrada;
    // Resetting the curtain and the destination lets the next input start from the same open
    // screen.
    Cerrando = false;
    PosTelon = 640.0;
    Destino = antes;
  }
}
