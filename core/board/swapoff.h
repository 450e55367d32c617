#pragma once
// Static exchange on one square.
#include <cstdint>

#include "core/areas/array.h"

namespace dv {

// What the side that captures first on sq can force by exchanging there, cheapest pieces
// first and either side free to stop: 0 when the square is empty or nothing is gained.
// The program captures first when the piece on sq is the opponent's. The board is not changed.
// The occupancy word must hold every occupied square but sq; it may hold emptied ones too, as
// after a trial move made on the board only.
word swapoff(word sq);

// The same with the piece code target on sq and the board read only on the squares of occ,
// which must hold every other occupied square: a move is tried without being made on the board
// by leaving the squares it empties out of occ.
word swapoff_on(word sq, word target, std::uint64_t occ);

// swapoff on the to-square of the move in curmove (no castling) as the board would be after the
// move, which is not made.
word swapoff_after();

}  // namespace dv
