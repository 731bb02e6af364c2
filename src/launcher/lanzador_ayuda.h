// The player's manual on the launcher's Help page. No state.
#pragma once

#include <array>
#include <string>
#include <string_view>

// One entry per line of the manual, in order; some lines keep a trailing space.
extern const std::array<std::string_view, 63> LineasAyuda;

// The manual as the text box holds it: the lines joined by '\n'.
std::string TextoAyuda();
