#pragma once
// Attack, check and legality tests. They answer -1 for yes and 0 for no and look at the position
// before the move in curmove without changing it.
#include "core/areas/array.h"

namespace dv {

// Is square sq attacked by the program's pieces (sg >= 0) or the opponent's (sg < 0)?
word attack(word sg, word sq);
// Does the move in curmove, played by side s, give check to the other side's king?
word givchk(word s);
// Does the move in curmove, played by side s, leave side s's king attacked?
word ilegal(word s);
// The same two tests for castling, en passant and promotions; the side and its sign come from
// chkwork.
word givchs();
word ilegls();

}  // namespace dv
