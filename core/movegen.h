#pragma once
// Move generation.

namespace dv {

// Lists the moves of the side to move at ply into mvlist(lstart(ply)..lend(ply));
// retflag 1 when a capture of the enemy king was found (the list must not be used).
void movgen();

}  // namespace dv
