/*
 * Builds a game folder for the menu tests and wraps the headless game running on it. The
 * constructor fills a temporary folder from the test game folder and writes plain-colour title,
 * map and options archives over the ones there. It adds silent music and sounds only where they
 * are missing, and then starts the simulation. The member functions feed inputs and advance
 * frames. Pixel samples a freshly painted frame, so a test can tell which fixture picture is on
 * screen.
 */
#include "tests/datos_menus.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/guion.h"
#include "app/pantallas.h"
#include "app/simulacion.h"
#include "engine/empaquetador.h"
#include "engine/grabadora.h"
#include "screens/botones.h"
#include "screens/mapa.h"
#include "screens/presentacion.h"
#include "tests/imagen_memoria.h"
#include "tests/muestras.h"

namespace fs = std::filesystem;

namespace {
// An opaque picture filled with the single colour `c`.
std::vector<std::uint8_t> Liso(int ancho, int alto, const TColor& c) {
  return CodificarPNG(ancho, alto, [&](int, int) { return TPixelPrueba{c[0], c[1], c[2], 255}; });
}

// A sheet of `n` cells side by side, each a different grey, with a magenta border that must
// come out transparent.
std::vector<std::uint8_t> Hoja(int ancho, int alto, int anchoCelda) {
  // Column 0 of every cell and the whole top row are magenta. Each cell is 30 darker than the one
  // before it: with 88-wide cells in a 264-wide sheet, the greys are 240, 210 and 180.
  return CodificarPNG(ancho, alto, [&](int x, int y) {
    if (x % anchoCelda == 0 || y == 0) return TPixelPrueba{255, 0, 255, 255};
    const auto g = static_cast<std::uint8_t>(kColorBotones[0] - 30 * (x / anchoCelda));
    return TPixelPrueba{g, g, g, 255};
  });
}

// One second of silence at 22050 Hz, 16-bit mono.
std::vector<std::uint8_t> Silencio(int muestras = 22050) {
  // This is a 44-byte RIFF/WAVE header followed by the samples, with every field written
  // little-endian.
  std::vector<std::uint8_t> w;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) w.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) {
    w.push_back(static_cast<std::uint8_t>(v));
    w.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  // Each 16-bit mono sample takes 2 bytes, so 22050 samples give 44100 data bytes.
  const std::uint32_t datos = static_cast<std::uint32_t>(muestras) * 2;
  for (char c : std::string("RIFF")) w.push_back(static_cast<std::uint8_t>(c));
  // The RIFF size counts everything after its own 8 bytes: 36 header bytes plus the data.
  u32(36 + datos);
  for (char c : std::string("WAVEfmt ")) w.push_back(static_cast<std::uint8_t>(c));
  // The format chunk is 16 bytes long and holds: PCM, 1 channel, 22050 Hz, 44100 bytes per second
  // (22050 × 2), 2-byte frames and 16 bits per sample.
  u32(16), u16(1), u16(1), u32(22050), u32(44100), u16(2), u16(16);
  for (char c : std::string("data")) w.push_back(static_cast<std::uint8_t>(c));
  u32(datos);
  // Zero samples are silence in signed 16-bit PCM.
  w.resize(w.size() + datos, 0);
  return w;
}

void Archivo(const std::string& ruta, const TMiembros& miembros) {
  std::string error;
  // Whatever sits at the path is removed first, so the archive is written fresh. A failed write
  // stops the current test and shows the writer's message.
  fs::remove(ruta);
  ASSERT_TRUE(EscribirArchivoZip(ruta, miembros, ClaveArchivos(), error)) << error;
}

void Fichero(const std::string& ruta, const std::vector<std::uint8_t>& datos) {
  std::ofstream(ruta, std::ios::binary)
      .write(reinterpret_cast<const char*>(datos.data()),
             static_cast<std::streamsize>(datos.size()));
}

}  // namespace

