#pragma once
// Evaluation set-up: the piece-square tables for the coming search, built from the scoring
// parameters and the root position that locate has derived.

namespace dv {

// Writes pcsq (squares 22..99 of all but the king tables) and parameters 31..35 and 63..67.
void evprep();

}  // namespace dv
