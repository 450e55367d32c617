#pragma once
// Whose turn it is, by the number of half-moves made since white's first.
#include "core/areas/ctlcom.h"

namespace dv {

inline bool program_to_move(word halfmoves) { return (mycolor == 1) == (halfmoves % 2 == 0); }

}  // namespace dv
