// Shared by the fuzz targets: the check that stops at a broken property, and a folder of this
// process for the files a target writes.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <string>

inline void Comprobar(bool condicion) {
  if (!condicion) __builtin_trap();
}

// In memory when /dev/shm is there; ends with '/'.
inline const std::string& CarpetaPropia() {
  static const std::string carpeta = [] {
    std::string plantilla = "/dev/shm/objetivo-XXXXXX";
    if (access("/dev/shm", W_OK) != 0) plantilla = "/tmp/objetivo-XXXXXX";
    if (!mkdtemp(plantilla.data())) std::abort();
    return plantilla + "/";
  }();
  return carpeta;
}
