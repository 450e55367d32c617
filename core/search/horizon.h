#pragma once
// The search below the horizon: stand pat and the moves still searched.

namespace dv {

// Horizon steps at node entry, for the program (horizp) and the opponent (horizn) to move:
// extensions, the check flag and, below the horizon, the stand-pat evaluation.
// retflag 0 expand the node, 4000 stand-pat cutoff.
void horizp();
void horizn();

}  // namespace dv
