// The headless game on a game folder of its own for the menu tests: the build's data, with the
// title, map and options archives replaced by small plain-coloured pictures (so a painted pixel
// tells which picture is shown), and the menu sounds and music written when the build has none.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/temporal.h"

using TColor = std::array<std::uint8_t, 3>;

// Plain colours of the fixture pictures.
inline constexpr TColor kColorPresentacion{40, 90, 40};
inline constexpr TColor kColorMapaIngles{20, 40, 160};
inline constexpr TColor kColorMapaEspanol{160, 40, 20};
inline constexpr TColor kColorOpciones{90, 60, 110};
inline constexpr TColor kColorTituloIngles{230, 210, 40};
inline constexpr TColor kColorBotones{240, 240, 240};

class TJuegoMenus {
 public:
  TJuegoMenus();
  ~TJuegoMenus();
  TJuegoMenus(const TJuegoMenus&) = delete;
  TJuegoMenus& operator=(const TJuegoMenus&) = delete;

  // The settings file the game wrote, if any.
  std::optional<std::string> Ajustes() const;

  // Asks for transition `destino` and runs frames until the new screen's curtain has opened.
  void Ir(int destino);
  // Runs frames while a curtain moves.
  void Esperar();
  // From the logo to the idle title screen.
  void IrAlTitulo();
  // Holds these inputs (names of the simulator's scripts) from the next frame on; the pointer
  // moves when given.
  void Pulsar(const std::vector<std::string>& teclas,
              std::optional<std::pair<int, int>> raton = std::nullopt);
  void Frames(int n);
  // Colour of a pixel of the last frame shown.
  TColor Pixel(int x, int y) const;

 private:
  TCarpetaTemporal carpeta_;
};
