#pragma once
// Move selection: the next move of the node at ply, phase by phase (null move, hash move, then
// after generation the captures and check replies, the killers and the remaining moves; the root
// walks the ordered root list).
#include "core/areas/array.h"

namespace dv {

constexpr word nullmove = 16383;  // from- and to-square 127

// retflag 0: a move in curmove and pathmv(ply, pid); 1: no move left; 2: time is up;
// 3: the move that led here left a king capturable.
void select();

// The phases; retflag 0 a move found (index in listix(ply), fields in curmove), 1 none.
void phnull();
void phhash();
void phrest();

// Forgets the count of bad hash moves (part of the engine reset).
void selreset();

}  // namespace dv
