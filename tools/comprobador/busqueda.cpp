/*
 * Finds a sequence of held inputs that takes the heroine from the loaded level's current state to
 * its goal, by a weighted best-first search that advances the game one frame at a time. TBusqueda
 * keeps one node per kept state: its parent, the input held to reach it, frames from the start,
 * and a snapshot (TFoto) of the game, consumed when the node is expanded. The open queue orders
 * nodes by frames spent plus Peso times Estimar's frames still to go. Expandir restores a node's
 * snapshot, holds each allowed input for up to kMaxDuracion frames, and adds a child at the listed
 * durations or on taking the key, unless Clave's hash of that state was seen before. Every step
 * reads and writes the shared game state, so a snapshot must be restored before each simulated
 * run; Ejecutar rebuilds the path by walking the parents back from the goal.
 */
#include "tools/comprobador/busqueda.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <queue>
#include <span>
#include <unordered_set>

#include "actors/enemigos.h"
#include "actors/heroe.h"
#include "actors/plataformas.h"
#include "catalogo/codigos.h"
#include "nivel/rejilla.h"
#include "play/sesion.h"
#include "tools/comprobador/foto.h"
#include "tools/comprobador/partida.h"

namespace {
// Expandir uses the first six of these, and the seventh (crouch) only when enemies take part.
constexpr unsigned kAccionesSuelo[] = {kDerecha,           kIzquierda,           kNada,   kSaltar,
                                       kSaltar | kDerecha, kSaltar | kIzquierda, kAgachar};
// In the air the jump and crouch keys do nothing until she lands.
constexpr unsigned kAccionesAire[] = {kDerecha, kIzquierda, kNada};
// Frames an action is held, shortest first.
constexpr int kDuraciones[] = {3, 8};
// Equals the last entry of kDuraciones, so the hold loop reaches every listed duration and no
// frame past it.
constexpr int kMaxDuracion = 8;
// The key pose lasts 1000 ms; a little more stops a pose that never ends.
constexpr int kMaxPose = 60;
// Turns a distance into frames in Estimar: 300 pixels to go estimate 100 frames.
constexpr double kPaso = 3.0;  // pixels a walking frame covers

// Padre is -1 for the root; Accion and Frames are the input and how long it was held to reach this
// state, which fits an unsigned char since no hold is longer than kMaxPose (60) frames.
struct TNodo {
  int Padre;
  unsigned char Accion, Frames;
  int G;  // frames from the start
};

struct TAbierto {
  double F;
  int G, Nodo;
  // std::priority_queue puts the largest element on top, so the reversed F test brings the lowest
  // F first; on equal F the node with more frames spent comes first.
  bool operator<(const TAbierto& o) const { return F != o.F ? F > o.F : G < o.G; }
};

struct TPunto {
  int X = -1, Y = -1;  // level point of a cell's centre; -1 when missing
};

// Scans screens, then columns 1..16, then rows 1..12, and returns the first match; cells are 40
// pixels and screens 640 wide, so screen 2, column 3, row 1 gives x 740, y 20.
TPunto BuscarObjeto(int codigo) {
  for (int s = 1; s <= NumPantallas; ++s)
    for (int c = 1; c <= 16; ++c)
      for (int r = 1; r <= 12; ++r)
        if (Rejilla[s].CapaObjetos[c][r] == codigo)
          return {(s - 1) * 640 + (c - 1) * 40 + 20, (r - 1) * 40 + 20};
  return {};
}

class THash {
 public:
  // Each value is mixed into the running state, so the same values in another order give another
  // hash.
  void operator()(std::int64_t v) {
    h_ ^= static_cast<std::uint64_t>(v) + 0x9e3779b97f4a7c15ull + (h_ << 6) + (h_ >> 2);
    h_ *= 0xbf58476d1ce4e5b9ull;
  }
  // Folds the high bits down into the low ones before the value is used.
  std::uint64_t Valor() const { return h_ ^ (h_ >> 31); }

