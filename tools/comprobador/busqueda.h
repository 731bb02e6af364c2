// The search for a way through the loaded level: from the heroine's state when she can first
// move, a best-first search over held inputs (each held for a few frames) that takes the key and
// then reaches the door (or, for a stretch of the level, a point further on), with the game's own
// frame update. States are told apart by a coarse key
// (her place, vertical speed, motion state, the key, what carries her, and the platforms and
// enemies near her); the first state of each key is kept. Owns nothing after it returns.
#pragma once

#include <string>
#include <vector>

struct TTramo {
  unsigned Accion;  // TAccion bits
  int Frames;
};

struct TOpcionesBusqueda {
  bool Enemigos = false;  // the level's enemies move and touch her (they must have been created)
  double Peso = 2.0;      // weight of the distance still to go against the frames already spent
  long MaxFrames = 60000000;  // frames the search may simulate before it gives up
  // A stretch instead of the whole level: done when her centre reaches this level x (holding the
  // key when she lacks it and it lies before); -1: done when the door sequence starts.
  int XMeta = -1;
};

struct TPrueba {
  bool Hallada = false;
  std::vector<TTramo> Tramos;  // from her first move to the frame that starts the door sequence
  int Frames = 0;
  long Estados = 0;  // states expanded
  long FramesSimulados = 0;
  std::string Motivo;  // why none was found
  // Where the search got furthest (level x of her centre), and whether it ever took the key.
  int XMaxima = 0;
  bool LlaveTomada = false;
};

TPrueba BuscarPrueba(const TOpcionesBusqueda& opciones);

// Whether she has arrived as the search means it: the door sequence started, or for a stretch her
// centre past XMeta, holding the key when it lies before. Read from the loaded level.
class TLlegada {
 public:
  explicit TLlegada(int xMeta);
  bool operator()() const;
  bool SinLlave() const;  // she still has to take a key that counts
  int XLlave() const { return xLlave_; }

 private:
  int xMeta_, xLlave_;
};
