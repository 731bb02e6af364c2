#include "engine/empaquetador.h"

#include <zip.h>

#include <cstdio>

const std::string& ClaveArchivos() {
  static const std::string clave = TOBOLINO_CLAVE;
  return clave;
}

bool EscribirArchivoZip(const std::string& ruta, const TMiembros& miembros,
                        const std::string& clave, std::string& error) {
  std::remove(ruta.c_str());
  int codigo = 0;
  zip_t* zip = zip_open(ruta.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
  if (!zip) {
    error = "cannot create " + ruta;
    return false;
  }
  for (const auto& [nombre, bytes] : miembros) {
    zip_source_t* fuente = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    const zip_int64_t i = fuente ? zip_file_add(zip, nombre.c_str(), fuente, ZIP_FL_ENC_UTF_8) : -1;
    if (i < 0) {
      if (fuente) zip_source_free(fuente);
      error = std::string("cannot add ") + nombre + ": " + zip_strerror(zip);
      zip_discard(zip);
      return false;
    }
    zip_file_set_mtime(zip, static_cast<zip_uint64_t>(i), 315532800, 0);  // 1980-01-01
    zip_file_set_encryption(zip, static_cast<zip_uint64_t>(i), ZIP_EM_AES_256, clave.c_str());
  }
  if (zip_close(zip) != 0) {
    error = std::string("cannot write ") + ruta + ": " + zip_strerror(zip);
    zip_discard(zip);
    return false;
  }
  return true;
}
