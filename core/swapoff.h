#pragma once
// Static exchange on one square.
#include "core/array.h"

namespace dv {

// What the side that captures first on sq can force by exchanging there, cheapest pieces
// first and either side free to stop: 0 when the square is empty or nothing is gained.
// The program captures first when the piece on sq is the opponent's. The board is not changed.
word swapoff(word& sq);

}  // namespace dv
