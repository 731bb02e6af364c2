/*
 * Opens password-protected ZIP archives with libzip and extracts one member at a time into the
 * archive's reusable memory stream. That stream then goes to a sprite, to the sound manager or
 * back to the caller. AbrirArchivo must run first: it checks the file, opens it read-only and
 * keeps the reader and the password in TArchivoAbierto. Each extraction clears the stream. libzip
 * then decrypts and inflates the member, except for AES members, whose raw bytes are read and
 * decoded through DescifrarMiembroAes. Every failure goes through Fallar, which names the archive
 * and the member and ends the program.
 */
#include "engine/archivos.h"

#include <SDL_rwops.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "engine/cifradoaes.h"
#include "engine/plataforma.h"
#include "engine/sonido.h"
#include "engine/sprite.h"
#include "engine/video.h"

// Keeps the password beside the libzip handle because the AES path derives its keys itself.
// Destroying the TArchivo discards the handle through this destructor.
struct TArchivoAbierto {
  zip_t* Zip = nullptr;
  std::string Clave;
  ~TArchivoAbierto() {
    if (Zip) zip_discard(Zip);  // read only: nothing to write back
  }
};
TArchivo::TArchivo() = default;
TArchivo::~TArchivo() = default;

// Clamps the request to what lies after Posicion, and a position at or past the end copies
// nothing. With 10 bytes and Posicion 8, a request for 5 copies 2 and leaves Posicion at 10.
std::size_t TFlujoMemoria::Leer(void* destino, std::size_t n) {
  const std::size_t resto = Posicion < Datos.size() ? Datos.size() - Posicion : 0;
  n = std::min(n, resto);
  if (n) std::memcpy(destino, Datos.data() + Posicion, n);
  Posicion += n;
  return n;
}

