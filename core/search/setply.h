#pragma once
// Puts the tree at ply p with its side to move: the program moves at odd plies, the opponent at
// even ones.
#include "core/areas/engcom.h"

namespace dv {

inline void setply(word p) {
    ply = p;
    side = p % 2 != 0 ? 1 : 2;
    sign = p % 2 != 0 ? 1 : -1;
}

}  // namespace dv
