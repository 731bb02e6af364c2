// The calls a level load makes into modules of their own: the level session, the heroine, the
// enemies, the moving platforms and the play drawing. Owns the table of those calls (alive for the
// whole run). Tests replace the table to watch the order of a load.
#pragma once

struct TEnganchesFase {
  // A fresh visit: PantallaHeroina = 1, Camara = 0, the heroine holds no key (Llaves = 0).
  void (*EmpezarVisita)();
  // Every load: the heroine's FresasNivel = 0, Estado = HeroeEnSuelo, no shield, no freeze, no
  // pressed spring, no platform; no coconut falling.
  void (*PrepararHeroina)();
  // LiberarEnemigos, then LiberarPlataformas.
  void (*LiberarActores)();
  // CrearEnemigos(pantalla), then CrearPlataformas(pantalla).
  void (*CrearActores)(int pantalla);
  // The heroine's ColocarEnInicio.
  void (*ColocarHeroina)();
  // CentrarCamara, then SituarActores.
  void (*SituarCamara)();
};

const TEnganchesFase& EnganchesFase();
// Replaces the table; returns the previous one.
TEnganchesFase SustituirEnganchesFase(const TEnganchesFase& enganches);
