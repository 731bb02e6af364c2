// A small level drawn in text for play tests: the headless game on the play screen with the grid
// filled from character maps, no pictures loaded.
#pragma once

#include <string>
#include <vector>

// Tile characters: '#' solid (code 1), '=' ground that does not block sideways (2),
// '^' deadly (3), 'S' solid stone (16). Object characters on the same map: 'R' / 'L' start
// facing right / left, 'k' key, 'f' strawberry, 'm' spring, 'D' door, 'b' bubble, 'h' hourglass,
// 'c' coconut, '6' help cage, '|' turn marker. Anything else is empty. Raw object codes (enemies)
// go in as a list; the enemies of every screen are created as a level load creates them, with
// blank species pictures of the real sizes.
namespace escenario {
inline const std::string kVacia = "................";
inline const std::string kSuelo = "################";
// A screen of empty rows over two rows of ground, with `fila10` just above the ground.
std::vector<std::string> Pantalla(const std::string& fila10);
}  // namespace escenario

struct TObjeto {
  int Pantalla, Columna, Fila, Codigo;
};

struct TEscenario {
  // One string of 12 rows x 16 columns per screen.
  explicit TEscenario(const std::vector<std::vector<std::string>>& pantallas,
                      const std::vector<TObjeto>& objetos = {});
  ~TEscenario();

  // One frame of the real loop (update and draw of the play screen), 20 ms.
  void Frame();
  void Frames(int n);
};

class TSprite;
// Whether the last frame shown drew the sprite's first texture.
bool DibujadoEnUltimoFrame(const TSprite* s);

// One flat screen: two rows of ground, the heroine standing at column 3 facing right.
std::vector<std::string> PantallaLlana();

// Holds the named inputs for the following frames (as the simulator's script names them).
void Pulsar(const std::vector<std::string>& teclas);