 private:
  std::uint64_t h_ = 0x12345;
};

// floor rounds negative values down: -1 with a step of 4 gives -1, not 0.
std::int64_t Bajar(double v, double paso) {
  return static_cast<std::int64_t>(std::floor(v / paso));
}

// Platforms and enemies further away than this from her (level x, pixels) do not count in a
// state: she cannot meet them yet, and once near she can wait for their moment.
constexpr int kCerca = 320;

// What tells one state from another for the search.
std::uint64_t Clave(bool enemigos) {
  const THeroe& h = *Heroe;
  // Her centre in level x, used for the nearness test against platforms and enemies.
  const int x = static_cast<int>(h.X) + 32;
  THash k;
  // Position counts in 4-pixel buckets; vertical speed counts only in the air, doubled and rounded
  // so half-pixel steps differ.
  k(Bajar(h.X, 4));
  k(Bajar(h.Y, 4));
  const bool enAire = h.Estado == HeroeSubiendo || h.Estado == HeroeCayendo;
  k(enAire ? std::lround(h.VelocidadVertical * 2) : 0);
  k(h.Estado);
  k(h.TieneLlave);
  k(h.Plataforma);
  k(h.MuellePulsado && h.ContadorMuelle < 10);
  for (int i = 1; i <= NumPlataformas; ++i) {
    const TPlataforma& p = *Plataformas[i];
    // A platform's centre in level x is (Pantalla-1)*640 + XEntera + Ancho/2; only those within
    // kCerca of her centre add to the key.
    if (std::abs((p.Pantalla - 1) * 640 + p.XEntera + p.Ancho / 2 - x) > kCerca) continue;
    k(i);
    k(p.XEntera / 16);
    k(p.YEntera / 16);
    k(p.Retroceso);
  }
  if (enemigos) {
    for (int i = 1; i <= NumEnemigos; ++i) {
      const TEnemigo& e = *ListaEnemigos[i];
      // Enemies are cut off the same way, from their level x plus 22.
      if (std::abs((e.Pantalla - 1) * 640 + e.X + 22 - x) > kCerca) continue;
      k(i);
      k(e.X / 16);
      k(e.Y / 16);
      k(e.Retroceso);
    }
    // Freeze time counts in 50-frame buckets, plus one so a freeze with no time left still differs
    // from none.
    k(h.Congelacion ? h.TiempoCongelacion / 50 + 1 : 0);
    // Shield and its ending flag are packed into one value, and the shield time counts in 10-frame
    // buckets only while it is ending.
    k(h.Escudo * 2 + h.EscudoAcabando);
    k(h.EscudoAcabando ? h.TiempoEscudo / 10 : 0);
  }
  return k.Valor();
}

class TBusqueda {
 public:
  // meta_ falls back to the door's x when no stretch goal is given; base_ is taken from the game
  // as it stands when the search is built.
  explicit TBusqueda(const TOpcionesBusqueda& o)
      : opciones_(o),
        llegada_(o.XMeta),
        llave_(BuscarObjeto(kObjetoLlave)),
        puerta_(BuscarObjeto(kObjetoPuerta)) {
    base_.Tomar();
    meta_ = o.XMeta >= 0 ? o.XMeta : puerta_.X;
  }

  // Without a stretch goal, a level lacking the key or the door is reported before any frame is
  // simulated.
  TPrueba Ejecutar() {
    TPrueba p;
    if (opciones_.XMeta < 0 && (llave_.X < 0 || puerta_.X < 0)) {
      p.Motivo = llave_.X < 0 ? "the level has no key" : "the level has no door";
      return p;
    }
    vistos_.insert(Clave(opciones_.Enemigos));
    Agregar(-1, kNada, 0, 0);
    while (!abiertos_.empty() && !hallada_) {
      // The budget is checked before each expansion, so simulados_ can pass MaxFrames by up to one
      // expansion's frames.
      if (simulados_ > opciones_.MaxFrames) {
        p.Motivo = "no way found within " + std::to_string(opciones_.MaxFrames) + " frames";
        break;
      }
      const TAbierto a = abiertos_.top();
      abiertos_.pop();
      // The snapshot is moved out of fotos_, so its memory goes once the node is expanded; each
      // node is pushed once and so expanded at most once.
      const std::unique_ptr<TFoto> foto = std::move(fotos_[a.Nodo]);
      ++expandidos_;
      Expandir(a.Nodo, *foto);
    }
    if (!hallada_ && p.Motivo.empty()) p.Motivo = "every reachable state was tried";
    p.Estados = expandidos_;
    p.FramesSimulados = simulados_;
    p.XMaxima = xMaxima_;
    p.LlaveTomada = llaveTomada_;
    if (!hallada_) return p;
    p.Hallada = true;
    // Node 0 is the root, which holds no input, so n > 0 stops before it; the parent chain runs
    // goal to start and is reversed, then ultimo_, the hold cut short by the goal, is appended. A
    // goal reached from the root gives just ultimo_.
    for (int n = final_; n > 0; n = nodos_[n].Padre)
      p.Tramos.push_back({nodos_[n].Accion, nodos_[n].Frames});
    std::reverse(p.Tramos.begin(), p.Tramos.end());
    p.Tramos.push_back(ultimo_);
    for (const TTramo& t : p.Tramos) p.Frames += t.Frames;
    return p;
  }

 private:
  // While the key is still needed the distance runs her centre to the key, then the key to the
  // goal; at x 100, key 400 and goal 1000 that is 300 + 600 = 900 pixels, 300 frames.
  double Estimar() const {
    const double x = Heroe->X + 32;
    const double xLlave = llegada_.XLlave();
    const double resto =
        llegada_.SinLlave() ? std::abs(x - xLlave) + std::abs(xLlave - meta_) : std::abs(x - meta_);
    return resto / kPaso;
  }

