#include "tools/comprobador/holgura.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <type_traits>

#include "actors/enemigos.h"
#include "actors/heroe.h"
#include "actors/plataformas.h"
#include "engine/sprite.h"
#include "nivel/visita.h"
#include "tools/comprobador/foto.h"
#include "tools/comprobador/partida.h"

namespace {
constexpr unsigned kTeclas[] = {kIzquierda, kDerecha, kAgachar, kSaltar};
// Past the way's end its last inputs stay held (walking on into the door) this long at most.
constexpr int kFramesExtra = 100;
// Waits tried before a narrow press or release, and how long before it she may wait.
constexpr int kEsperas[] = {4, 8, 12, 16, 24};
constexpr int kEsperaMinima = 10;

struct TSuceso {
  int Frame;  // first frame with the key held (a press) or let go (a release)
  unsigned Tecla;
  bool Pulsa;
};

// Presses and releases within the first `largo` frames, in frame order.
std::vector<TSuceso> Sucesos(const std::vector<unsigned>& m, int largo) {
  std::vector<TSuceso> s;
  for (int i = 0; i < largo; ++i) {
    const unsigned antes = i ? m[i - 1] : 0;
    for (const unsigned t : kTeclas)
      if ((antes ^ m[i]) & t) s.push_back({i, t, (m[i] & t) != 0});
  }
  return s;
}

// Moves one press or release by `d` frames, kept a frame away from the key's neighbouring events;
// returns the frames it really moved.
int Mover(std::vector<unsigned>& m, const TSuceso& e, int d) {
  int antes = -1, despues = static_cast<int>(m.size());
  for (int i = e.Frame - 1; i > 0 && antes < 0; --i)
    if ((m[i - 1] ^ m[i]) & e.Tecla) antes = i;
  if (antes < 0 && e.Frame > 0 && (m[0] & e.Tecla)) antes = 0;  // held from her first move
  for (int i = e.Frame + 1; i < static_cast<int>(m.size()); ++i)
    if ((m[i - 1] ^ m[i]) & e.Tecla) {
      despues = i;
      break;
    }
  const int g = std::clamp(e.Frame + d, antes + 1, despues - 1);
  const bool poner = (g < e.Frame) == e.Pulsa;
  for (int i = std::min(g, e.Frame); i < std::max(g, e.Frame); ++i)
    m[i] = poner ? m[i] | e.Tecla : m[i] & ~e.Tecla;
  return g - e.Frame;
}

std::uint64_t Firma() {
  std::uint64_t h = 0xcbf29ce484222325ull;
  auto mezclar = [&h](auto v) {
    std::uint64_t b;
    if constexpr (std::is_same_v<decltype(v), double>)
      b = std::bit_cast<std::uint64_t>(v);
    else
      b = static_cast<std::uint64_t>(v);
    h = (h ^ b) * 0x100000001b3ull;
    h ^= h >> 29;
  };
  const THeroe& o = *Heroe;
  for (const double v : {o.X, o.Y, o.VelocidadVertical, o.YGuardada}) mezclar(v);
  for (const int v : {o.Estado, o.Plataforma, o.TiempoEscudo, o.TiempoCongelacion, o.ContadorMuelle,
                      o.MuelleColumna, o.MuelleFila, o.MuellePantalla, o.Fresas, o.FresasNivel,
                      o.Vidas, o.Llaves, o.ContadorCaida, o.Saltitos, o.Direccion, o.ContadorPaso,
                      o.IndicePaso, o.ContadorAnimacion})
    mezclar(v);
  for (const bool v : {o.TieneLlave, o.Escudo, o.EscudoAcabando, o.Congelacion, o.MuellePulsado})
    mezclar(v);
  if (o.Sprite)
    for (const int v : {o.Sprite->X, o.Sprite->Y, o.Sprite->FrameX, o.Sprite->FrameY}) mezclar(v);
  mezclar(Camara);
  mezclar(PantallaHeroina);
  mezclar(NumRecogidos);
  for (int i = 1; i <= NumEnemigos; ++i) {
    const TEnemigo& e = *ListaEnemigos[i];
    for (const double v : {e.XReal, e.YReal, e.VelocidadX, e.VelocidadY}) mezclar(v);
    for (const int v : {e.X, e.Y, e.Pantalla, e.Fotograma, e.ContadorFotograma}) mezclar(v);
    mezclar(e.Activo);
    mezclar(e.Retroceso);
  }
  for (int i = 1; i <= NumPlataformas; ++i) {
    const TPlataforma& p = *Plataformas[i];
    for (const double v : {p.X, p.Y, p.VelocidadX, p.VelocidadY}) mezclar(v);
    mezclar(p.Retroceso);
    mezclar(p.Activa);
  }
  return h;
}

// Where a way that does not win ends: the frame she starts to die (-1: she never gets there) and
// the level x of her centre.
struct TFallo {
  int Frame = -1, X = 0;
};

unsigned TeclaDe(const std::string& nombre) {
  for (const unsigned t : kTeclas)
    if (NombresAccion(t) == nombre) return t;
  return kNada;
}

// Small and fixed, so that the random replays are the same on every machine.
class TAzar {
 public:
  explicit TAzar(std::uint32_t semilla) : s_(semilla * 2654435761u + 1) {}
  int Entre(int desde, int hasta) {
    s_ = s_ * 1664525u + 1013904223u;
    return desde + static_cast<int>((s_ >> 8) % static_cast<std::uint32_t>(hasta - desde + 1));
  }

