// How much a person's timing a found way survives. A way is held inputs frame by frame; each press
// and each release of a key is moved alone by 1..N frames earlier and later, and the level must
// still be won. The way is first widened: each press and release, in the order they happen, is
// moved towards the middle of the frames that still win, so that the search's last-moment presses
// become comfortable ones. A key's press lasts at least one frame and two presses of it are at
// least one frame apart, as on a real keyboard. Works on the loaded level, from the state it is in
// when called (her first move); owns nothing after it returns.
#pragma once

#include <string>
#include <vector>

#include "tools/comprobador/busqueda.h"

struct TOpcionesHolgura {
  int XMeta = -1;         // as in TOpcionesBusqueda
  int Maxima = 5;         // the largest slack measured
  int Azar = 20;          // replays with every press and release moved at random
  int AzarFrames = 2;     // by up to this many frames either way
  bool Ensanchar = true;  // false: measure the way as it was found
};

struct THolgura {
  std::vector<TTramo> Tramos;  // the widened way, from her first move to the goal
  int Frames = 0;
  // Frames every press and release can move both ways and the level is still won (up to Maxima).
  int Holgura = 0;
  // The narrowest press or release: its frame (counted from her first move, 0-based), input,
  // whether it is a press, its room earlier and later, and the level x of her centre then.
  int FrameEstrecho = -1;
  std::string TeclaEstrecha;
  bool Pulsacion = false;
  int Antes = 0, Despues = 0;
  int XEstrecho = 0;
  // The way with it moved one frame past its room on the tighter side: the frame she starts to die
  // (-1 when she lives but never arrives) and the level x of her centre then.
  int FrameFallo = -1, XFallo = 0;
  int GanadasAzar = 0;  // of Azar replays
  long FramesSimulados = 0;
};

THolgura MedirHolgura(const std::vector<TTramo>& tramos, const TOpcionesHolgura& opciones);
