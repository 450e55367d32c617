#pragma once
// Pseudo-legal move generation into the ply's stretch of mvlist. A capture of the enemy king
// found on the way means the previous move was illegal: retflag = king_capturable and the list
// is unusable; otherwise retflag = moves_listed.
#include "core/areas/array.h"

namespace dv {

// Lists the moves of the side to move at ply: castling, en passant, pieces, pawns.
void movgen();
inline constexpr word moves_listed = 0;
inline constexpr word king_capturable = 1;

}  // namespace dv
