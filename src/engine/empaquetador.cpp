/*
 * Builds encrypted ZIP archives in memory and writes them to disk. Each member is deflated when
 * that makes it smaller, encrypted with AE-2 AES-256 and placed behind a local header. A central
 * directory repeating the same fields follows, then the end record. The output depends only on the
 * members, their order and the password, since the date and attributes are fixed and each salt
 * comes from the member itself.
 */
#include "engine/empaquetador.h"

#include <nettle/sha2.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

#include "engine/cifradoaes.h"
#include "engine/ficheros.h"

namespace {
using TBytes = std::vector<std::uint8_t>;

constexpr std::uint16_t kVersion = 51;          // 5.1: AES encryption
constexpr std::uint16_t kHechoEnUnix = 3 << 8;  // with Unix file modes
constexpr std::uint32_t kModoFichero = 0100644u << 16;
constexpr std::uint16_t kCifrado = 1 << 0, kUtf8 = 1 << 11;
// Every header names method 99, the AES marker, while the real method, stored or deflate, goes in
// the extra field.
constexpr std::uint16_t kMetodoAes = 99, kDeflate = 8, kGuardado = 0;
constexpr std::uint16_t kFechaDos = (0 << 9) | (1 << 5) | 1;  // 1980-01-01, 00:00:00
constexpr std::size_t kClaveAes = 32;                         // AES-256
constexpr std::size_t kCampoAes = 11;  // the 0x9901 extra field, header included

// ZIP fields are little-endian, so the low byte goes first, and Poner32 writes its low half first.
void Poner16(TBytes& v, std::uint32_t x) {
  v.push_back(static_cast<std::uint8_t>(x));
  v.push_back(static_cast<std::uint8_t>(x >> 8));
}
void Poner32(TBytes& v, std::uint32_t x) {
  Poner16(v, x & 0xFFFF);
  Poner16(v, x >> 16);
}

// Raw deflate at the best level; nothing when it does not shrink the data.
TBytes Comprimir(const TBytes& datos) {
  z_stream z{};
  if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
    return {};
  // deflateBound leaves room for the whole output, so a single Z_FINISH call can finish the
  // stream.
  TBytes salida(deflateBound(&z, static_cast<uLong>(datos.size())));
  z.next_in = const_cast<Bytef*>(datos.data());
  z.avail_in = static_cast<uInt>(datos.size());
  z.next_out = salida.data();
  z.avail_out = static_cast<uInt>(salida.size());
  const bool ok = deflate(&z, Z_FINISH) == Z_STREAM_END;
  salida.resize(z.total_out);
  deflateEnd(&z);
  // Output that is not smaller than the input is dropped, and the caller then stores the original
  // bytes. An empty member is therefore always stored.
  return ok && salida.size() < datos.size() ? salida : TBytes{};
}

// Salt, password verifier, AES-256 ciphertext and authentication code. The salt hashes the
// member, not the password, so equal members give equal bytes without handing out a fast test of
// password guesses.
TBytes Cifrar(const std::string& clave, const std::string& nombre, const TBytes& original,
              const TBytes& cuerpo) {
  std::array<std::uint8_t, SHA256_DIGEST_SIZE> resumen{};
  sha256_ctx sha;
  sha256_init(&sha);
  // The terminating zero is hashed too, so name and content cannot run together: "ab" with "c"
  // hashes differently from "a" with "bc".
  sha256_update(&sha, nombre.size() + 1, reinterpret_cast<const std::uint8_t*>(nombre.c_str()));
  sha256_update(&sha, original.size(), original.data());
  sha256_digest(&sha, resumen.size(), resumen.data());

  const TClavesAes claves = DerivarClavesAes(clave, resumen.data(), kClaveAes);
  // Only the first 16 bytes of the hash become the salt, the length AES-256 uses.
  TBytes salida(resumen.begin(), resumen.begin() + SalAes(kClaveAes));
  salida.insert(salida.end(), claves.Verificador.begin(), claves.Verificador.end());
  const std::size_t inicio = salida.size();
  salida.insert(salida.end(), cuerpo.begin(), cuerpo.end());
  AplicarCtrAes(claves, salida.data() + inicio, cuerpo.size());
  const auto codigo = CodigoAes(claves, salida.data() + inicio, cuerpo.size());
  salida.insert(salida.end(), codigo.begin(), codigo.end());
  return salida;
}

// Keeps what the central directory must repeat from each local header, including the offset where
// that header starts.
struct TEntrada {
  std::string Nombre;
  std::uint16_t Metodo = kGuardado, Banderas = kCifrado;
  std::uint32_t Crc = 0, Tamano = 0, Comprimido = 0, Posicion = 0;
};

// The fields shared by the local header and the central directory, from the version needed on.
void Cabecera(TBytes& v, const TEntrada& e) {
  Poner16(v, kVersion);
  Poner16(v, e.Banderas);
  Poner16(v, kMetodoAes);
  Poner16(v, 0);  // time
  Poner16(v, kFechaDos);
  Poner32(v, e.Crc);
  Poner32(v, e.Comprimido);
  Poner32(v, e.Tamano);
  Poner16(v, static_cast<std::uint32_t>(e.Nombre.size()));
  // The extra-field length is always kCampoAes, since CampoAes is the only extra field written.
  Poner16(v, kCampoAes);
}

void CampoAes(TBytes& v, const TEntrada& e) {
  Poner16(v, 0x9901);
  // The data size is 7: version (2), vendor "AE" (2), strength (1) and real method (2). With the
  // 4-byte header that makes kCampoAes = 11.
  Poner16(v, 7);
  Poner16(v, 2);  // AE-2
  v.push_back('A');
  v.push_back('E');
  v.push_back(3);  // AES-256
  Poner16(v, e.Metodo);
}

void Anadir(TBytes& v, const std::string& s) {
  v.insert(v.end(), s.begin(), s.end());
}
}  // namespace

