/*
 * Keeps the per-level records and the whole-game record, times the current visit, and converts the
 * records to and from a checksummed text file. A visit runs from EmpezarVisitaCronometrada through
 * ContarFrameVisita and ContarMuerteVisita to GanarVisita. GanarVisita merges the visit with
 * MejorarPlusmarca, updates the whole-game run and saves. The file is a header line, one "fase"
 * line per won level, a "juego" line, then a "suma" line holding a checksum of everything before
 * it. Reading rejects the whole file on any bad line, so records are either fully loaded or empty.
 */
#include "nivel/plusmarcas.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <vector>

#include "engine/ficheros.h"
#include "nivel/configuracion.h"

TPlusmarcas Plusmarcas;
TVisitaCronometrada VisitaCronometrada;

namespace {
constexpr const char* kCabecera = "plusmarcas 1";
// Bits 0..29 set, one for each level, so 0x3FFFFFFF means every level was won in the current run.
constexpr std::uint32_t kTodasLasFases = (1u << kFasesPlusmarcas) - 1;
constexpr int kMaxFresas = 100000;

std::string RutaFichero() {
  return CarpetaAjustes() + kFicheroPlusmarcas;
}

std::vector<std::string> Lineas(const std::string& texto) {
  std::vector<std::string> lineas;
  std::istringstream flujo(texto);
  for (std::string linea; std::getline(flujo, linea);) lineas.push_back(linea);
  return lineas;
}

// Exactly `n` unsigned decimal numbers after `palabra`, and nothing else.
bool Numeros(const std::string& linea, const std::string& palabra, int n, std::uint64_t* valores) {
  std::istringstream flujo(linea);
  std::string p;
  if (!(flujo >> p) || p != palabra) return false;
  for (int i = 0; i < n; ++i) {
    std::string v;
    // At most ten digits, so the value always fits in 64 bits and stoull cannot throw; leading
    // zeros are accepted.
    if (!(flujo >> v) || v.size() > 10 || v.find_first_not_of("0123456789") != std::string::npos)
      return false;
    valores[i] = std::stoull(v);
  }
  std::string resto;
  // Any extra token makes the line invalid.
  return !(flujo >> resto);
}

bool LeerFase(const std::string& linea, TPlusmarcas& p) {
  std::uint64_t v[5];
  if (!Numeros(linea, "fase", 5, v)) return false;
  const std::uint64_t fase = v[0], tiempo = v[1], fresas = v[2], total = v[3], limpia = v[4];
  // A second line for the same level is rejected, as is a level outside 1..30.
  if (fase < 1 || fase > kFasesPlusmarcas || p.Fases[fase].Ganada()) return false;
  // A time of 0 would read as never won, so a stored line must carry a positive time; strawberries
  // taken may not exceed the total.
  if (tiempo == 0 || tiempo > UINT32_MAX || total > kMaxFresas || fresas > total || limpia > 1)
    return false;
  p.Fases[fase] = {static_cast<std::uint32_t>(tiempo), static_cast<int>(fresas),
                   static_cast<int>(total), limpia == 1};
  return true;
}

bool LeerJuego(const std::string& linea, TPlusmarcas& p) {
  std::uint64_t v[3];
  if (!Numeros(linea, "juego", 3, v)) return false;
  // A run mask with bits beyond level 30 is rejected.
  if (v[0] > UINT32_MAX || v[1] > UINT32_MAX || v[2] > kTodasLasFases) return false;
  p.TiempoJuego = static_cast<std::uint32_t>(v[0]);
  p.TiempoEnCurso = static_cast<std::uint32_t>(v[1]);
  p.FasesEnCurso = static_cast<std::uint32_t>(v[2]);
  return true;
}

std::string Suma(const std::string& cuerpo) {
  char suma[16];
  std::snprintf(suma, sizeof suma, "%08x", Fnv1a(cuerpo));
  return suma;
}

void SumarTiempo(std::uint32_t& total, std::uint32_t ms) {
  // Saturates instead of wrapping: a total of UINT32_MAX - 10 plus 20 ms stays at UINT32_MAX.
  total = ms > UINT32_MAX - total ? UINT32_MAX : total + ms;
}
}  // namespace

void EmpezarVisitaCronometrada(int fase) {
  VisitaCronometrada = {};
  VisitaCronometrada.Fase = fase;
  // Every attempt at the whole game begins at the first level.
  if (fase == 1) {
    Plusmarcas.TiempoEnCurso = 0;
    Plusmarcas.FasesEnCurso = 0;
  }
}

void ContarFrameVisita(int fresasNuevas) {
  // Frames after the door or the boss's fall are not counted.
  if (VisitaCronometrada.Terminada) return;
  VisitaCronometrada.Frames += 1;
  VisitaCronometrada.Fresas += fresasNuevas;
  // Each counted frame also adds 20 ms to the run under way, so the whole-game time counts only
  // play frames.
  SumarTiempo(Plusmarcas.TiempoEnCurso, kMsPorFrame);
}

void ContarMuerteVisita() {
  VisitaCronometrada.Muertes += 1;
}

std::uint32_t TiempoVisita() {
  // Computed in 64 bits and capped; 3000 frames give 60000 ms.
  const std::uint64_t ms = std::uint64_t{VisitaCronometrada.Frames} * kMsPorFrame;
  return ms > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(ms);
}

