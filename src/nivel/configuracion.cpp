/*
 * Chooses the folder for the settings and progress files, and reads and writes them. Reads go
 * through LeerAjuste, which tries the writing folder and then the game folder. Writes go through
 * EscribirAjuste, which creates the folder, replaces the file atomically and warns once on
 * failure. Every save first rereads the whole file and changes only its own keys, so sections
 * owned by other modules survive. Progress is stored as the completed-level count XORed with
 * NumeroEquipo.
 */
#include "nivel/configuracion.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/ficheros.h"
#include "engine/plataforma.h"
#include "engine/video.h"
#include "nivel/controles.h"
#include "nivel/nodosmapa.h"
#include "nivel/perfil.h"
#include "nivel/preferencias.h"

std::string Idioma = "I";
int Volumen = 5;
int FasesSuperadas = 0;
int FaseActual = 1;

namespace {
constexpr const char* kFicheroAjustes = "tobolino.ini";
constexpr const char* kFicheroProgreso = "config.dat";
constexpr const char* kSeccion = "OPCIONES";
constexpr int kFases = 30;
std::string carpetaDesviada;  // headless runs keep their files apart from the game folder
// The folder whose failed save the player was told about: once is enough, the game plays on.
std::optional<std::string> avisoSinGuardar;

std::string CarpetaJuego() {
  // With no executable path known, the data folder stands in as the game folder.
  return RutaEjecutable.empty() ? CarpetaDatos() : RutaEjecutable;
}

// Where the file is read: the writing folder, or beside the executable when the writing folder
// has no such file yet (settings shipped with a read-only install).
std::optional<std::string> LeerAjuste(const std::string& nombre) {
  const std::string carpeta = CarpetaAjustes();
  // An empty writing folder skips straight to the game folder.
  if (auto texto = carpeta.empty() ? std::nullopt : LeerFicheroEntero(carpeta + nombre))
    return texto;
  // Once the files are diverted, the game folder is never read, so a headless run sees only its
  // own folder.
  if (!carpetaDesviada.empty()) return std::nullopt;
  return LeerFicheroEntero(CarpetaJuego() + nombre);
}

void AvisarSinGuardar(const std::string& carpeta) {
  // A failed save in the same folder warns nothing more, while failing in another folder warns
  // again.
  if (avisoSinGuardar == carpeta) return;
  avisoSinGuardar = carpeta;
  const std::string donde =
      carpeta.empty() ? " (neither HOME nor XDG_CONFIG_HOME names a folder)" : " in " + carpeta;
  MostrarMensaje("Settings and progress cannot be saved" + donde +
                 ".\n\nContinuing without saving.");
}

bool EscribirAjuste(const std::string& nombre, const std::string& contenido) {
  const std::string carpeta = CarpetaAjustes();
  std::error_code ec;
  // A folder-creation error is ignored here, because the write that follows then fails and reports
  // it.
  if (!carpeta.empty()) std::filesystem::create_directories(carpeta, ec);
  if (!carpeta.empty() && EscribirFicheroAtomico(carpeta + nombre, contenido)) return true;
  AvisarSinGuardar(carpeta);
  return false;
}

// A save cut short leaves its temporary file; the next start clears it.
void QuitarTemporal(const std::string& nombre) {
  if (const std::string carpeta = CarpetaAjustes(); !carpeta.empty())
    BorrarTemporal(carpeta + nombre);
}

std::string Recortar(std::string_view s) {
  const auto blanco = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!s.empty() && blanco(s.front())) s.remove_prefix(1);
  while (!s.empty() && blanco(s.back())) s.remove_suffix(1);
  return std::string(s);
}

