// A game folder for the cutscene tests: the build's data, with what the ending needs and the build
// may lack made from world 1's (the castle world's background and tile sheet; level 32 as a copy
// of level 33), and on request the ending's banners as four plain bands, so that a painted pixel
// tells which band is shown.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/temporal.h"

// The plain banners, band 0 to band 3 (the first and second part's banners in English, then in
// Spanish).
inline constexpr std::array<std::uint8_t, 3> kColorBanda[4] = {
    {200, 40, 40}, {40, 200, 40}, {40, 40, 200}, {200, 200, 40}};

class TDatosEscenas {
 public:
  explicit TDatosEscenas(bool bandasLisas = false);
  const std::string& Ruta() const { return carpeta_.Ruta(); }  // ends with '/'

 private:
  TCarpetaTemporal carpeta_;
};

// Runs frames of the headless game until `hecho` (at most `limite`); false on time out.
bool FramesHasta(const std::function<bool()>& hecho, int limite = 300);
// Whether `pantalla` is shown with no curtain moving.
bool PantallaQuieta(int pantalla);
// Ms since the running cutscene started.
std::uint32_t RelojEscena();
// Holds each of the inputs a screen might take for one frame: those named in `salen` must close
// the curtain toward `destino`, any other must leave the screen as it is. The curtain is put back
// after each.
void ComprobarTeclasDeSalida(const std::vector<std::string>& salen, int destino);
