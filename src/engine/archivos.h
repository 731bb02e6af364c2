// Password-protected archives beside the executable: members are read into memory only and handed
// on to sprites, the sound manager or the level reader. Owns nothing between calls: each open
// archive (reader and stream) belongs to its caller until it frees it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/empaquetador.h"

class TSprite;

// A memory stream reused for every member extracted from one archive.
struct TFlujoMemoria {
  std::vector<std::uint8_t> Datos;
  std::size_t Posicion = 0;
  // Copies up to n bytes from the position on; returns how many were copied.
  std::size_t Leer(void* destino, std::size_t n);
};

struct TArchivoAbierto;  // the ZIP reader
struct TArchivo {
  std::unique_ptr<TArchivoAbierto> Abierto;
  TFlujoMemoria Flujo;
  std::string Ruta;  // file path, for messages
  TArchivo();
  ~TArchivo();
};

// Largest member read, in bytes; anything bigger is taken for a damaged archive.
constexpr std::size_t kMaxMiembro = 256u << 20;

// Opens RutaEjecutable + rutaRelativa ("gfcs\\juego.gfcs"). A missing or damaged archive: a
// message naming the archive and the fault, then the program ends with a non-zero status.
std::unique_ptr<TArchivo> AbrirArchivo(const std::string& rutaRelativa,
                                       const std::string& clave = ClaveArchivos());
// Decodes a member into the sprite; sets Animado, and the frame size only when animated.
void CargarImagen(TArchivo& archivo, const std::string& miembro, TSprite* sprite, bool animado,
                  int anchoFrame, int altoFrame);
// Extracts a member into the archive's stream, positioned at its first byte.
TFlujoMemoria& ExtraerFichero(TArchivo& archivo, const std::string& miembro);
// Extracts a WAV member and hands it to effect slot `ranura` of the sound manager, when active.
void CargarEfecto(TArchivo& archivo, const std::string& miembro, int ranura);
// A missing member, a wrong password or damaged data end the program as a damaged archive does.
