// Mouse: pointer position in 640 x 480 picture pixels (also in full screen) and held buttons.
// Alive from start-up to shutdown; hides the system pointer (screens draw their own cursor).
#pragma once

class TRaton {
 public:
  TRaton();
  void Limpiar();
  void Actualizar();
  // Places the pointer (and the system pointer) at picture pixel x, y.
  void Situar(int x, int y);

  int X = 0, Y = 0;
  bool BotonIzquierdo = false;
  bool BotonDerecho = false;
  // Scripted input (simulator, tests): Actualizar keeps the fields as they were set.
  bool Simulado = false;
};

extern TRaton* Raton;
