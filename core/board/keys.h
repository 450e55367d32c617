#pragma once
// Square masks and position keys.
#include "core/areas/array.h"

namespace dv {

// Next value of the xorshift generator behind the keys (62 bits).
word xrand();

// Builds the square masks, the blocker masks and the position keys for the program's colour.
void initkey();

// Exchanges the keys between the colours: each code with its negative, squares rotated.
// initkey does it when the program plays black; changing colours in a game repeats it.
void keyswap();

// (a AND m) OR (b AND NOT m).
std::uint64_t bitmrg(std::uint64_t& a, std::uint64_t& b, std::uint64_t& m);

// Special keys kept in off-board cells of keytab.
std::uint64_t castlekey(word mover_rights, word other_rights);
std::uint64_t epkey(word column);

}  // namespace dv
