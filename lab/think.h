#pragma once
// A position set up for the program to think about it, as a whole move of the program does.
#include <string_view>
#include <vector>

#include "core/areas/array.h"

namespace dv::lab {

// A fresh evaluation block, the position placed with the program of colour `colour` to move,
// then fresh_search with the settings left at their defaults (no fixed depth).
void think_setup(std::string_view fen, word colour);

// The legal moves of the side to move at the current ply, generated at the ply's stretch of
// mvlist with every move wanted (not only captures).
std::vector<word> legal_moves();

}  // namespace dv::lab