TJuegoMenus::TJuegoMenus() {
  const std::string r = carpeta_.Ruta();
  EnlazarDatos(CarpetaJuegoPruebas(), r);
  const auto cursor = Liso(48, 48, {250, 250, 250});
  const auto play = Liso(245, 74, {250, 120, 30});
  const auto botones = Hoja(264, 73, 88);
  // The logo shares the title's archive.
  Archivo(r + "gfcs/presentacion.gfcs", {{"morvitane.png", Liso(640, 480, {0, 0, 0})},
                                         {"presentacion.png", Liso(640, 480, kColorPresentacion)},
                                         {"cursor.png", cursor},
                                         {"btnplay.png", play},
                                         {"botones_on.png", botones}});
  Archivo(r + "gfcs/mapa.gfcs", {{"mapa_en.png", Liso(640, 480, kColorMapaIngles)},
                                 {"mapa_es.png", Liso(640, 480, kColorMapaEspanol)},
                                 {"tobolino_mapa.png", Hoja(165, 90, 33)},
                                 {"validacion.png", Liso(25, 27, {30, 200, 30})},
                                 {"cursor.png", cursor},
                                 {"btnplay.png", play},
                                 {"botones_on.png", botones},
                                 {"plusmarcas.png", Hoja(432, 24, 24)},
                                 {"panel_plusmarcas.png", Liso(236, 62, {40, 20, 60})}});
  Archivo(r + "gfcs/opciones.gfcs", {{"opciones.png", Liso(640, 480, kColorOpciones)},
                                     {"cursor.png", cursor},
                                     {"seleccion.png", Hoja(130, 234, 130)},
                                     {"titulo_options.png", Liso(437, 62, kColorTituloIngles)},
                                     {"radiobutton.png", Liso(30, 30, {200, 30, 30})},
                                     {"botones_on.png", botones},
                                     {"controles.png", Liso(640, 480, {40, 160, 40})},
                                     {"controles_i.png", Liso(640, 480, {40, 40, 160})},
                                     {"ajustes_imagen.png", Hoja(216, 144, 72)}});
  // Music and sounds are only written where the build has none, so a build that has them keeps its
  // own. The click lasts 2205 samples, a tenth of a second.
  const auto silencio = Silencio();
  for (const char* musica : {"msc/presentacion.dat", "msc/mapa.dat"})
    if (!fs::exists(r + musica)) Fichero(r + musica, silencio);
  const auto click = Silencio(2205);
  if (!fs::exists(r + "msc/sonidospresen.dat"))
    Archivo(r + "msc/sonidospresen.dat", {{"click.wav", click}, {"vidaextra.wav", click}});
  if (!fs::exists(r + "msc/sonidosmapa.dat"))
    Archivo(r + "msc/sonidosmapa.dat", {{"click.wav", click}});
  // What a new process starts with.
  UltimaTecla.clear();
  // These globals outlive any one fixture, so they are reset before IniciarSimulacion starts the
  // game.
  TicksClick = TicksLlegada = 0;
  Caminando = false;
  IniciarSimulacion(r);
}

TJuegoMenus::~TJuegoMenus() {
  // All inputs are released before shutdown, so no held key carries over.
  Pulsar({});
  FinalizarSimulacion();
}

void TJuegoMenus::Ir(int destino) {
  // The destination is set before the curtain closes so that the close heads there. Esperar then
  // runs frames until neither the closing nor the opening flag is set.
  Destino = destino;
  CerrarTelon(false);
  Esperar();
}

void TJuegoMenus::IrAlTitulo() {
  // This does nothing unless the logo screen is showing.
  if (PantallaActual == kPantallaLogo) Ir(1);
}

void TJuegoMenus::Esperar() {
  // The loop is capped at 200 frames, so a curtain that never settles cannot hang a test. It
  // simply returns at the cap.
  for (int i = 0; i < 200 && (Cerrando || Abriendo); ++i) FrameSimulado();
}

void TJuegoMenus::Pulsar(const std::vector<std::string>& teclas,
                         std::optional<std::pair<int, int>> raton) {
  TEntradaFrame e;
  e.Teclas = teclas;
  e.Raton = raton;
  AplicarEntrada(e);
}

void TJuegoMenus::Frames(int n) {
  for (int i = 0; i < n; ++i) FrameSimulado();
}

std::optional<std::string> TJuegoMenus::Ajustes() const {
  // The whole file is read as raw bytes. The result is empty (nullopt) when the file cannot be
  // opened, for example before the game has saved its settings.
  std::ifstream f(CarpetaAjustesSimulacion() + "tobolino.ini", std::ios::binary);
  if (!f) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(f), {});
}

TColor TJuegoMenus::Pixel(int x, int y) const {
  // Each call paints a new frame from the recorder. The pixel's offset is (y × width + x) × 4: for
  // (10, 2) on a 640-wide frame that is 5160. The alpha byte is dropped.
  const TImagenRGBA imagen = Grabadora()->Pintar();
  const std::size_t i = (static_cast<std::size_t>(y) * imagen.Ancho + x) * 4;
  return {imagen.Pixeles[i], imagen.Pixeles[i + 1], imagen.Pixeles[i + 2]};
}