 private:
  std::uint32_t s_;
};

// The way being widened, with the state before each of its frames and a signature of the state
// after each, so that a changed way can start where it differs and stop where it joins again.
class TRecorrido {
 public:
  TRecorrido(const std::vector<TTramo>& tramos, const TOpcionesHolgura& o)
      : opciones_(o), llegada_(o.XMeta) {
    base_.Tomar();
    for (const TTramo& t : tramos) m_.insert(m_.end(), t.Frames, t.Accion);
    if (!m_.empty()) m_.resize(m_.size() + kFramesExtra, m_.back());
    fotos_.resize(1);
    fotos_[0].Tomar(base_);
  }

  long Simulados() const { return simulados_; }
  int Largo() const { return largo_; }
  const std::vector<unsigned>& Mascara() const { return m_; }

  // Runs the way from frame `desde` again, keeping its states; false when it no longer wins.
  bool Rehacer(int desde) {
    fotos_[desde].Poner(base_);
    const int total = static_cast<int>(m_.size());
    fotos_.resize(total + 1);
    firmas_.resize(total);
    for (int i = desde; i < total; ++i) {
      if (i > desde) fotos_[i].Tomar(base_);
      PasoBusqueda(m_[i]);
      ++simulados_;
      firmas_[i] = Firma();
      if (llegada_()) {
        largo_ = i + 1;
        m_.resize(largo_);
        m_.resize(largo_ + kFramesExtra, m_.back());
        return true;
      }
      if (Heroe->Estado == HeroeMuriendo) return false;
    }
    return false;
  }

  // Whether the way `m`, equal to the current one before frame `desde`, wins; from frame `hasta`
  // on, meeting the current way's state at the same frame means it wins as the current one does.
  bool Gana(const std::vector<unsigned>& m, int desde, int hasta) {
    fotos_[desde].Poner(base_);
    for (int i = desde; i < static_cast<int>(m.size()); ++i) {
      PasoBusqueda(m[i]);
      ++simulados_;
      if (llegada_()) return true;
      if (Heroe->Estado == HeroeMuriendo) {
        caida_ = {i, static_cast<int>(Heroe->X) + 32};
        return false;
      }
      if (i >= hasta && i < largo_ && Firma() == firmas_[i]) return true;
    }
    caida_ = {-1, static_cast<int>(Heroe->X) + 32};
    return false;
  }

