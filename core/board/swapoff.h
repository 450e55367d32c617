#pragma once
// Static exchange on one square.
#include "core/areas/array.h"

namespace dv {

// What the side that captures first on sq can force by exchanging there, cheapest pieces
// first and either side free to stop: 0 when the square is empty or nothing is gained.
// The program captures first when the piece on sq is the opponent's. The board is not changed.
// The occupancy word must hold every occupied square but sq; it may hold emptied ones too, as
// after a trial move made on the board only.
word swapoff(word sq);

}  // namespace dv
