#pragma once
// Evaluation set-up.

namespace dv {

// Builds the piece-square tables for the coming search from the root position.
void evprep();

}  // namespace dv