  // Frames the event can move in direction `sentido` (up to `maximo`) with the level still won.
  // When it returns less than `maximo`, `caida` says how the next frame's way ended.
  int Ventana(const TSuceso& e, int sentido, int maximo, TFallo* caida = nullptr) {
    int ultimo = 0;
    for (int d = 1; d <= maximo; ++d) {
      std::vector<unsigned> m = m_;
      const int real = Mover(m, e, sentido * d);
      if (real == ultimo) continue;  // held against a neighbour: the same way as the last one
      ultimo = real;
      if (!Gana(m, std::min(e.Frame, e.Frame + real), std::max(e.Frame, e.Frame + real))) {
        if (caida) *caida = caida_;
        return d - 1;
      }
    }
    return maximo;
  }

  // Moves each press and release towards the middle of its window. Moving one changes only what
  // follows it, so the last are widened first: those before then have room to move into.
  void Ensanchar(bool alReves) {
    const int ancho = opciones_.Maxima + 1;
    std::vector<TSuceso> s = Sucesos(m_, largo_);
    const int n = static_cast<int>(s.size());
    for (int j = 0; j < n && j < static_cast<int>(s.size()); ++j) {
      const int k = alReves ? static_cast<int>(s.size()) - 1 - j : j;
      const TSuceso e = s[static_cast<std::size_t>(k)];
      const int antes = Ventana(e, -1, ancho), despues = Ventana(e, 1, ancho);
      if (std::min(antes, despues) >= opciones_.Maxima || std::abs(despues - antes) < 2) continue;
      std::vector<unsigned> m = m_;
      const int real = Mover(m, e, (despues - antes) / 2);
      if (real == 0) continue;
      const std::vector<unsigned> viejo = m_;
      m_ = m;
      if (!Rehacer(std::min(e.Frame, e.Frame + real))) {
        m_ = viejo;
        Rehacer(std::min(e.Frame, e.Frame + real));
        continue;
      }
      s = Sucesos(m_, largo_);
    }
  }

  // A press or release still narrow after widening often meets a creature at an unlucky moment:
  // she waits a little on the ground before it, and the rest of the way must still win.
  void Esperar() {
    const int objetivo = opciones_.Maxima;
    std::vector<TSuceso> s = Sucesos(m_, largo_);
    for (std::size_t k = 0; k < s.size(); ++k) {
      const TSuceso e = s[k];
      const int ancho = std::min(Ventana(e, -1, objetivo), Ventana(e, 1, objetivo));
      if (ancho >= objetivo) continue;
      const int q = SueloAntes(e.Frame - kEsperaMinima);
      if (q < 0) continue;
      int mejor = ancho, espera = 0;
      for (const int w : kEsperas) {
        std::vector<unsigned> m = m_;
        m.insert(m.begin() + q, static_cast<std::size_t>(w), kNada);
        const TSuceso movido{e.Frame + w, e.Tecla, e.Pulsa};
        if (!Gana(m, q, static_cast<int>(m.size()))) continue;
        const std::vector<unsigned> viejo = m_;
        const int largoViejo = largo_;
        m_ = m;
        Rehacer(q);
        const int nuevo = std::min(Ventana(movido, -1, objetivo), Ventana(movido, 1, objetivo));
        m_ = viejo;
        largo_ = largoViejo;
        Rehacer(q);
        if (nuevo > mejor) {
          mejor = nuevo;
          espera = w;
          if (nuevo >= objetivo) break;
        }
      }
      if (!espera) continue;
      m_.insert(m_.begin() + q, static_cast<std::size_t>(espera), kNada);
      Rehacer(q);
      s = Sucesos(m_, largo_);
      k = std::min(k, s.size());
    }
  }

