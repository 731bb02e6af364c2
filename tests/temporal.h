// A scratch folder for one test, removed with everything in it when the test ends.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class TCarpetaTemporal {
 public:
  TCarpetaTemporal() {
    const char* tmp = std::getenv("TMPDIR");
    // TMPDIR is used only when it is set and non-empty; mkdtemp replaces the trailing XXXXXX in
    // place, which is why the writable buffer from data() is passed rather than a copy.
    std::string plantilla = std::string(tmp && *tmp ? tmp : "/tmp") + "/tobolino-XXXXXX";
    // When mkdtemp fails, ruta_ stays empty, so the destructor removes nothing and the names given
    // to Escribir, Leer and Existe are used as they stand.
    if (mkdtemp(plantilla.data())) ruta_ = plantilla + "/";
  }
  ~TCarpetaTemporal() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    if (!ruta_.empty()) std::filesystem::remove_all(ruta_, ec);
  }
  // Copies are deleted because each copy would remove the same folder when destroyed.
  TCarpetaTemporal(const TCarpetaTemporal&) = delete;
  TCarpetaTemporal& operator=(const TCarpetaTemporal&) = delete;

  const std::string& Ruta() const { return ruta_; }  // ends with '/'

  void Escribir(const std::string& nombre, const std::string& contenido) const {
    std::ofstream(ruta_ + nombre, std::ios::binary) << contenido;
  }
  std::string Leer(const std::string& nombre) const {
    std::ifstream f(ruta_ + nombre, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  bool Existe(const std::string& nombre) const { return std::filesystem::exists(ruta_ + nombre); }

 private:
  std::string ruta_;
};