bool MejorarPlusmarca(TPlusmarcaFase& marca, std::uint32_t tiempo, int fresas, int total,
                      bool sinMuertes) {
  if (tiempo == 0) tiempo = 1;  // 0 means never won
  bool mejor = false;
  if (!marca.Ganada() || tiempo < marca.Tiempo) {
    marca.Tiempo = tiempo;
    mejor = true;
  }
  // A level whose strawberry count changed since the record keeps the new total.
  if (total != marca.TotalFresas || fresas > marca.Fresas) {
    mejor = mejor || fresas > marca.Fresas;
    marca.Fresas = total != marca.TotalFresas ? fresas : std::max(fresas, marca.Fresas);
    marca.TotalFresas = total;
  }
  if (sinMuertes && !marca.SinMuertes) {
    marca.SinMuertes = true;
    mejor = true;
  }
  return mejor;
}

bool GanarVisita(int fresasRestantes) {
  TVisitaCronometrada& v = VisitaCronometrada;
  if (v.Terminada || v.Fase < 1 || v.Fase > kFasesPlusmarcas) return false;
  v.Terminada = true;
  // Total is strawberries taken plus those left, capped at 100000, and the count taken is capped
  // at that total, so a record never shows more taken than exist.
  const int total = std::min(v.Fresas + std::max(fresasRestantes, 0), kMaxFresas);
  bool mejor = MejorarPlusmarca(Plusmarcas.Fases[v.Fase], TiempoVisita(), std::min(v.Fresas, total),
                                total, v.Muertes == 0);
  Plusmarcas.FasesEnCurso |= 1u << (v.Fase - 1);
  // The whole-game time is only compared when level 30 is won with all 30 bits set; the run then
  // starts over either way.
  if (v.Fase == kFasesPlusmarcas && Plusmarcas.FasesEnCurso == kTodasLasFases) {
    const std::uint32_t juego = std::max<std::uint32_t>(Plusmarcas.TiempoEnCurso, 1);
    if (Plusmarcas.TiempoJuego == 0 || juego < Plusmarcas.TiempoJuego) {
      Plusmarcas.TiempoJuego = juego;
      mejor = true;
    }
    Plusmarcas.TiempoEnCurso = 0;
    Plusmarcas.FasesEnCurso = 0;
  }
  // The file is written after every win, improved or not.
  GuardarPlusmarcas();
  return mejor;
}

std::string TextoPlusmarcas(const TPlusmarcas& p) {
  std::string cuerpo = std::string(kCabecera) + "\n";
  for (int f = 1; f <= kFasesPlusmarcas; ++f) {
    const TPlusmarcaFase& m = p.Fases[f];
    // Levels never won get no line.
    if (!m.Ganada()) continue;
    cuerpo += "fase " + std::to_string(f) + ' ' + std::to_string(m.Tiempo) + ' ' +
              std::to_string(m.Fresas) + ' ' + std::to_string(m.TotalFresas) + ' ' +
              (m.SinMuertes ? "1" : "0") + "\n";
  }
  cuerpo += "juego " + std::to_string(p.TiempoJuego) + ' ' + std::to_string(p.TiempoEnCurso) + ' ' +
            std::to_string(p.FasesEnCurso) + "\n";
  // The checksum covers the header and every line before "suma".
  return cuerpo + "suma " + Suma(cuerpo) + "\n";
}

std::optional<TPlusmarcas> LeerTextoPlusmarcas(const std::string& texto) {
  const std::size_t fin = texto.rfind("suma ");
  // "suma " must start a line; the last occurrence is used, so anything earlier is part of the
  // checked body.
  if (fin == std::string::npos || (fin > 0 && texto[fin - 1] != '\n')) return std::nullopt;
  const std::string cuerpo = texto.substr(0, fin);
  std::string suma = texto.substr(fin + 5);
  while (!suma.empty() && (suma.back() == '\n' || suma.back() == '\r')) suma.pop_back();
  if (suma != Suma(cuerpo)) return std::nullopt;

  const std::vector<std::string> lineas = Lineas(cuerpo);
  // The body needs at least the header and the "juego" line; lines in between must all be "fase"
  // lines.
  if (lineas.size() < 2 || lineas.front() != kCabecera) return std::nullopt;
  TPlusmarcas p;
  for (std::size_t i = 1; i + 1 < lineas.size(); ++i)
    if (!LeerFase(lineas[i], p)) return std::nullopt;
  if (!LeerJuego(lineas.back(), p)) return std::nullopt;
  return p;
}

void LeerPlusmarcas() {
  Plusmarcas = {};
  // No settings folder (an installed game with no home): records live for this run only.
  if (CarpetaAjustes().empty()) return;
  BorrarTemporal(RutaFichero());
  const auto texto = LeerFicheroEntero(RutaFichero());
  // A missing file or one that fails any check gives empty records.
  Plusmarcas = texto ? LeerTextoPlusmarcas(*texto).value_or(TPlusmarcas{}) : TPlusmarcas{};
}

bool GuardarPlusmarcas() {
  if (CarpetaAjustes().empty()) return false;
  std::error_code ec;
  // An error creating the folder is ignored here; the write's result decides the return value.
  std::filesystem::create_directories(CarpetaAjustes(), ec);
  return EscribirFicheroAtomico(RutaFichero(), TextoPlusmarcas(Plusmarcas));
}

std::string TextoTiempo(std::uint32_t ms) {
  const std::uint32_t centesimas = ms / 10;
  char texto[32];
  // 65400 ms gives 6540 hundredths: 6540 / 6000 = 1 minute, 6540 / 100 % 60 = 5 seconds, 6540 %
  // 100 = 40, so "1:05.40". Leftover milliseconds are dropped.
  std::snprintf(texto, sizeof texto, "%u:%02u.%02u", centesimas / 6000, centesimas / 100 % 60,
                centesimas % 100);
  return texto;
}
