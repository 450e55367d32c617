#pragma once
// Leaf-node counts of the move routines from the position on the board (ply, side, sign as
// place_fen leaves them). A move is legal when ilegal says so.
#include <cstdint>

#include "core/array.h"

namespace dv::testsupport {

// Unpacks a packed move into curmove.
void unpack(word move);

// Prepares the node at the current ply for generation: the mover's castling copy, the check flag.
void enter_node();

std::uint64_t perft(int depth);

}  // namespace dv::testsupport