  // The snapshot, the estimate, xMaxima_ and llaveTomada_ all come from the game as it stands, so
  // this must be called right after simulating to the child.
  void Agregar(int padre, unsigned accion, int frames, int g) {
    const int n = static_cast<int>(nodos_.size());
    nodos_.push_back(
        {padre, static_cast<unsigned char>(accion), static_cast<unsigned char>(frames), g});
    xMaxima_ = std::max(xMaxima_, static_cast<int>(Heroe->X) + 32);
    llaveTomada_ = llaveTomada_ || Heroe->TieneLlave;
    auto foto = std::make_unique<TFoto>();
    foto->Tomar(base_);
    fotos_.push_back(std::move(foto));
    abiertos_.push({g + opciones_.Peso * Estimar(), g, n});
  }

  // Runs one frame; true when the search is over (the goal) or this line is (her death).
  bool Paso(int padre, unsigned accion, int frames) {
    // PasoBusqueda advances the game one frame with the given input.
    PasoBusqueda(accion);
    ++simulados_;
    // The goal state gets no node: final_ is the node being expanded and ultimo_ records how far
    // into this hold the goal came.
    if (llegada_()) {
      hallada_ = true;
      final_ = padre;
      ultimo_ = {accion, frames};
      return true;
    }
    return Heroe->Estado == HeroeMuriendo;
  }

  // During the key pose one child is added after the pose ends, or after kMaxPose frames if it
  // does not.
  void Expandir(int n, const TFoto& foto) {
    const int g = nodos_[n].G;
    foto.Poner(base_);
    if (Heroe->Estado == HeroeConLlave) {
      // Nothing she does counts until the pose ends.
      int f = 0;
      while (Heroe->Estado == HeroeConLlave && f < kMaxPose)
        if (Paso(n, kNada, ++f)) return;
      if (vistos_.insert(Clave(opciones_.Enemigos)).second) Agregar(n, kNada, f, g + f);
      return;
    }
    const bool enAire = Heroe->Estado == HeroeSubiendo || Heroe->Estado == HeroeCayendo;
    // Crouching only matters with enemies about.
    const std::span<const unsigned> acciones =
        enAire ? std::span<const unsigned>(kAccionesAire)
               : std::span<const unsigned>(kAccionesSuelo).first(opciones_.Enemigos ? 7 : 6);
    for (const unsigned accion : acciones) {
      // Restored before each input because the previous input's frames changed the shared game
      // state.
      foto.Poner(base_);
      // Taking the key ends the hold at that frame with a child there, so the moment of the key is
      // always a node boundary.
      const bool conLlave = Heroe->TieneLlave;
      std::size_t siguiente = 0;
      for (int f = 1; f <= kMaxDuracion; ++f) {
        // A death drops only this input's line; reaching the goal ends the whole expansion.
        if (Paso(n, accion, f)) {
          if (hallada_) return;
          break;
        }
        const bool llave = !conLlave && Heroe->TieneLlave;
        // With kDuraciones {3, 8}, frame 3 adds a child and moves siguiente to 1, and frame 8 adds
        // another; frames in between add nothing.
        if (llave || (siguiente < std::size(kDuraciones) && f == kDuraciones[siguiente])) {
          if (vistos_.insert(Clave(opciones_.Enemigos)).second) Agregar(n, accion, f, g + f);
          if (llave) break;
          ++siguiente;
        }
      }
    }
  }

  TOpcionesBusqueda opciones_;
  TLlegada llegada_;
  TPunto llave_, puerta_;
  int meta_ = 0;  // level x of the goal
  TCapasBase base_;
  std::vector<TNodo> nodos_;
  std::vector<std::unique_ptr<TFoto>> fotos_;
  std::priority_queue<TAbierto> abiertos_;
  // Hashes of states already given a node; a later state with the same hash is dropped even if
  // reached in fewer frames.
  std::unordered_set<std::uint64_t> vistos_;
  long simulados_ = 0, expandidos_ = 0;
  bool hallada_ = false, llaveTomada_ = false;
  int xMaxima_ = 0;
  int final_ = 0;
  TTramo ultimo_{};
};
}  // namespace

// A key at or past the stretch's end is not required, shown by xLlave_ of -1.
TLlegada::TLlegada(int xMeta) : xMeta_(xMeta), xLlave_(BuscarObjeto(kObjetoLlave).X) {
  // A stretch that ends before the key is walked without it.
  if (xMeta >= 0 && xLlave_ >= xMeta) xLlave_ = -1;
}

bool TLlegada::SinLlave() const {
  return !Heroe->TieneLlave && xLlave_ >= 0;
}

// Without a stretch only the door sequence counts; with one, her centre at or past xMeta_ also
// counts if she does not still need the key and is not dying.
bool TLlegada::operator()() const {
  if (xMeta_ < 0) return Heroe->Estado == HeroeEnPuerta;
  return Heroe->Estado == HeroeEnPuerta ||
         (!SinLlave() && Heroe->X + 32 >= xMeta_ && Heroe->Estado != HeroeMuriendo);
}

// Each call builds a fresh search, whose nodes and snapshots are freed when it returns.
TPrueba BuscarPrueba(const TOpcionesBusqueda& opciones) {
  TBusqueda b(opciones);
  return b.Ejecutar();
}
