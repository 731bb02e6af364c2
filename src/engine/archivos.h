// Password-protected archives beside the executable: members are read into memory only and handed
// on to sprites, the sound manager or the level reader. Owns nothing between calls: each open
// archive belongs to its caller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TSprite;

// A memory stream reused for every member extracted from one archive.
struct TFlujoMemoria {
  std::vector<std::uint8_t> Datos;
  std::size_t Posicion = 0;
  // Copies up to n bytes from the position on; returns how many were copied.
  std::size_t Leer(void* destino, std::size_t n);
};

struct TArchivoAbierto;  // the reader and its stream
struct TArchivo {
  std::unique_ptr<TArchivoAbierto> Abierto;
  TFlujoMemoria Flujo;
  std::string Ruta;  // relative path, for messages
  TArchivo();
  ~TArchivo();
};

// Opens RutaEjecutable + rutaRelativa ("gfcs\\juego.gfcs"). A missing or damaged archive or a
// wrong password: a message naming the archive, then the program ends with a non-zero status.
std::unique_ptr<TArchivo> AbrirArchivo(const std::string& rutaRelativa);
// Decodes a member into the sprite; a missing member ends the program as above.
void CargarImagen(TArchivo& archivo, const std::string& miembro, TSprite* sprite, bool animado,
                  int anchoFrame, int altoFrame);
// Extracts a member into the archive's stream, positioned at its first byte.
TFlujoMemoria& ExtraerFichero(TArchivo& archivo, const std::string& miembro);
// Extracts a WAV member into effect slot `ranura` of the sound manager.
void CargarEfecto(TArchivo& archivo, const std::string& miembro, int ranura);