// The password comes from the TOBOLINO_CLAVE macro and is built once, on the first call.
const std::string& ClaveArchivos() {
  static const std::string clave = TOBOLINO_CLAVE;
  return clave;
}

bool ConstruirArchivoZip(const TMiembros& miembros, const std::string& clave, TBytes& archivo,
                         std::string& error) {
  constexpr std::size_t kLimite = std::numeric_limits<std::uint32_t>::max();
  archivo.clear();
  if (miembros.size() > 0xFFFF) {
    error = "too many members for a ZIP archive";
    return false;
  }
  std::vector<TEntrada> entradas;
  for (const auto& [nombre, bytes] : miembros) {
    // Empty names, names too long for the 16-bit length field and members over half the 32-bit
    // range are refused before any of their bytes are written.
    if (nombre.empty() || nombre.size() > 0xFFFF || bytes.size() > kLimite / 2) {
      error = "member '" + nombre + "' cannot go into a ZIP archive";
      return false;
    }
    TEntrada e;
    e.Nombre = nombre;
    // Any byte with the high bit set marks the name as UTF-8 through bit 11 of the flags.
    if (std::any_of(nombre.begin(), nombre.end(), [](char c) { return c & 0x80; }))
      e.Banderas |= kUtf8;
    TBytes cuerpo = Comprimir(bytes);
    e.Metodo = cuerpo.empty() ? kGuardado : kDeflate;
    const TBytes datos = Cifrar(clave, nombre, bytes, cuerpo.empty() ? bytes : cuerpo);
    e.Tamano = static_cast<std::uint32_t>(bytes.size());
    // AE-2 may leave the CRC out (the authentication code stands for it), but libzip still checks
    // it on members of 20 bytes or more, as it writes them itself.
    if (e.Tamano >= 20)
      e.Crc = static_cast<std::uint32_t>(
          crc32(crc32(0, nullptr, 0), bytes.data(), static_cast<uInt>(bytes.size())));
    e.Comprimido = static_cast<std::uint32_t>(datos.size());
    // 30 is the fixed part of the local header: the 4-byte signature and the 26 bytes Cabecera
    // writes.
    if (archivo.size() + 30 + nombre.size() + kCampoAes + datos.size() > kLimite) {
      error = "archive too large for a ZIP archive";
      return false;
    }
    e.Posicion = static_cast<std::uint32_t>(archivo.size());
    Poner32(archivo, 0x04034b50);
    Cabecera(archivo, e);
    Anadir(archivo, nombre);
    CampoAes(archivo, e);
    archivo.insert(archivo.end(), datos.begin(), datos.end());
    entradas.push_back(std::move(e));
  }
  // This is the central directory's offset, which the end record stores.
  const std::size_t directorio = archivo.size();
  for (const TEntrada& e : entradas) {
    Poner32(archivo, 0x02014b50);
    // The made-by field puts Unix in the high byte, so readers take the external attributes below
    // as a Unix file mode.
    Poner16(archivo, kHechoEnUnix | kVersion);
    Cabecera(archivo, e);
    Poner16(archivo, 0);  // comment
    Poner16(archivo, 0);  // disk
    Poner16(archivo, 0);  // internal attributes
    Poner32(archivo, kModoFichero);
    Poner32(archivo, e.Posicion);
    Anadir(archivo, e.Nombre);
    CampoAes(archivo, e);
  }
  // 22 is the size of the end record: signature (4), four 16-bit disk and count fields (8), size
  // and offset (8) and comment length (2).
  if (archivo.size() + 22 > kLimite) {
    error = "archive too large for a ZIP archive";
    return false;
  }
  const std::size_t tamanoDirectorio = archivo.size() - directorio;
  Poner32(archivo, 0x06054b50);
  Poner16(archivo, 0);
  Poner16(archivo, 0);
  // These are the entries on this disk and in total, and the 0xFFFF limit above keeps both within
  // 16 bits.
  Poner16(archivo, static_cast<std::uint32_t>(entradas.size()));
  Poner16(archivo, static_cast<std::uint32_t>(entradas.size()));
  Poner32(archivo, static_cast<std::uint32_t>(tamanoDirectorio));
  Poner32(archivo, static_cast<std::uint32_t>(directorio));
  Poner16(archivo, 0);  // comment
  return true;
}

bool EscribirArchivoZip(const std::string& ruta, const TMiembros& miembros,
                        const std::string& clave, std::string& error) {
  TBytes archivo;
  if (!ConstruirArchivoZip(miembros, clave, archivo, error)) return false;
  // A write failure is reported with only the path, not its cause.
  if (!EscribirFicheroAtomico(ruta, std::string(archivo.begin(), archivo.end()))) {
    error = "cannot write " + ruta;
    return false;
  }
  return true;
}
