// Reading level files from memory: a level's list file into screen file names, and a screen file
// into the grid. Owns nothing; writes Rejilla, NumPantallas and the tile-code lists (rejilla.h).
// Pure code with no SDL or archives, so it can be fuzzed on its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using TBytes = std::span<const std::uint8_t>;

// Screen file layout.
constexpr std::size_t kBytesCapa = 192;
constexpr std::size_t kBytesCapas = 2 * kBytesCapa;  // 384
constexpr std::size_t kBytesTexto = 30;
constexpr std::size_t kInicioListas = kBytesCapas + 3 * kBytesTexto;  // 474

// Lines end with CR LF, a lone CR or a lone LF; the last one needs no end.
std::vector<std::string> LineasLista(TBytes datos);
// The part of a path after its last '\' or ':'.
std::string NombreMiembro(std::string_view ruta);

// Why a screen file cannot be read; the game ends with a message rather than guess.
enum class TDefectoPantalla {
  Ninguno,
  Corta,           // shorter than the two layers
  TextosCortados,  // a first screen that ends inside its text fields
  ListasCortadas,  // a first screen that ends inside its code lists
};
TDefectoPantalla ComprobarPantalla(TBytes datos, bool primera);
// The sentence that explains a defect (Spanish, as the game's messages); `miembro` is the
// screen file's name as the message shows it.
std::string DescribirDefecto(TDefectoPantalla defecto, std::string_view miembro, TBytes datos);

// Layers of a checked screen file into Rejilla[pantalla] (1..50); a cell that Recogidos names
// loads empty.
void LeerCapas(TBytes datos, int pantalla);
// Text fields (spaces dropped) and the code lists of a checked first screen file. Counts above
// the lists' capacity keep the first codes; the file's later fields stay where the count says.
void LeerCabecera(TBytes datos, std::string (&textos)[3]);
