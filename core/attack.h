#pragma once
// Attack, check and legality tests; -1 yes, 0 no.
#include "core/array.h"

namespace dv {

// Does a piece of the program (sg >= 0) or of the opponent (sg < 0) attack square sq?
word attack(word& sg, word& sq);
// Does the move in curmove, played by side s, give check?
word givchk(word& s);
// Does the move in curmove, played by side s, leave the king of side s attacked?
word ilegal(word& s);

}  // namespace dv
