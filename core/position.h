#pragma once
// Start position and the derivation of all position data from the board.

namespace dv {

// Derives every datum of the position block from the board.
void locate();

}  // namespace dv
