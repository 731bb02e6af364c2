// The level source format: one text file per level, its screens drawn as character grids (the
// tile layer and the object layer side by side), compiled into the game's level files: a list
// file ("f7.fas") and one screen file per screen ("f7_1.pan", ...). Owns nothing. The format is
// described for level designers in assets/niveles/LEEME.md.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TNivelCompilado {
  int Fase = 0;
  std::string Fichero;                                 // the source, as named to the compiler
  int LineaNivel = 0;                                  // the line of its 'nivel' field
  std::vector<std::uint8_t> Suelo, Solidas, Mortales;  // the tile codes of its three lists
  // Members of the level archive, list file first, then the screens in order.
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> Miembros;
};

// Compiles the text of a level source; on a fault returns false with `error` as
// "fichero:line: reason".
bool CompilarNivel(std::string_view texto, const std::string& fichero, TNivelCompilado& nivel,
                   std::string& error);

// Every *.txt source of `carpeta` in name order, each named as `nombre` gives it (the path
// relative to that folder's parent when nothing better is known); false on the first faulty
// source or on a level number that two sources give, naming both files and their lines.
bool CompilarFuentes(const std::string& carpeta, const std::string& nombre,
                     std::vector<TNivelCompilado>& niveles, std::string& error);

// The character that stands for a code in each layer; 0 when no character does.
char CaracterPieza(int codigo);
char CaracterObjeto(int codigo);