  // The slack of the current way, and its narrowest event.
  void Medir(THolgura& h) {
    h.Holgura = opciones_.Maxima;
    for (const TSuceso& e : Sucesos(m_, largo_)) {
      if (h.Holgura == 0) break;
      const int antes = Ventana(e, -1, h.Holgura);
      const int despues = antes ? Ventana(e, 1, h.Holgura) : 0;
      if (std::min(antes, despues) >= h.Holgura && h.FrameEstrecho >= 0) continue;
      h.Holgura = std::min({h.Holgura, antes, despues});
      h.FrameEstrecho = e.Frame;
      h.TeclaEstrecha = NombresAccion(e.Tecla);
      h.Pulsacion = e.Pulsa;
    }
    if (h.FrameEstrecho < 0) return;
    // The narrowest again, both ways in full, and where her way ends just past its window.
    const TSuceso e{h.FrameEstrecho, TeclaDe(h.TeclaEstrecha), h.Pulsacion};
    TFallo antes, despues;
    h.Antes = Ventana(e, -1, opciones_.Maxima, &antes);
    h.Despues = Ventana(e, 1, opciones_.Maxima, &despues);
    const TFallo& f = h.Antes <= h.Despues ? antes : despues;
    h.FrameFallo = f.Frame;
    h.XFallo = f.X;
    fotos_[e.Frame].Poner(base_);
    h.XEstrecho = static_cast<int>(Heroe->X) + 32;
  }

  // The last frame at or before `hasta` that she starts standing on firm ground; -1 when none.
  int SueloAntes(int hasta) {
    for (int i = std::min(hasta, largo_ - 1); i >= 0; --i) {
      fotos_[i].Poner(base_);
      if (Heroe->Estado == HeroeEnSuelo && Heroe->Plataforma == 0) return i;
    }
    return -1;
  }

  // Every press and release moved at random by up to `frames` either way, all at once.
  bool GanaAlAzar(std::uint32_t semilla, int frames) {
    TAzar azar(semilla);
    std::vector<unsigned> m = m_;
    int hasta = 0;
    for (const unsigned t : kTeclas) {
      std::vector<int> cambios;
      for (const TSuceso& e : Sucesos(m_, largo_))
        if (e.Tecla == t) cambios.push_back(e.Frame);
      int anterior = -1;
      for (int& c : cambios) {
        c = std::min(std::max(c + azar.Entre(-frames, frames), anterior + 1), largo_ - 1);
        anterior = c;
        hasta = std::max(hasta, c);
      }
      bool pulsada = false;
      std::size_t k = 0;
      for (int i = 0; i < largo_; ++i) {
        while (k < cambios.size() && cambios[k] == i) {
          pulsada = !pulsada;
          ++k;
        }
        m[i] = pulsada ? m[i] | t : m[i] & ~t;
      }
    }
    return Gana(m, 0, hasta);
  }

 private:
  TOpcionesHolgura opciones_;
  TLlegada llegada_;
  TCapasBase base_;
  std::vector<unsigned> m_;            // the inputs of each frame, the last ones held past the end
  std::vector<TFoto> fotos_;           // the state before each frame
  std::vector<std::uint64_t> firmas_;  // after each frame
  int largo_ = 0;
  long simulados_ = 0;
  TFallo caida_;  // how the last way that did not win ended
};
}  // namespace

THolgura MedirHolgura(const std::vector<TTramo>& tramos, const TOpcionesHolgura& opciones) {
  THolgura h;
  TRecorrido r(tramos, opciones);
  if (!r.Rehacer(0)) return h;
  if (opciones.Ensanchar) {
    r.Ensanchar(true);
    r.Ensanchar(false);
    r.Esperar();
  }
  r.Medir(h);
  for (int i = 0; i < opciones.Azar; ++i)
    h.GanadasAzar += r.GanaAlAzar(static_cast<std::uint32_t>(i + 1), opciones.AzarFrames);
  const std::vector<unsigned>& m = r.Mascara();
  for (int i = 0; i < r.Largo(); ++i) {
    if (h.Tramos.empty() || h.Tramos.back().Accion != m[i]) h.Tramos.push_back({m[i], 0});
    ++h.Tramos.back().Frames;
  }
  h.Frames = r.Largo();
  h.FramesSimulados = r.Simulados();
  return h;
}
