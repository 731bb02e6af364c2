// libFuzzer target for the level reader: any bytes, read as a list file and as a first or later
// screen file, must load without touching memory outside the grid, the code lists or Recogidos.
#include <cstdint>
#include <string>
#include <string_view>

#include "nivel/lectura.h"
#include "nivel/rejilla.h"
#include "tests/fuzz/comun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  if (n < 2) return 0;
  // The first byte picks first or later screen and the screen (0..51, so that the reader's own
  // bounds are tried too); the second how many taken cells to consult.
  const bool primera = datos[0] & 1;
  const int pantalla = (datos[0] >> 1) % (kMaxPantallas + 2);
  NumRecogidos = datos[1] % (kMaxRecogidos + 20);
  for (int i = 1; i <= kMaxRecogidos; ++i) Recogidos[i] = {i % 3, i % 17, i % 13};
  const TBytes fichero(datos + 2, n - 2);

  for (const std::string& linea : LineasLista(fichero)) {
    Comprobar(linea.find_first_of("\r\n") == std::string::npos);
    Comprobar(NombreMiembro(linea).size() <= linea.size());
  }

  const TDefectoPantalla defecto = ComprobarPantalla(fichero, primera);
  Comprobar(!DescribirDefecto(defecto, "p", fichero).empty() ||
            defecto == TDefectoPantalla::Ninguno);
  // The reader must hold even on files the check refuses.
  NumPantallas = pantalla;
  LeerCapas(fichero, pantalla);
  if (primera) {
    std::string textos[3];
    VaciarListasPiezas();
    LeerCabecera(fichero, textos);
    for (const std::string& t : textos) Comprobar(t.size() <= kBytesTexto);
    Comprobar(NumPiezasSuelo >= 0 && NumPiezasSuelo <= kMaxPiezasLista);
    Comprobar(NumPiezasSolidas >= 0 && NumPiezasSolidas <= kMaxPiezasLista);
    Comprobar(NumPiezasMortales >= 0 && NumPiezasMortales <= kMaxPiezasLista);
  }
  for (std::size_t i = 0; i + 8 <= fichero.size() && i < 64; i += 8) {
    const int x = static_cast<std::int16_t>(fichero[i] | fichero[i + 1] << 8) * 8;
    const int y = static_cast<std::int16_t>(fichero[i + 2] | fichero[i + 3] << 8);
    int codigo = 0;
    PiezaSolidaEn(x, y, codigo);
    EsPiezaSuelo(codigo);
    EsPiezaMortal(codigo);
    ObjetoEn(fichero[i + 4] - 2, fichero[i + 5] - 2, fichero[i + 6] - 2);
  }
  return 0;
}