namespace {
// Never returns, so each check can call it and go on with no else branch. The path has its control
// bytes escaped and the member is quoted before the text is printed.
[[noreturn]] void Fallar(const TArchivo& archivo, const std::string& miembro,
                         const std::string& causa) {
  std::string texto = "Error al cargar el archivo comprimido " + SinControles(archivo.Ruta);
  if (!miembro.empty()) texto += ", miembro " + CitarNombre(miembro);
  TerminarConError(texto + ": " + causa + ".");
}

// Turns libzip error codes into the messages the player sees. Codes that cannot tell a wrong
// password from damaged data share one text, and any other code falls back to libzip's own
// description.
std::string Causa(int codigo) {
  switch (codigo) {
    case ZIP_ER_NOENT:
      return "el archivo no existe";
    case ZIP_ER_NOZIP:
    case ZIP_ER_INCONS:
    case ZIP_ER_EOF:
      return "el archivo está dañado";
    case ZIP_ER_WRONGPASSWD:
    case ZIP_ER_NOPASSWD:
      return "la contraseña no es correcta";
    case ZIP_ER_CRC:
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA:
      return "los datos están dañados o la contraseña no es correcta";
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_COMPNOTSUPP:
      return "usa un cifrado o una compresión que el juego no admite";
    default: {
      zip_error_t error;
      zip_error_init_with_code(&error, codigo);
      std::string texto = zip_error_strerror(&error);
      zip_error_fini(&error);
      return texto;
    }
  }
}

// Reads a member through libzip: decrypted, inflated and checked. With `crudo` set, the bytes
// as they lie in the archive, which must be that many.
void LeerMiembro(TArchivo& archivo, const std::string& miembro, zip_uint64_t indice,
                 std::optional<std::uint64_t> crudo, std::vector<std::uint8_t>& datos) {
  zip_t* zip = archivo.Abierto->Zip;
  // ZIP_FL_ENCRYPTED asks for the stored bytes, with no decryption or decompression. Without it,
  // libzip decodes with the default password set in AbrirArchivo.
  zip_file_t* fichero = zip_fopen_index(zip, indice, crudo ? ZIP_FL_ENCRYPTED : 0);
  if (!fichero) Fallar(archivo, miembro, Causa(zip_error_code_zip(zip_get_error(zip))));
  std::uint8_t bloque[65536];
  zip_int64_t n;
  while ((n = zip_fread(fichero, bloque, sizeof bloque)) > 0) {
    // The limit is checked after each 64 KiB block. A member whose size was missing from its stat
    // data still cannot grow the buffer past kMaxMiembro.
    if (datos.size() + static_cast<std::size_t>(n) > kMaxMiembro) {
      zip_fclose(fichero);
      Fallar(archivo, miembro, "el miembro es demasiado grande");
    }
    datos.insert(datos.end(), bloque, bloque + n);
  }
  // The CRC or the authentication code is checked when the end is read.
  const int error = n < 0 ? zip_error_code_zip(zip_file_get_error(fichero)) : ZIP_ER_OK;
  const int cierre = zip_fclose(fichero);
  if (crudo) {
    // libzip 1.7 still holds raw stored bytes to the plain size and CRC, which they cannot match;
    // having them all is what counts, the caller checks them.
    if (datos.size() != *crudo) Fallar(archivo, miembro, Causa(n < 0 ? error : ZIP_ER_INCONS));
  } else if (error != ZIP_ER_OK || cierre != ZIP_ER_OK) {
    Fallar(archivo, miembro, Causa(error != ZIP_ER_OK ? error : cierre));
  }
}

// Gives the key length in bytes for WinZip AES methods. Any other or unknown encryption gives 0,
// which leaves the member to libzip's own decoding.
std::size_t BytesClaveAes(const zip_stat_t& info) {
  if (!(info.valid & ZIP_STAT_ENCRYPTION_METHOD)) return 0;
  switch (info.encryption_method) {
    case ZIP_EM_AES_128:
      return 16;
    case ZIP_EM_AES_192:
      return 24;
    case ZIP_EM_AES_256:
      return 32;
    default:
      return 0;
  }
}

// Empties the stream and reads the whole member into it, or ends the program. AES members are
// decoded here: libzip 1.7 takes the CRC of WinZip AE-2 members for a real one, and 7-Zip and
// WinZip leave it 0.
void Extraer(TArchivo& archivo, const std::string& miembro) {
  archivo.Flujo.Datos.clear();
  archivo.Flujo.Posicion = 0;
  zip_t* zip = archivo.Abierto ? archivo.Abierto->Zip : nullptr;
  if (!zip) Fallar(archivo, miembro, "el archivo no está abierto");
  // Member names match without regard to case.
  const zip_int64_t indice = zip_name_locate(zip, miembro.c_str(), ZIP_FL_NOCASE);
  if (indice < 0) Fallar(archivo, miembro, "el archivo no contiene ese miembro");
  zip_stat_t info;
  if (zip_stat_index(zip, static_cast<zip_uint64_t>(indice), 0, &info) != 0)
    Fallar(archivo, miembro, Causa(zip_error_code_zip(zip_get_error(zip))));
  // The announced size is refused before anything is read, and LeerMiembro applies the same limit
  // to the bytes it actually reads.
  if ((info.valid & ZIP_STAT_SIZE) && info.size > kMaxMiembro)
    Fallar(archivo, miembro, "el miembro es demasiado grande");

  const std::size_t bytesClave = BytesClaveAes(info);
  if (bytesClave == 0) {
    LeerMiembro(archivo, miembro, static_cast<zip_uint64_t>(indice), std::nullopt,
                archivo.Flujo.Datos);
    return;
  }
  // The AES path needs the stored size to know how many raw bytes to expect: salt, verifier,
  // ciphertext and code.
  if (!(info.valid & ZIP_STAT_COMP_SIZE)) Fallar(archivo, miembro, Causa(ZIP_ER_INCONS));
  std::vector<std::uint8_t> crudo;
  LeerMiembro(archivo, miembro, static_cast<zip_uint64_t>(indice), info.comp_size, crudo);
  // Every result other than Bien ends the program, with the message that libzip's code for the
  // same fault would give.
  switch (DescifrarMiembroAes(archivo.Abierto->Clave, bytesClave, crudo, info.comp_method,
                              info.size, info.crc, archivo.Flujo.Datos)) {
    case TResultadoAes::Bien:
      return;
    case TResultadoAes::ClaveIncorrecta:
      Fallar(archivo, miembro, Causa(ZIP_ER_WRONGPASSWD));
    case TResultadoAes::Danado:
      Fallar(archivo, miembro, Causa(ZIP_ER_CRC));
    case TResultadoAes::MetodoNoAdmitido:
      Fallar(archivo, miembro, Causa(ZIP_ER_COMPNOTSUPP));
  }
}

std::string Sistema() {
  return std::strerror(errno);
}

// A read-only view of the stream's bytes for SDL's decoders, which close it.
SDL_RWops* Vista(const TFlujoMemoria& flujo) {
  static const std::uint8_t kNada = 0;  // SDL refuses empty views; one zero byte decodes as nothing
  if (flujo.Datos.empty()) return SDL_RWFromConstMem(&kNada, 1);
  // SDL_RWFromConstMem does not copy, so the view points straight into Flujo.Datos.
  return SDL_RWFromConstMem(flujo.Datos.data(), static_cast<int>(flujo.Datos.size()));
}
}  // namespace

