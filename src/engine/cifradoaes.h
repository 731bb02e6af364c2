// WinZip AES for ZIP members: keys derived from the password and a salt, AES in WinZip's
// counter mode, the password verifier and the authentication code; and the decoding of a whole
// encrypted member. Shared by the archive writer and reader; owns no state.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr std::size_t kVerificadorAes = 2;  // bytes after the salt
constexpr std::size_t kCodigoAes = 10;      // authentication code at the end of the data

struct TClavesAes {
  std::vector<std::uint8_t> Cifrado, Autenticacion;
  std::array<std::uint8_t, kVerificadorAes> Verificador{};
};

// Salt length for a key of `bytesClave` (16, 24 or 32) bytes: half the key.
constexpr std::size_t SalAes(std::size_t bytesClave) {
  return bytesClave / 2;
}

// PBKDF2-HMAC-SHA1, 1000 rounds.
TClavesAes DerivarClavesAes(const std::string& clave, const std::uint8_t* sal,
                            std::size_t bytesClave);
// Encrypts or decrypts in place: the counter is little-endian and starts at 1.
void AplicarCtrAes(const TClavesAes& claves, std::uint8_t* datos, std::size_t n);
// The first 10 bytes of the HMAC-SHA1 of the encrypted data.
std::array<std::uint8_t, kCodigoAes> CodigoAes(const TClavesAes& claves, const std::uint8_t* datos,
                                               std::size_t n);

enum class TResultadoAes { Bien, ClaveIncorrecta, Danado, MetodoNoAdmitido };

// Decodes a member's raw data (salt, verifier, ciphertext, code): checks the password and the
// code, decrypts, then stores or inflates (ZIP methods 0 and 8) into `salida`, which must come
// out `tamano` bytes long and, when `crc` is not 0, with that CRC-32.
TResultadoAes DescifrarMiembroAes(const std::string& clave, std::size_t bytesClave,
                                  const std::vector<std::uint8_t>& crudo, int metodo,
                                  std::size_t tamano, std::uint32_t crc,
                                  std::vector<std::uint8_t>& salida);
