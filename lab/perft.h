#pragma once
// Leaf-node counts of the move routines from the position on the board (ply, side, sign as
// place_fen leaves them). A move is legal when ilegal says so.
#include <cstdint>

namespace dv::lab {

std::uint64_t perft(int depth);

}  // namespace dv::lab
