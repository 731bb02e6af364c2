/*
 * Builds the game's content and the shape report from the command line. main either runs
 * InformeFormas over the level sources or drives the Forjar* groups, which fill one TForja with
 * archive members, plain files and contact-sheet pictures held in three maps. Nothing reaches the
 * disk until Escribir packs each archive under ClaveArchivos and then writes the plain files, each
 * through a ".tmp" sibling renamed into place. ForjarCapturaJuego must follow a successful
 * Escribir, because the game it runs reads the data just written.
 */
#include "tools/forja/forja.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/plataforma.h"
#include "tools/forja/formas.h"
#include "tools/forja/fuente_niveles.h"

namespace fs = std::filesystem;

namespace {
// cairo's PNG stream callback: the closure is the destination vector, each chunk is appended, and
// success is always reported so encoding never stops early.
cairo_status_t EscribirEnVector(void* destino, const unsigned char* datos, unsigned int n) {
  auto* v = static_cast<std::vector<std::uint8_t>*>(destino);
  v->insert(v->end(), datos, datos + n);
  return CAIRO_STATUS_SUCCESS;
}

// Writes to ruta plus ".tmp" and renames that over ruta, so a write that fails partway leaves the
// file at ruta as it was.
bool EscribirBytes(const fs::path& ruta, const std::vector<std::uint8_t>& bytes,
                   std::string& error) {
  std::error_code ec;
  // The error code is only collected here; a folder that cannot be made shows up as the stream
  // failure below.
  fs::create_directories(ruta.parent_path(), ec);
  const fs::path temporal = ruta.string() + ".tmp";
  {
    // The stream lives in its own block so it is closed before the rename below moves the file.
    std::ofstream f(temporal, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    if (!f) {
      error = "cannot write " + ruta.string();
      return false;
    }
  }
  fs::rename(temporal, ruta, ec);
  if (ec) error = "cannot write " + ruta.string();
  return !ec;
}
}  // namespace

std::vector<std::uint8_t> CodificarPNG(cairo_surface_t* superficie) {
  std::vector<std::uint8_t> png;
  // Flushing first makes pending drawing reach the surface's pixels before they are encoded.
  cairo_surface_flush(superficie);
  cairo_surface_write_to_png_stream(superficie, EscribirEnVector, &png);
  return png;
}

std::string CarpetaFuentes() {
  return TOBOLINO_DIR_FUENTES;
}

TForja::TForja(std::string carpetaJuego) : carpeta_(std::move(carpetaJuego)) {}

void TForja::Imagen(const std::vector<std::string>& archivos, const std::string& nombre,
                    cairo_surface_t* superficie) {
  const std::vector<std::uint8_t> png = CodificarPNG(superficie);
  for (const std::string& a : archivos) Miembro(a, nombre, png);
  // Contact-sheet key: the first archive, a slash and the name, e.g. "gfcs\\mapa.gfcs/x.png"; with
  // no archives only the name, and the picture is then kept for the sheet alone.
  imagenes_[(archivos.empty() ? std::string() : archivos.front() + "/") + nombre] = png;
}

void TForja::Miembro(const std::string& archivo, const std::string& nombre,
                     std::vector<std::uint8_t> bytes) {
  // operator[] creates the archive on its first member; a repeated name replaces the earlier
  // bytes.
  archivos_[archivo][nombre] = std::move(bytes);
}

void TForja::Fichero(const std::string& ruta, std::vector<std::uint8_t> bytes) {
  // Paths ending in ".png" also go to the contact sheet; the copy must happen before the move on
  // the next line empties `bytes`.
  if (ruta.size() > 4 && ruta.substr(ruta.size() - 4) == ".png") imagenes_[ruta] = bytes;
  ficheros_[ruta] = std::move(bytes);
}

void TForja::Progreso(const std::string& texto) const {
  std::printf("forja: %s\n", texto.c_str());
  // Flushed so progress shows at once even when stdout is a pipe.
  std::fflush(stdout);
}

bool TForja::Escribir(std::string& error) const {
  // Archives are written first, in the map's sorted path order; the first failure returns, and
  // files already written stay.
  for (const auto& [ruta, miembros] : archivos_) {
    const fs::path destino = fs::path(carpeta_) / RutaSistema(ruta);
    std::error_code ec;
    fs::create_directories(destino.parent_path(), ec);
    const std::string temporal = destino.string() + ".tmp";
    if (!EscribirArchivoZip(temporal, miembros, ClaveArchivos(), error)) return false;
    fs::rename(temporal, destino, ec);
    if (ec) {
      error = "cannot write " + destino.string();
      return false;
    }
    Progreso("packed " + RutaSistema(ruta) + " (" + std::to_string(miembros.size()) + " members)");
  }
  for (const auto& [ruta, bytes] : ficheros_)
    if (!EscribirFichero(ruta, error)) return false;
  return true;
}

bool TForja::EscribirFichero(const std::string& ruta, std::string& error) const {
  const auto f = ficheros_.find(ruta);
  if (f == ficheros_.end()) {
    error = "no file " + ruta;
    return false;
  }
  // Only paths registered through Fichero can be written; anything else fails with "no file".
  return EscribirBytes(fs::path(carpeta_) / RutaSistema(ruta), f->second, error);
}

namespace {
// The shape report of the level sources in `carpeta` (default: the game's); 1 when a source does
// not compile or a limit is broken.
int InformeFormas(std::string carpeta, const std::string& limites) {
  std::string nombre = carpeta;
  if (carpeta.empty()) {
    carpeta = (fs::path(CarpetaFuentes()) / "assets" / "niveles").string();
    // Messages name the default folder by this short label instead of its full path.
    nombre = "assets/niveles";
  }
  TLimitesFormas l;
  std::string error;
  std::vector<TNivelCompilado> niveles;
  // Short-circuit: a bad --limites fails before any source is compiled.
  if (!LeerLimites(limites, l, error) || !CompilarFuentes(carpeta, nombre, niveles, error)) {
    std::fprintf(stderr, "forja: %s\n", error.c_str());
    return 1;
  }
  const TInformeFormas informe = MedirFormas(niveles);
  std::fputs(TextoInforme(informe).c_str(), stdout);
  const std::vector<std::string> fuera = FueraDeLimites(informe, l);
  for (const std::string& f : fuera) std::printf("OVER THE LIMIT: %s\n", f.c_str());
  // Exit 0 only when no limit is broken; limits left at -1 are never checked.
  return fuera.empty() ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
  std::string carpeta, contactos, limites;
  bool formas = false, uso = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An option that needs a value but comes last falls through to the final branch and, starting
    // with '-', marks a usage error.
    if (a == "--contactos" && i + 1 < argc)
      contactos = argv[++i];
    else if (a == "--formas")
      formas = true;
    else if (a == "--limites" && i + 1 < argc)
      limites = argv[++i];
    else if (carpeta.empty() && !a.empty() && a[0] != '-')
      carpeta = a;
    else
      uso = true;
  }
  // --formas takes the optional folder as the source folder; combined with --contactos it falls to
  // the usage text below.
  if (formas && !uso && contactos.empty()) return InformeFormas(carpeta, limites);
  // A lone --limites, a second folder, an unknown option or no folder at all prints usage and
  // exits 2.
  if (uso || carpeta.empty() || formas || !limites.empty()) {
    std::fputs(
        "usage: forja GAME_FOLDER [--contactos SHEET.png]\n"
        "       forja --formas [SOURCE_FOLDER] [--limites NAME=N,...]\n"
        "  --formas   compiles the level sources (default: assets/niveles) and reports the\n"
        "             shapes of levels 1-30: surface rows, flat screens, near-copy screens\n"
        "  --limites  fails when a level breaks a limit: min-filas (surface rows), max-llanas\n"
        "             (flat screens), max-parecidos (near-copy pairs), max-identicos (identical\n"
        "             pairs over the game)\n",
        stderr);
    return 2;
  }
  TForja forja(carpeta);
  forja.Progreso("pictures");
  ForjarInterfaz(forja);
  ForjarPersonajes(forja);
  forja.Progreso("sounds");
  ForjarSonidos(forja);
  forja.Progreso("music");
  ForjarMusica(forja);
  forja.Progreso("levels");
  ForjarNiveles(forja);
  std::string error;
  bool bien = forja.Escribir(error);
  if (bien) {
    // The game runs on the data just written.
    forja.Progreso("launcher picture");
    bien = ForjarCapturaJuego(forja, error);
  }
  // Short-circuit: the contact sheet is written only when everything before it succeeded.
  if (!bien || (!contactos.empty() && !forja.EscribirContactos(contactos, error))) {
    std::fprintf(stderr, "forja: %s\n", error.c_str());
    return 1;
  }
  forja.Progreso("done");
  return 0;
}
