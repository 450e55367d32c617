#pragma once
// Move generation.
#include "core/array.h"

namespace dv {

// Lists the pseudo-legal moves of the side to move at ply into mvlist(lstart(ply)..lend(ply));
// retflag 1 when the enemy king can be captured (the list is then incomplete).
void movgen();

}  // namespace dv
