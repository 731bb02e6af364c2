// comprobador: proves with the game's own frame update that levels can be won, and writes each
// way it finds as a tobolino-sim script; replays such scripts through the real frame loop.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/guion.h"
#include "app/simulacion.h"
#include "catalogo/codigos.h"
#include "tools/comprobador/busqueda.h"
#include "tools/comprobador/foto.h"
#include "tools/comprobador/holgura.h"
#include "tools/comprobador/partida.h"
#include "tools/comprobador/reglas.h"

namespace {
// Bounds the levels accepted on the command line and looked up in the archive.
constexpr int kUltimaFaseJugable = 31;
// Added after the door frame for the script's last screenshot and its frame count.
constexpr int kFramesTrasPuerta = 60;  // the script goes on to show the door opening

struct TOpciones {
  std::string Juego = CarpetaJuegoPruebas();
  std::string Salida = ".";
  bool Enemigos = false;
  bool Ayudas = true;
  bool Capturas = false;
  bool Reproducir = false;
  bool Holgura = true;
  int HolguraMinima = 0;
  // hardware_concurrency may return 0, so at least one process is used.
  int Procesos = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::string> Argumentos;
};

// Returns 2 so a usage error differs from the 1 that failed levels give.
int Uso() {
  std::fputs(
      "usage: comprobador [--game DIR] [--out DIR] [--enemigos] [--sin-ayudas] [--capturas]\n"
      "                   [--holgura N | --sin-holgura] [-j N] [LEVEL...]\n"
      "       comprobador --reproducir [--game DIR] [--enemigos] [--sin-ayudas] SCRIPT...\n"
      "  Proves that each level (default: every level 1..31 in the game's data) can be won:\n"
      "  from her start, take the key and reach the door; in a boss level, reach the boss's\n"
      "  screen, where the fight begins. Each way found is written as a tobolino-sim script\n"
      "  DIR/nivelNN.guion and replayed to confirm it.\n"
      "  --enemigos   keep the enemies in (they are left out by default)\n"
      "  --sin-ayudas take the bubbles and hourglasses out of the levels\n"
      "  --capturas   the scripts also take screenshots at the start, the key and the door\n"
      "  --holgura N  each way is widened so that every press and release can move a few\n"
      "               frames either way; a level whose slack (up to 5 frames) is below N\n"
      "               fails, naming the narrowest press or release (default 0)\n"
      "  --sin-holgura  keep the way as found: no widening, no slack, no random replays\n"
      "  -j N         levels proved side by side in N processes (default: the cores)\n"
      "  --reproducir replay scripts (a folder: its *.guion) through the real frame loop;\n"
      "               each must start the door sequence or reach the boss\n",
      stderr);
  return 2;
}

double Segundos(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

// Level numbers whose list file the level archive holds.
std::vector<int> FasesDelJuego(const std::string& juego) {
  std::vector<int> fases;
  int error = 0;
  // The path is a plain concatenation, relying on main having ended Juego with '/'; an archive
  // that cannot be opened gives no levels.
  zip_t* zip = zip_open((juego + "dat/pantallas.dat").c_str(), ZIP_RDONLY, &error);
  if (!zip) return fases;
  for (int f = 1; f <= kUltimaFaseJugable; ++f)
    if (zip_name_locate(zip, ("f" + std::to_string(f) + ".fas").c_str(), 0) >= 0)
      fases.push_back(f);
  zip_close(zip);
  return fases;
}

std::string NombreGuion(int fase) {
  char n[32];
  // Zero-padded to two digits: level 7 gives nivel07.
  std::snprintf(n, sizeof n, "nivel%02d", fase);
  return n;
}

// frameLlave: the frame she takes the key, for its screenshot; 0 when not known yet.
std::string EscribirGuion(int fase, const std::vector<int>& espacio, int arranque,
                          const TPrueba& prueba, const TOpciones& o, int frameLlave) {
  std::ostringstream g;
  g << "# Level " << fase << ": a way to the door found by the checker ("
    << (o.Enemigos ? "with" : "without") << " enemies"
    << (o.Ayudas ? "" : ", bubbles and hourglasses taken out") << "),\n# " << prueba.Frames
    << " frames from her first move.\n";
  g << "fase " << fase << '\n';
  // Space presses made while reaching the level are replayed at the same frames.
  for (const int f : espacio) g << f << " space\n";
  // Her first move is the frame after arranque, and ranges are inclusive: with arranque 100, right
  // held 8 frames is written as 101-108 and the next range starts at 109.
  int frame = arranque + 1;
  for (std::size_t i = 0; i < prueba.Tramos.size();) {
    // Neighbouring pieces that hold the same inputs make one range.
    const unsigned accion = prueba.Tramos[i].Accion;
    int frames = 0;
    // Consecutive pieces with the same input merge, so right for 3 then right for 8 becomes one
    // 11-frame range.
    for (; i < prueba.Tramos.size() && prueba.Tramos[i].Accion == accion; ++i)
      frames += prueba.Tramos[i].Frames;
    // Idle stretches write nothing but still move the frame on.
    if (accion != kNada)
      g << frame << '-' << frame + frames - 1 << ' ' << NombresAccion(accion) << '\n';
    frame += frames;
  }
  // The last frame of the last hold, where the goal was reached; it equals arranque plus
  // prueba.Frames.
  const int puerta = frame - 1;
  if (o.Capturas) {
    g << "shot " << arranque + 1 << ' ' << NombreGuion(fase) << "_inicio.png\n";
    // A little before she takes it, while the key still shows.
    if (frameLlave)
      g << "shot " << std::max(frameLlave - 12, arranque + 1) << ' ' << NombreGuion(fase)
        << "_llave.png\n";
    g << "shot " << puerta << ' ' << NombreGuion(fase) << "_puerta.png\n";
    g << "shot " << puerta + kFramesTrasPuerta << ' ' << NombreGuion(fase) << "_abierta.png\n";
  }
  g << "frames " << puerta + kFramesTrasPuerta << '\n';
  return g.str();
}

// The scripts named, a folder standing for its *.guion in name order.
std::vector<std::string> Guiones(const std::vector<std::string>& argumentos) {
  namespace fs = std::filesystem;
  std::vector<std::string> guiones;
  for (const std::string& a : argumentos) {
    std::error_code ec;
    if (!fs::is_directory(a, ec)) {
      guiones.push_back(a);
      continue;
    }
    std::vector<std::string> dentro;
    for (const auto& e : fs::directory_iterator(a, ec)) {
      if (e.path().extension() == ".guion") dentro.push_back(e.path());
    }
    std::sort(dentro.begin(), dentro.end());
    guiones.insert(guiones.end(), dentro.begin(), dentro.end());
  }
  return guiones;
}

// Reads the whole file; false only when it cannot be opened.
bool LeerFichero(const std::string& ruta, std::string& texto) {
  std::ifstream f(ruta);
  if (!f) return false;
  std::stringstream s;
  s << f.rdbuf();
  texto = s.str();
  return true;
}

// Replays a script on a fresh game; prints what happened; true when the door sequence started.
bool ReproducirGuion(const TOpciones& o, const std::string& nombre, const std::string& texto,
                     int puertaEsperada, TRepeticion* repeticion = nullptr) {
  std::string error;
  const auto guion = LeerGuion(texto, error);
  if (!guion) {
    std::printf("%s: %s\n", nombre.c_str(), error.c_str());
    return false;
  }
  EmpezarPartida(o.Juego, o.Enemigos, o.Ayudas);
  const TRepeticion r = Reproducir(*guion);
  TerminarPartida();
  if (repeticion) *repeticion = r;
  // The door is checked before the boss, and a failure is reported as a death first, then an
  // arrival at another frame, then no arrival.
  if (r.FramePuerta && (puertaEsperada == 0 || r.FramePuerta == puertaEsperada)) {
    std::printf("%s: the key at frame %d, the door sequence starts at frame %d\n", nombre.c_str(),
                r.FrameLlave, r.FramePuerta);
    return true;
  }
  if (r.FrameJefe && (puertaEsperada == 0 || r.FrameJefe == puertaEsperada)) {
    std::printf("%s: on the boss's screen at frame %d\n", nombre.c_str(), r.FrameJefe);
    return true;
  }
  if (r.FrameMuerte)
    std::printf("%s: she dies at frame %d\n", nombre.c_str(), r.FrameMuerte);
  else if (r.FramePuerta || r.FrameJefe)
    std::printf("%s: the %s at frame %d, not %d as the search found\n", nombre.c_str(),
                r.FramePuerta ? "door" : "boss's screen",
                r.FramePuerta ? r.FramePuerta : r.FrameJefe, puertaEsperada);
  else
    std::printf("%s: the door sequence never starts\n", nombre.c_str());
  return false;
}

// After a death she starts again on a marker of the screen where she died, with the enemies back
// at their places: from every marker of every screen but the first there must be a way on to the
// next screen (or the door), holding the key when it lay on an earlier screen. The boss's screen
// is the fight's, not the checker's.
bool ProbarReinicios(const TOpciones& o, int fase) {
  const auto inicio = std::chrono::steady_clock::now();
  EmpezarPartida(o.Juego, o.Enemigos, o.Ayudas);
  std::vector<int> espacio;
  // When the level never becomes playable, bien is false and every marker is skipped.
  bool bien = LlegarAlNivel(fase, espacio) >= 0;
  const int pantallaLlave = PantallaDe(3), pantallaPuerta = PantallaDe(8);
  const int pantallaJefe = PantallaDe(kObjetoGrumbolt);
  int probadas = 0;
  for (const TMarcaInicio& m : MarcasDeInicio()) {
    // Screen 1 and the screens from the boss's on are skipped.
    if (!bien || m.Pantalla == 1 || (pantallaJefe && m.Pantalla >= pantallaJefe)) continue;
    // She is given the key on reappearing when it lay on an earlier screen.
    const bool llave = pantallaLlave < m.Pantalla;
    TOpcionesBusqueda ob;
    ob.Enemigos = o.Enemigos;
    // On the last screen (no boss, and at or past both the door's and the key's screens) the goal
    // is the door itself; otherwise it is the second column of the next screen, so a marker on
    // screen 2 aims at level x 1320.
    const bool ultima =
        !pantallaJefe && m.Pantalla >= pantallaPuerta && m.Pantalla >= pantallaLlave;
    ob.XMeta = ultima ? -1 : m.Pantalla * 640 + 40;
    TPrueba p;
    // When she cannot reappear, p stays unfound with an empty Motivo, which prints as never able
    // to move.
    if (Reaparecer(m.Pantalla, m.Fila, llave) >= 0) p = BuscarPrueba(ob);
    ++probadas;
    if (!p.Hallada) {
      std::printf("level %d: after a death on screen %d she starts at column %d row %d and %s\n",
                  fase, m.Pantalla, m.Columna, m.Fila,
                  p.Motivo.empty() ? "never can move" : ("finds no way on: " + p.Motivo).c_str());
      bien = false;
    }
  }
  TerminarPartida();
  if (bien)
    std::printf(
        "level %d: from each of the %d start markers after screen 1 she can go on (%.1f s)\n", fase,
        probadas, Segundos(inicio));
  return bien;
}

std::string RutaGuion(const TOpciones& o, int fase) {
  return o.Salida + "/" + NombreGuion(fase) + ".guion";
}

bool Probar(const TOpciones& o, int fase) {
  const auto inicio = std::chrono::steady_clock::now();
  // A level that fails leaves no script behind from an earlier run.
  std::error_code ec;
  // Removed first so that a level that fails leaves no script from an earlier run.
  std::filesystem::remove(RutaGuion(o, fase), ec);
  EmpezarPartida(o.Juego, o.Enemigos, o.Ayudas);
  std::vector<int> espacio;
  const int arranque = LlegarAlNivel(fase, espacio);
  if (arranque < 0) {
    TerminarPartida();
    std::printf("level %d: it never becomes playable\n", fase);
    return false;
  }
  // A boss level is won by the fight: the proof ends as she reaches his screen.
  const int pantallaJefe = PantallaDe(kObjetoGrumbolt);
  // Faults are collected now but only printed after the search, and they fail the level at the end
  // without stopping the proof.
  const std::vector<std::string> faltas = pantallaJefe ? FaltasDelJefe() : FaltasDelNivel();
  const TResumenNivel resumen = ResumirNivel();
  TOpcionesBusqueda ob;
  ob.Enemigos = o.Enemigos;
  if (pantallaJefe) ob.XMeta = MetaDelJefe();
  // The start is photographed before the search, which leaves the game in whatever state it
  // simulated last; MedirHolgura needs the start back.
  TCapasBase base;
  base.Tomar();
  TFoto primera;
  primera.Tomar(base);
  TPrueba prueba = BuscarPrueba(ob);
  THolgura holgura;
  if (prueba.Hallada && o.Holgura) {
    primera.Poner(base);
    TOpcionesHolgura oh;
    oh.XMeta = ob.XMeta;
    holgura = MedirHolgura(prueba.Tramos, oh);
    // The widened way replaces the found one only when MedirHolgura returned pieces.
    if (!holgura.Tramos.empty()) {
      prueba.Tramos = holgura.Tramos;
      prueba.Frames = holgura.Frames;
    }
  }
  TerminarPartida();
  for (const std::string& f : faltas) std::printf("level %d: %s\n", fase, f.c_str());
  if (!prueba.Hallada) {
    std::printf(
        "level %d: not proved: %s; furthest: screen %d column %d, %s (%ld states, %ld frames "
        "simulated, %.1f s)\n",
        fase, prueba.Motivo.c_str(), prueba.XMaxima / 640 + 1, prueba.XMaxima % 640 / 40 + 1,
        prueba.LlaveTomada ? "with the key" : "without the key", prueba.Estados,
        prueba.FramesSimulados, Segundos(inicio));
    return false;
  }
  const std::string ruta = RutaGuion(o, fase);
  std::printf(
      "level %d: %d screens, %d strawberries; proved in %d frames (%.1f s of play)%s; %ld states, "
      "%ld frames simulated, %.1f s; script %s\n",
      fase, resumen.Pantallas, resumen.Fresas, prueba.Frames, prueba.Frames / 50.0,
      pantallaJefe ? " to the boss's screen" : "", prueba.Estados, prueba.FramesSimulados,
      Segundos(inicio), ruta.c_str());
  bool holguraBien = true;
  if (o.Holgura) {
    char estrecho[300] = "";
    // The narrowest press or release is described only when one was found and the slack is below 5
    // frames.
    if (holgura.FrameEstrecho >= 0 && holgura.Holgura < 5) {
      char fallo[100];
      const THolgura& h = holgura;
      if (h.FrameFallo >= 0)
        std::snprintf(fallo, sizeof fallo, "she dies at frame %d (screen %d, column %d)",
                      arranque + 1 + h.FrameFallo, h.XFallo / 640 + 1, h.XFallo % 640 / 40 + 1);
      else
        std::snprintf(fallo, sizeof fallo, "she never arrives (last at screen %d, column %d)",
                      h.XFallo / 640 + 1, h.XFallo % 640 / 40 + 1);
      std::snprintf(estrecho, sizeof estrecho,
                    "; narrowest: the %s of %s at frame %d (screen %d, column %d), %d earlier "
                    "and %d later; a frame more and %s",
                    h.Pulsacion ? "press" : "release", h.TeclaEstrecha.c_str(),
                    arranque + 1 + h.FrameEstrecho, h.XEstrecho / 640 + 1,
                    h.XEstrecho % 640 / 40 + 1, h.Antes, h.Despues, fallo);
    }
    std::printf(
        "level %d: slack %d frames%s; %d of 20 replays with every input moved up to 2 "
        "frames win (%ld frames simulated)\n",
        fase, holgura.Holgura, estrecho, holgura.GanadasAzar, holgura.FramesSimulados);
    if (holgura.Holgura < o.HolguraMinima) {
      holguraBien = false;
      std::printf("level %d: slack below %d frames\n", fase, o.HolguraMinima);
    }
  }
  TRepeticion r;
  // Replayed first without the key frame to learn it, then written again with it for the key
  // screenshot; the expected door frame is the script's own last hold frame.
  const bool repetida = ReproducirGuion(o, "level " + std::to_string(fase) + " replayed",
                                        EscribirGuion(fase, espacio, arranque, prueba, o, 0),
                                        arranque + prueba.Frames, &r);
  // The script is written even when the replay or the slack fails, so it can be inspected.
  std::ofstream salida(ruta);
  if (!(salida << EscribirGuion(fase, espacio, arranque, prueba, o, r.FrameLlave)).flush()) {
    std::printf("level %d: cannot write %s\n", fase, ruta.c_str());
    return false;
  }
  // The restart check runs even when the replay failed, so all its reports are printed.
  const bool reinicios = ProbarReinicios(o, fase);
  return repetida && reinicios && holguraBien && faltas.empty();
}
// Set only by the signal handler and polled by the process loop and main.
volatile sig_atomic_t senal = 0;
void AlRecibirSenal(int s) {
  senal = s;
}

// Lectura is -1 once the pipe is closed, Hecho is set after the child is reaped, and Bien only for
// a normal exit with status 0.
struct THijo {
  pid_t Pid = -1;
  int Lectura = -1;
  std::string Salida;
  bool Hecho = false, Bien = false;
};

// Each level in a process of its own (the game's state is one per process), up to o.Procesos at a
// time; their reports are printed in level order, as one process would print them.
bool ProbarEnProcesos(const TOpciones& o, const std::vector<int>& fases) {
  // hijos is indexed like fases, so reports can be printed in level order.
  std::vector<THijo> hijos(fases.size());
  std::size_t siguiente = 0, impresos = 0;
  int vivos = 0;
  while (impresos < fases.size() && !senal) {
    while (vivos < o.Procesos && siguiente < fases.size()) {
      int tubo[2];
      if (pipe(tubo) != 0) return false;
      // Flushed before fork so buffered parent output is not written a second time by the child.
      std::fflush(stdout);
      const pid_t pid = fork();
      if (pid == 0) {
        // The child restores default handling so the parent's SIGTERM ends it.
        signal(SIGTERM, SIG_DFL);
        signal(SIGINT, SIG_DFL);
        close(tubo[0]);
        // The child's stdout goes into the pipe; _exit after an explicit flush skips the atexit
        // handlers inherited from the parent.
        dup2(tubo[1], STDOUT_FILENO);
        close(tubo[1]);
        const bool bien = Probar(o, fases[siguiente]);
        std::fflush(stdout);
        _exit(bien ? 0 : 1);
      }
      // The parent closes the write end, or its reads would never see end of file.
      close(tubo[1]);
      if (pid < 0) {
        close(tubo[0]);
        return false;
      }
      hijos[siguiente].Pid = pid;
      hijos[siguiente].Lectura = tubo[0];
      ++siguiente;
      ++vivos;
    }
    std::vector<pollfd> esperas;
    for (const THijo& h : hijos)
      if (h.Lectura >= 0) esperas.push_back({h.Lectura, POLLIN, 0});
    // Waits at most 200 ms, so a signal or a stalled child cannot hold the loop; an interrupted
    // poll goes on to the senal check.
    if (poll(esperas.data(), esperas.size(), 200) < 0 && errno != EINTR) return false;
    for (THijo& h : hijos) {
      if (h.Lectura < 0) continue;
      pollfd p{h.Lectura, POLLIN, 0};
      // Each pipe is polled again with no wait, and only a ready one is read.
      if (poll(&p, 1, 0) <= 0) continue;
      char bloque[4096];
      // A read of 0 is end of file, and any error other than EINTR is treated the same: the pipe
      // is closed and the child reaped.
      const ssize_t n = read(h.Lectura, bloque, sizeof bloque);
      if (n > 0) {
        h.Salida.append(bloque, static_cast<std::size_t>(n));
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      close(h.Lectura);
      h.Lectura = -1;
      int estado = 0;
      waitpid(h.Pid, &estado, 0);
      h.Hecho = true;
      h.Bien = WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
      // A child ended by a signal gets a line saying its proof stopped.
      if (!WIFEXITED(estado))
        h.Salida += "level " + std::to_string(fases[&h - hijos.data()]) + ": the proof stopped\n";
      --vivos;
    }
    // Reports print only once every earlier level is done, so a fast later level waits.
    for (; impresos < fases.size() && hijos[impresos].Hecho; ++impresos) {
      std::fputs(hijos[impresos].Salida.c_str(), stdout);
      std::fflush(stdout);
    }
  }
  // Children still running when a signal arrives are killed and reaped; a level never started
  // keeps Bien false, so the result fails.
  bool bien = !senal;
  for (THijo& h : hijos) {
    if (h.Lectura >= 0) {
      kill(h.Pid, SIGTERM);
      waitpid(h.Pid, nullptr, 0);
      close(h.Lectura);
    }
    bien = bien && h.Bien;
  }
  return bien;
}
}  // namespace

int main(int argc, char** argv) {
  // SDL would turn these into quit events nobody reads here.
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
  TOpciones o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // A value flag given last has no value, so it falls through to Uso.
    if ((a == "--game" || a == "--out") && i + 1 < argc)
      (a == "--game" ? o.Juego : o.Salida) = argv[++i];
    else if (a == "--enemigos")
      o.Enemigos = true;
    else if (a == "--sin-ayudas")
      o.Ayudas = false;
    else if (a == "--capturas")
      o.Capturas = true;
    else if (a == "--reproducir")
      o.Reproducir = true;
    else if (a == "--sin-holgura")
      o.Holgura = false;
    else if ((a == "--holgura" || a == "-j") && i + 1 < argc) {
      // atoi gives 0 for text that is not a number, which -j rejects and --holgura takes as no
      // minimum.
      const int n = std::atoi(argv[++i]);
      if (n < 0 || (a == "-j" && n < 1)) return Uso();
      (a == "-j" ? o.Procesos : o.HolguraMinima) = n;
    } else if (!a.empty() && a[0] != '-')
      o.Argumentos.push_back(a);
    else
      return Uso();
  }
  // The game folder is used by concatenation, so it must end in '/'.
  if (!o.Juego.empty() && o.Juego.back() != '/') o.Juego += '/';

  bool bien = true;
  if (o.Reproducir) {
    const std::vector<std::string> guiones = Guiones(o.Argumentos);
    if (guiones.empty()) {
      std::printf("no scripts to replay\n");
      return 1;
    }
    for (const std::string& ruta : guiones) {
      std::string texto;
      if (!LeerFichero(ruta, texto)) {
        std::printf("%s: cannot be read\n", ruta.c_str());
        bien = false;
        continue;
      }
      // Every script is replayed even after one fails.
      bien = ReproducirGuion(o, ruta, texto, 0) && bien;
    }
    return bien ? 0 : 1;
  }

  std::vector<int> fases;
  for (const std::string& a : o.Argumentos) {
    const int f = std::atoi(a.c_str());
    // Any number outside 1..31, including text that reads as 0, is a usage error.
    if (f < 1 || f > kUltimaFaseJugable) return Uso();
    fases.push_back(f);
  }
  if (fases.empty()) fases = FasesDelJuego(o.Juego);
  std::error_code ec;
  // Errors are ignored here; a folder that cannot be made shows up as a script that cannot be
  // written.
  std::filesystem::create_directories(o.Salida, ec);
  if (fases.empty()) {
    std::printf("no levels in %sdat/pantallas.dat\n", o.Juego.c_str());
    return 1;
  }
  const auto inicio = std::chrono::steady_clock::now();
  // The handlers are installed only for proving, since replay mode has already returned.
  struct sigaction accion {};
  accion.sa_handler = AlRecibirSenal;
  sigaction(SIGTERM, &accion, nullptr);
  sigaction(SIGINT, &accion, nullptr);
  bien = ProbarEnProcesos(o, fases);
  if (senal) {
    std::printf("stopped by signal %d\n", static_cast<int>(senal));
    // The exit status is 128 plus the signal number.
    return 128 + senal;
  }
  std::printf("%zu levels, %.1f s: %s\n", fases.size(), Segundos(inicio),
              bien ? "all proved" : "SOME FAILED");
  return bien ? 0 : 1;
}
