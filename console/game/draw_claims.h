#pragma once
// Draw claims: the fifty-move count and the repetitions of a position.
#include "core/areas/array.h"

namespace dv {

// retflag 1 when neither side has the material to mate, else 0.
void drawmt();
// Records the game position at replist(hlen); returns 1 + the number of earlier game positions
// with the same key and side to move (the first two of them in repidx).
word repcnt();

}  // namespace dv
