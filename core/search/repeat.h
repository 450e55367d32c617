#pragma once
// Repetitions of a position within the tree and the game.
#include "core/areas/array.h"

namespace dv {

// 1 when the position after the move at ply occurred before with the same side to move (game
// positions since the last irreversible move, or the search path), else 0. The argument is not
// read.
word repeat(word dummy);

}  // namespace dv
