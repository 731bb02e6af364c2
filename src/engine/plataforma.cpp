#include "engine/plataforma.h"

#include <SDL.h>
#include <unistd.h>

#include <csignal>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {
bool relojVirtual = false;
std::uint32_t ticksVirtuales = 0;
bool sinVentana = false;
std::vector<std::string> mensajes;
TMensajeRespaldo respaldo = nullptr;

volatile std::sig_atomic_t salidaPedida = 0;

extern "C" void AnotarSalida(int) {
  salidaPedida = 1;
}

using Reloj = std::chrono::steady_clock;
const Reloj::time_point origen = Reloj::now();

std::uint32_t TicksReales() {
  const auto pasado = std::chrono::duration_cast<std::chrono::milliseconds>(Reloj::now() - origen);
  return static_cast<std::uint32_t>(pasado.count());
}

// The game's clock runs at `ritmo` percent of the real one from the last change of pace on.
int ritmo = 100;
std::uint32_t baseReal = 0, baseJuego = 0;

std::uint32_t TicksJuego() {
  const std::uint32_t real = TicksReales() - baseReal;
  return baseJuego + static_cast<std::uint32_t>(std::uint64_t{real} * ritmo / 100);
}
}  // namespace

std::uint32_t Ticks() {
  return relojVirtual ? ticksVirtuales : TicksJuego();
}

void FijarRitmo(int porcentaje) {
  if (porcentaje < 10 || porcentaje > 100 || porcentaje == ritmo) return;
  baseJuego = TicksJuego();
  baseReal = TicksReales();
  ritmo = porcentaje;
}

int Ritmo() {
  return ritmo;
}

void Dormir(std::uint32_t ms) {
  if (relojVirtual) {
    ticksVirtuales += ms;
    return;
  }
  // Wake on the tick boundary rather than ms after an arbitrary point inside the current tick:
  // a plain delay lands a millisecond late every few frames and the game runs near 49 fps.
  const auto destino = origen + std::chrono::milliseconds(std::uint64_t{TicksReales()} +
                                                          std::uint64_t{ms} * 100 / ritmo);
  std::this_thread::sleep_until(destino);
}

void UsarRelojVirtual(std::uint32_t inicio) {
  relojVirtual = true;
  ticksVirtuales = inicio;
}

void AvanzarReloj(std::uint32_t ms) {
  ticksVirtuales += ms;
}

bool RelojVirtual() {
  return relojVirtual;
}

void MostrarMensaje(const std::string& texto) {
  mensajes.push_back(texto);
  std::fprintf(stderr, "Tobolino Adventures: %s\n", texto.c_str());
  std::fflush(stderr);
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const bool hayPantalla = (display && *display) || (wayland && *wayland);
  if (sinVentana || !hayPantalla) return;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tobolino Adventures", texto.c_str(),
                               nullptr) == 0)
    return;
  if (respaldo) respaldo(texto);
}

void UsarMensajeRespaldo(TMensajeRespaldo nuevo) {
  respaldo = nuevo;
}

const std::vector<std::string>& MensajesMostrados() {
  return mensajes;
}
void BorrarMensajesMostrados() {
  mensajes.clear();
}
void MensajesSinVentana(bool activo) {
  sinVentana = activo;
}

void TerminarConError(const std::string& texto) {
  SDL_Quit();  // the game's window first, so that no full-screen picture hides the message
  MostrarMensaje(texto);
  std::fflush(nullptr);
  std::_Exit(1);
}

void VigilarSenalesDeSalida() {
  struct sigaction accion {};
  accion.sa_handler = AnotarSalida;
  sigemptyset(&accion.sa_mask);
  accion.sa_flags = 0;  // no restart: a wait for window events returns at once
  // SDL then keeps its own handlers out, so this flag is the one place a signal shows. A signal
  // the program was started ignoring (a background job of a script) stays ignored, as SDL does.
  for (const int senal : {SIGINT, SIGTERM}) {
    struct sigaction antes {};
    if (sigaction(senal, nullptr, &antes) == 0 && antes.sa_handler == SIG_IGN) continue;
    sigaction(senal, &accion, nullptr);
  }
}

bool SalidaPedida() {
  return salidaPedida != 0;
}

std::string CarpetaEjecutable() {
  std::string ruta(4096, '\0');
  const ssize_t n = readlink("/proc/self/exe", ruta.data(), ruta.size() - 1);
  if (n <= 0) return "./";
  ruta.resize(static_cast<std::size_t>(n));
  return ruta.substr(0, ruta.rfind('/') + 1);
}

namespace {
constexpr const char* kDatosInstalados = "share/tobolino/";

bool TieneDatos(const std::string& carpeta) {
  std::error_code ec;
  return std::filesystem::is_directory(carpeta + "gfcs", ec);
}
}  // namespace

std::string CarpetaDatosDe(const std::string& carpetaEjecutable) {
  if (TieneDatos(carpetaEjecutable)) return carpetaEjecutable;
  // The kernel gives the executable's path with no links in it, so ".." can be folded by text.
  const std::string instalada =
      std::filesystem::path(carpetaEjecutable + "../" + kDatosInstalados).lexically_normal();
  return TieneDatos(instalada) ? instalada : carpetaEjecutable;
}

std::string CarpetaDatos() {
  return CarpetaDatosDe(CarpetaEjecutable());
}

bool CarpetaInstalada(const std::string& carpeta) {
  const std::string fin = std::string("/") + kDatosInstalados;
  return carpeta.size() >= fin.size() &&
         carpeta.compare(carpeta.size() - fin.size(), fin.size(), fin) == 0;
}

std::string RutaSistema(const std::string& ruta) {
  std::string r = ruta;
  const std::size_t barra = r.rfind('/');
  for (std::size_t i = barra == std::string::npos ? 0 : barra + 1; i < r.size(); ++i)
    if (r[i] == '\\') r[i] = '/';
  return r;
}
