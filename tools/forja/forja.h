// The content build: every picture, sound, music piece and level of the game, made from sources
// in the repository and laid into the game folder, archives packed under the password.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/empaquetador.h"

class TForja {
 public:
  explicit TForja(std::string carpetaJuego);

  // Encodes the surface as PNG and adds it as member `nombre` of every archive listed (relative
  // paths in the game's backslash form, "gfcs\\mapa.gfcs"); also keeps it for the contact sheet.
  void Imagen(const std::vector<std::string>& archivos, const std::string& nombre,
              cairo_surface_t* superficie);
  void Miembro(const std::string& archivo, const std::string& nombre,
               std::vector<std::uint8_t> bytes);
  // A plain file under the game folder (music, the launcher's pictures).
  void Fichero(const std::string& ruta, std::vector<std::uint8_t> bytes);
  void Progreso(const std::string& texto) const;

  // Packs the archives and writes every file; false on the first failure.
  bool Escribir(std::string& error) const;
  // Writes one file given to Fichero.
  bool EscribirFichero(const std::string& ruta, std::string& error) const;
  // One PNG with every picture and its name, on a checkerboard.
  bool EscribirContactos(const std::string& ruta, std::string& error) const;

  const std::string& Carpeta() const { return carpeta_; }

 private:
  std::string carpeta_;
  std::map<std::string, TMiembros> archivos_;
  std::map<std::string, std::vector<std::uint8_t>> ficheros_;
  // Pictures for the contact sheet, by "archive/member" (or file path).
  std::map<std::string, std::vector<std::uint8_t>> imagenes_;
};

std::vector<std::uint8_t> CodificarPNG(cairo_surface_t* superficie);
// Source folder of the repository (assets/ lies under it).
std::string CarpetaFuentes();

// The groups of data, each in its own file.
void ForjarInterfaz(TForja& forja);    // menus, interface and launcher pictures
void ForjarPersonajes(TForja& forja);  // the heroine, friends, items, creatures, worlds
void ForjarSonidos(TForja& forja);     // sound effects
void ForjarMusica(TForja& forja);      // music pieces
void ForjarNiveles(TForja& forja);     // level files
// The launcher's screenshot, taken from the game run on the data already written.
bool ForjarCapturaJuego(TForja& forja, std::string& error);