std::unique_ptr<TArchivo> AbrirArchivo(const std::string& rutaRelativa, const std::string& clave) {
  auto archivo = std::make_unique<TArchivo>();
  archivo->Ruta = RutaSistema(RutaEjecutable + rutaRelativa);
  // stat runs before libzip so that a missing file, an unreadable one and a non-regular one each
  // get their own message.
  struct stat info {};
  if (stat(archivo->Ruta.c_str(), &info) != 0)
    Fallar(*archivo, "",
           errno == ENOENT ? Causa(ZIP_ER_NOENT) : "no se puede leer (" + Sistema() + ")");
  if (!S_ISREG(info.st_mode)) Fallar(*archivo, "", "no es un fichero");
  int codigo = ZIP_ER_OK;
  // ZIP_CHECKCONS makes libzip check the archive's structure while opening, so a damaged directory
  // fails here, before any member is read.
  zip_t* zip = zip_open(archivo->Ruta.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &codigo);
  if (!zip) Fallar(*archivo, "", Causa(codigo));
  archivo->Abierto = std::make_unique<TArchivoAbierto>();
  archivo->Abierto->Zip = zip;
  archivo->Abierto->Clave = clave;
  if (zip_set_default_password(zip, clave.c_str()) != 0)
    Fallar(*archivo, "", Causa(zip_error_code_zip(zip_get_error(zip))));
  return archivo;
}

void CargarImagen(TArchivo& archivo, const std::string& miembro, TSprite* sprite, bool animado,
                  int anchoFrame, int altoFrame) {
  Extraer(archivo, miembro);
  // With no sprite the member is still extracted and stays in the stream.
  if (!sprite) return;
  sprite->AsignarImagen(Vista(archivo.Flujo));
  sprite->Animado = animado;
  if (animado) {
    sprite->AnchoFrame = anchoFrame;
    sprite->AltoFrame = altoFrame;
  }
}

TFlujoMemoria& ExtraerFichero(TArchivo& archivo, const std::string& miembro) {
  Extraer(archivo, miembro);
  return archivo.Flujo;
}

void CargarEfecto(TArchivo& archivo, const std::string& miembro, int ranura) {
  Extraer(archivo, miembro);
  // Without an active sound manager the member is extracted but handed to no slot.
  if (Sonido && Sonido->Activo) Sonido->AsignarEfecto(Vista(archivo.Flujo), ranura, miembro);
}