// A whole line that is a decimal 32-bit integer, and nothing else.
std::optional<std::int32_t> EnteroProgreso(const std::string& linea) {
  const std::string t = Recortar(linea);
  const std::size_t cifras = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
  // The check rejects an empty string, a sign alone ("+" has size 1 and cifras 1) and more than 10
  // digits. This keeps stoll from overflowing.
  if (t.size() == cifras || t.size() - cifras > 10) return std::nullopt;
  if (!std::all_of(t.begin() + static_cast<std::ptrdiff_t>(cifras), t.end(),
                   [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const long long v = std::stoll(t);
  // Ten digits can still fall outside 32 bits, for example 9999999999.
  if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(v);
}
}  // namespace

void DesviarAjustes(const std::string& carpeta) {
  carpetaDesviada = carpeta;
}

std::string CarpetaAjustes() {
  if (!carpetaDesviada.empty()) return carpetaDesviada;
  const std::string juego = CarpetaJuego();
  // An installed game's folder is the system's, even when this user may write to it.
  if (!CarpetaInstalada(juego) && CarpetaEscribible(juego)) return juego;
  const std::string usuario = CarpetaConfiguracionUsuario();
  if (!usuario.empty()) return usuario;
  // With no user folder, an installed game gets no folder and never saves. Any other game keeps
  // its own folder, and a failed write there warns the player.
  return CarpetaInstalada(juego) ? std::string() : juego;
}

void LeerConfiguracion() {
  // A temporary file left by an interrupted save is cleared before the file is read.
  QuitarTemporal(kFicheroAjustes);
  const std::string texto = LeerAjuste(kFicheroAjustes).value_or("");
  std::string idioma = LeerValorPerfil(texto, kSeccion, "IDIOMA").value_or("I");
  for (char& c : idioma) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // After uppercasing, "e" counts as Spanish; any other value falls back to "I".
  Idioma = idioma == "E" ? idioma : std::string(1, 'I');
  const auto completa = LeerValorPerfil(texto, kSeccion, "PANTALLA_COMPLETA");
  PantallaCompleta = EnteroPerfil(completa.value_or("")).value_or(0) != 0;
  const auto volumen = LeerValorPerfil(texto, kSeccion, "VOLUMEN");
  // The value is not range-checked here: whatever integer the file holds is kept.
  Volumen = EnteroPerfil(volumen.value_or("")).value_or(5);
  Preferencias = LeerPreferencias(texto, Volumen);
  Controles = LeerControles(texto);
}

void GuardarConfiguracion() {
  // The file is reread so that keys written by other modules are not lost.
  std::string texto = LeerAjuste(kFicheroAjustes).value_or("");
  texto = EscribirValorPerfil(texto, kSeccion, "IDIOMA", Idioma);
  texto = EscribirValorPerfil(texto, kSeccion, "PANTALLA_COMPLETA", PantallaCompleta ? "1" : "0");
  texto = EscribirValorPerfil(texto, kSeccion, "VOLUMEN", std::to_string(Volumen));
  EscribirAjuste(kFicheroAjustes, texto);
}

void GuardarPantallaCompleta() {
  const std::string texto = LeerAjuste(kFicheroAjustes).value_or("");
  EscribirAjuste(kFicheroAjustes, EscribirValorPerfil(texto, kSeccion, "PANTALLA_COMPLETA",
                                                      PantallaCompleta ? "1" : "0"));
}

std::string LeerTextoAjustes() {
  return LeerAjuste(kFicheroAjustes).value_or("");
}

bool EscribirTextoAjustes(const std::string& texto) {
  return EscribirAjuste(kFicheroAjustes, texto);
}

void LeerProgreso() {
  FasesSuperadas = 0;
  FaseActual = 1;
  QuitarTemporal(kFicheroProgreso);
  const auto texto = LeerAjuste(kFicheroProgreso);
  if (!texto || texto->empty()) return;
  // Only the first line is read. GuardarProgreso writes "\r\n", and Recortar strips the '\r'.
  const auto valor = EnteroProgreso(texto->substr(0, texto->find('\n')));
  if (valor) {
    // The stored number is decoded with the same XOR used to save it. A file from a machine with a
    // different NumeroEquipo decodes to another value, which is kept only when it falls within
    // 0..30; otherwise progress stays at 0.
    const auto fases =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(*valor) ^ NumeroEquipo());
    if (fases >= 0 && fases <= kFases) FasesSuperadas = fases;
  }
  // The current level is the next one, capped at the last: with all 30 completed, FaseActual is
  // 30.
  FaseActual = std::min(FasesSuperadas + 1, kFases);
  for (int fase = 1; fase <= FasesSuperadas; ++fase) MarcarSuperado(fase);
}

void GuardarProgreso() {
  // XOR is its own inverse, so LeerProgreso gets the count back on the same machine. When
  // NumeroEquipo is 0 the count is written as it is.
  const auto valor =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(FasesSuperadas) ^ NumeroEquipo());
  EscribirAjuste(kFicheroProgreso, std::to_string(valor) + "\r\n");
}

std::uint32_t Fnv1a(std::string_view texto) {
  // These are FNV-1a's 32-bit offset basis and prime. The XOR comes before the multiply, which is
  // the 1a variant.
  std::uint32_t h = 2166136261u;
  for (const char c : texto) {
    // Each byte is taken as unsigned, so bytes above 127 hash the same whether or not char is
    // signed.
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

std::uint32_t NumeroEquipoDe(const std::vector<std::string>& rutas) {
  for (const std::string& ruta : rutas) {
    const std::string id = Recortar(LeerFicheroEntero(ruta).value_or(""));
    // The first path that reads as non-empty after trimming wins; a missing file reads as empty.
    if (!id.empty()) return Fnv1a(id);
  }
  return 0;
}

std::uint32_t NumeroEquipo() {
  return NumeroEquipoDe({"/etc/machine-id", "/var/lib/dbus/machine-id"});
}
