#include "engine/ficheros.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {
bool EscribirTodo(int fd, const std::string& contenido) {
  std::size_t hecho = 0;
  while (hecho < contenido.size()) {
    const ssize_t n = write(fd, contenido.data() + hecho, contenido.size() - hecho);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    hecho += static_cast<std::size_t>(n);
  }
  return true;
}

std::string Carpeta(const std::string& ruta) {
  const std::size_t barra = ruta.rfind('/');
  return barra == std::string::npos ? "." : ruta.substr(0, barra + 1);
}

// The rename itself must reach the disk too, or a power cut could bring the old name back empty.
void SincronizarCarpeta(const std::string& carpeta) {
  const int fd = open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}
}  // namespace

std::optional<std::string> LeerFicheroEntero(const std::string& ruta) {
  std::FILE* f = std::fopen(ruta.c_str(), "rb");
  if (!f) return std::nullopt;
  std::string texto;
  char bloque[4096];
  std::size_t n;
  while ((n = std::fread(bloque, 1, sizeof bloque, f)) > 0) texto.append(bloque, n);
  const bool error = std::ferror(f) != 0;
  std::fclose(f);
  if (error) return std::nullopt;
  return texto;
}

std::string RutaTemporal(const std::string& ruta) {
  return ruta + ".tmp";
}

void BorrarTemporal(const std::string& ruta) {
  unlink(RutaTemporal(ruta).c_str());
}

bool EscribirFicheroAtomico(const std::string& ruta, const std::string& contenido) {
  // A fixed temporary name: a crash leaves at most one stale file, which the next write reuses.
  const std::string temporal = RutaTemporal(ruta);
  const int fd =
      open(temporal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool escrito = EscribirTodo(fd, contenido) && fsync(fd) == 0;
  if (close(fd) != 0 || !escrito || std::rename(temporal.c_str(), ruta.c_str()) != 0) {
    unlink(temporal.c_str());
    return false;
  }
  SincronizarCarpeta(Carpeta(ruta));
  return true;
}

bool CarpetaEscribible(const std::string& carpeta) {
  struct stat info {};
  return stat(carpeta.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
         access(carpeta.c_str(), W_OK | X_OK) == 0;
}

std::string CarpetaConfiguracionUsuario() {
  // Relative values are to be ignored, as the XDG base directory rules say.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/')
    return std::string(xdg) + "/tobolino/";
  if (const char* home = std::getenv("HOME"); home && home[0] == '/')
    return std::string(home) + "/.config/tobolino/";
  return {};
}
