// remojo: where a soak may start part-way. Replays the level checker's scripts through the real
// frame loop, as tobolino-sim does, and lists the frame where she first stands on each screen
// and the frame where the door sequence starts; after the way to the boss, a pilot plays the
// fight on and the whole game is written as a script, with the frame where each coconut on its
// way hits him (random input from the frame before could pause the game or leave it first).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "actors/grumbolt.h"
#include "actors/heroe.h"
#include "app/guion.h"
#include "app/simulacion.h"
#include "catalogo/codigos.h"
#include "catalogo/destinos.h"
#include "engine/video.h"
#include "nivel/rejilla.h"
#include "nivel/telon.h"
#include "play/sesion.h"
#include "tools/remojo/piloto_jefe.h"

namespace fs = std::filesystem;

namespace {
constexpr int kFramesPelea = 15000;  // the pilot wins in a few thousand
constexpr int kMaxEspera = 300;      // frames she may stand before the pilot takes over

int Uso() {
  std::fputs(
      "usage: remojo --rutas DIR --out FILE [--game DIR]\n"
      "  Replays each DIR/nivelNN.guion (the level checker's scripts) and writes to FILE one line\n"
      "  per start a soak can take:\n"
      "    nivel L pantalla S frame F SCRIPT  she first stands on screen S of level L at frame F\n"
      "    puerta L frame F SCRIPT            the door sequence of level L starts at frame F\n"
      "    pelea K frame F SCRIPT             the boss fight's coconut K hits him at frame F\n"
      "  The fight is played on by a pilot after the way to the boss's screen and written as\n"
      "  FILE.pelea.guion.\n",
      stderr);
  return 2;
}

bool EnPartida(int fase) {
  return PantallaActual == kPantallaJuego && FaseCargada == fase && Heroe &&
         Heroe->Estado != HeroeMuriendo;
}

std::string Nombres(const std::vector<std::string>& teclas) {
  std::string t;
  for (const std::string& n : teclas) t += " " + n;
  return t;
}

// The script's lines that say what to hold, without its length and its screenshots.
std::string SinFinal(const std::string& texto) {
  std::istringstream lineas(texto);
  std::string salida;
  for (std::string l; std::getline(lineas, l);)
    if (l.rfind("frames", 0) != 0 && l.rfind("shot", 0) != 0) salida += l + "\n";
  return salida;
}

struct TRuta {
  int Fase = 0;
  std::string Ruta, Texto;
};

// The level's screens in the order she first reaches them, until she dies or the script ends.
// True when it leaves her alive on a boss's screen.
bool Recorrer(const TRuta& r, const TGuion& guion, const std::string& juego,
              std::ostream& inicios) {
  IniciarSimulacion(juego);
  if (guion.Fase) PedirFase(guion.Fase);
  int pantalla = 0;
  bool puerta = false;
  for (int frame = 1; frame <= guion.Frames && !Salir; ++frame) {
    AplicarEntrada(guion.Entrada(frame));
    FrameSimulado();
    if (PantallaActual == kPantallaJuego && FaseCargada == r.Fase && Heroe &&
        Heroe->Estado == HeroeMuriendo) {
      std::fprintf(stderr, "remojo: %s: she dies at frame %d on screen %d\n", r.Ruta.c_str(), frame,
                   PantallaHeroina);
      FinalizarSimulacion();
      return false;
    }
    if (EnPartida(r.Fase) && PantallaHeroina > pantalla) {
      pantalla = PantallaHeroina;
      inicios << "nivel " << r.Fase << " pantalla " << pantalla << " frame " << frame << ' '
              << r.Ruta << '\n';
    }
    if (EnPartida(r.Fase) && Heroe->Estado == HeroeEnPuerta && !puerta) {
      puerta = true;
      inicios << "puerta " << r.Fase << " frame " << frame << ' ' << r.Ruta << '\n';
    }
  }
  const bool jefe = JefeActual() && EnPartida(r.Fase) && PantallaHeroina == NumPantallas;
  FinalizarSimulacion();
  return jefe;
}

// The way to the boss, `espera` frames standing still, then the pilot until he falls. True when
// she wins: the whole game is then written to `rutaPelea` and the frames of the hits to
// `inicios`.
bool Pelear(const TRuta& r, const TGuion& guion, const std::string& juego, int espera,
            std::ostream& inicios, const std::string& rutaPelea) {
  IniciarSimulacion(juego);
  if (guion.Fase) PedirFase(guion.Fase);
  int frame = 1;
  for (; frame <= guion.Frames + espera && !Salir; ++frame) {
    AplicarEntrada(guion.Entrada(frame));
    FrameSimulado();
  }
  std::ostringstream pelea, momentos;
  pelea << "# The boss fight: " << r.Ruta << " to his screen, " << espera
        << " frames more standing, then a pilot until he falls.\n"
        << SinFinal(r.Texto);
  TGrumbolt* jefe = JefeActual();
  TPilotoJefe piloto;
  int golpes = 0, desde = frame, vida = jefe ? jefe->Vida : 0;
  std::vector<std::string> antes;
  bool viva = jefe != nullptr;
  const auto Cerrar = [&](int hasta) {
    if (!antes.empty() && hasta >= desde) pelea << desde << '-' << hasta << Nombres(antes) << '\n';
  };
  const int fin = frame + kFramesPelea;
  for (; viva && frame < fin && !(Cerrando && Destino == kDestinoFinal); ++frame) {
    const std::vector<std::string> teclas = piloto.Teclas(*jefe);
    if (teclas != antes) {
      Cerrar(frame - 1);
      antes = teclas;
      desde = frame;
    }
    TEntradaFrame entrada;
    entrada.Teclas = teclas;
    AplicarEntrada(entrada);
    FrameSimulado();
    viva = Heroe->Estado != HeroeMuriendo;
    if (jefe->Vida < vida)
      momentos << "pelea " << ++golpes << " frame " << frame << ' ' << rutaPelea << '\n';
    vida = jefe->Vida;
  }
  Cerrar(frame - 1);
  const bool ganada = viva && Cerrando && Destino == kDestinoFinal;
  FinalizarSimulacion();
  if (!ganada) return false;
  pelea << "frames " << frame + 50 << '\n';
  std::ofstream(rutaPelea) << pelea.str();
  inicios << momentos.str();
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  std::string rutas, salida, juego = CarpetaJuegoPruebas();
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "--rutas" || a == "--out" || a == "--game") && i + 1 < argc)
      (a == "--rutas" ? rutas : a == "--out" ? salida : juego) = argv[++i];
    else
      return Uso();
  }
  if (rutas.empty() || salida.empty()) return Uso();
  if (juego.back() != '/') juego += '/';

  std::vector<TRuta> lista;
  for (int f = 1; f <= kFaseJefe; ++f) {
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "nivel%02d.guion", f);
    const fs::path ruta = fs::path(rutas) / nombre;
    std::ifstream g(ruta);
    if (!g) continue;
    std::stringstream texto;
    texto << g.rdbuf();
    lista.push_back({f, fs::absolute(ruta).string(), texto.str()});
  }
  if (lista.empty()) {
    std::fprintf(stderr, "remojo: no nivelNN.guion in %s\n", rutas.c_str());
    return 1;
  }
  std::ostringstream inicios;
  const std::string rutaPelea = fs::absolute(salida).string() + ".pelea.guion";
  for (const TRuta& r : lista) {
    std::string error;
    const auto guion = LeerGuion(r.Texto, error);
    if (!guion) {
      std::fprintf(stderr, "remojo: %s: %s\n", r.Ruta.c_str(), error.c_str());
      continue;
    }
    if (!Recorrer(r, *guion, juego, inicios)) continue;
    // The pilot does not win every fight: the boss's choices depend on when it starts.
    bool ganada = false;
    for (int espera = 0; !ganada && espera <= kMaxEspera; espera += 10)
      ganada = Pelear(r, *guion, juego, espera, inicios, rutaPelea);
    if (!ganada) std::fprintf(stderr, "remojo: the pilot never wins the fight\n");
  }
  std::ofstream f(salida);
  if (!(f << inicios.str()).flush()) {
    std::fprintf(stderr, "remojo: cannot write %s\n", salida.c_str());
    return 1;
  }
  return 0;
}
