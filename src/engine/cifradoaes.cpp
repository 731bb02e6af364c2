/*
 * Implements WinZip AES on nettle and zlib. Keys come from PBKDF2 over the password and salt, data
 * passes through a counter-mode keystream, and a truncated HMAC-SHA1 authenticates it.
 * DescifrarMiembroAes runs the reader's steps in order: derive the keys, compare the verifier,
 * check the code over the ciphertext, decrypt, then store or inflate and check the CRC.
 */
#include "engine/cifradoaes.h"

#include <nettle/aes.h>
#include <nettle/hmac.h>
#include <nettle/nettle-meta.h>
#include <nettle/pbkdf2.h>
#include <zlib.h>

#include <algorithm>

namespace {
constexpr unsigned kIteraciones = 1000;

// Any size other than 16 or 24 selects AES-256. The archive reader passes only 16, 24 or 32.
const nettle_cipher* Aes(std::size_t bytesClave) {
  switch (bytesClave) {
    case 16:
      return &nettle_aes128;
    case 24:
      return &nettle_aes192;
    default:
      return &nettle_aes256;
  }
}

// Raw deflate data of exactly `tamano` bytes.
bool Inflar(const std::uint8_t* datos, std::size_t n, std::size_t tamano,
            std::vector<std::uint8_t>& salida) {
  z_stream z{};
  // Window bits of -15 select raw deflate with no zlib header, as ZIP stores it.
  if (inflateInit2(&z, -15) != Z_OK) return false;
  salida.resize(tamano + 1);  // one spare byte shows data longer than announced
  z.next_in = const_cast<Bytef*>(datos);
  z.avail_in = static_cast<uInt>(n);
  z.next_out = salida.data();
  z.avail_out = static_cast<uInt>(salida.size());
  const int r = inflate(&z, Z_FINISH);
  // Both conditions are needed. With tamano 100, a stream that fills the spare 101st byte fails,
  // and so does one that ends at 99.
  const bool ok = r == Z_STREAM_END && z.total_out == tamano;
  inflateEnd(&z);
  salida.resize(ok ? tamano : 0);
  return ok;
}
}  // namespace

TClavesAes DerivarClavesAes(const std::string& clave, const std::uint8_t* sal,
                            std::size_t bytesClave) {
  // One PBKDF2 output is split three ways. With a 32-byte key, bytes 0 to 31 are the cipher key,
  // 32 to 63 the HMAC key and 64 to 65 the verifier.
  std::vector<std::uint8_t> bloque(2 * bytesClave + kVerificadorAes);
  pbkdf2_hmac_sha1(clave.size(), reinterpret_cast<const std::uint8_t*>(clave.data()), kIteraciones,
                   SalAes(bytesClave), sal, bloque.size(), bloque.data());
  TClavesAes claves;
  claves.Cifrado.assign(bloque.begin(), bloque.begin() + bytesClave);
  claves.Autenticacion.assign(bloque.begin() + bytesClave, bloque.begin() + 2 * bytesClave);
  std::copy(bloque.end() - kVerificadorAes, bloque.end(), claves.Verificador.begin());
  return claves;
}

void AplicarCtrAes(const TClavesAes& claves, std::uint8_t* datos, std::size_t n) {
  const nettle_cipher* aes = Aes(claves.Cifrado.size());
  std::vector<std::uint8_t> contexto(aes->context_size);
  aes->set_encrypt_key(contexto.data(), claves.Cifrado.data());
  std::array<std::uint8_t, AES_BLOCK_SIZE> contador{}, flujo{};
  for (std::size_t i = 0; i < n; i += AES_BLOCK_SIZE) {
    // Adds one to the 16-byte counter as a little-endian number before each block, so the first
    // block uses 1. A carry moves to the next byte only when a byte wraps to 0.
    for (std::uint8_t& b : contador)
      if (++b != 0) break;
    aes->encrypt(contexto.data(), flujo.size(), flujo.data(), contador.data());
    // The last block may be partial, and only its m bytes are XORed.
    const std::size_t m = std::min<std::size_t>(AES_BLOCK_SIZE, n - i);
    for (std::size_t j = 0; j < m; ++j) datos[i + j] ^= flujo[j];
  }
}

std::array<std::uint8_t, kCodigoAes> CodigoAes(const TClavesAes& claves, const std::uint8_t* datos,
                                               std::size_t n) {
  hmac_sha1_ctx hmac;
  hmac_sha1_set_key(&hmac, claves.Autenticacion.size(), claves.Autenticacion.data());
  hmac_sha1_update(&hmac, n, datos);
  std::array<std::uint8_t, kCodigoAes> codigo{};
  hmac_sha1_digest(&hmac, codigo.size(), codigo.data());
  return codigo;
}

TResultadoAes DescifrarMiembroAes(const std::string& clave, std::size_t bytesClave,
                                  const std::vector<std::uint8_t>& crudo, int metodo,
                                  std::size_t tamano, std::uint32_t crc,
                                  std::vector<std::uint8_t>& salida) {
  salida.clear();
  const std::size_t sal = SalAes(bytesClave), cabecera = sal + kVerificadorAes;
  // Input too short for salt, verifier and code is refused. With a 32-byte key, anything under 16
  // + 2 + 10 = 28 bytes is damaged.
  if (crudo.size() < cabecera + kCodigoAes) return TResultadoAes::Danado;
  const TClavesAes claves = DerivarClavesAes(clave, crudo.data(), bytesClave);
  if (!std::equal(claves.Verificador.begin(), claves.Verificador.end(), crudo.begin() + sal))
    return TResultadoAes::ClaveIncorrecta;
  std::vector<std::uint8_t> datos(crudo.begin() + cabecera, crudo.end() - kCodigoAes);
  // The code covers the ciphertext, so it is checked before decrypting.
  const auto codigo = CodigoAes(claves, datos.data(), datos.size());
  if (!std::equal(codigo.begin(), codigo.end(), crudo.end() - kCodigoAes))
    return TResultadoAes::Danado;
  AplicarCtrAes(claves, datos.data(), datos.size());
  if (metodo == 0) {
    if (datos.size() != tamano) return TResultadoAes::Danado;
    salida = std::move(datos);
  } else if (metodo == 8) {
    if (!Inflar(datos.data(), datos.size(), tamano, salida)) return TResultadoAes::Danado;
  } else {
    return TResultadoAes::MetodoNoAdmitido;
  }
  const auto calculado =
      crc32(crc32(0, nullptr, 0), salida.data(), static_cast<uInt>(salida.size()));
  // A CRC of 0 skips the check, which the archive writer uses for members under 20 bytes.
  if (crc != 0 && calculado != crc) {
    salida.clear();
    return TResultadoAes::Danado;
  }
  return TResultadoAes::Bien;
}
