#pragma once
// Draw claims: the fifty-move count and the repetitions of a position.
#include "core/areas/array.h"

namespace dv {

// Can either side still mate? The answer in retflag.
void drawmt();
inline constexpr word mating_material = 0;
inline constexpr word no_mating_material = 1;  // neither side has the material to mate
// Records the game position at replist(hlen); returns 1 + the number of earlier game positions
// with the same key and side to move (the first two of them in repidx).
word repcnt();

}  // namespace dv
