// Names and texts read from files, made fit for a message. Owns no state.
#pragma once

#include <string>
#include <string_view>

// A name read from a file, fit for a message: quoted, cut to a sane length, control bytes
// written as \xHH so that none reaches a terminal.
std::string CitarNombre(std::string_view nombre);
// Control bytes of a text written as \xHH.
std::string SinControles(std::string_view texto);
