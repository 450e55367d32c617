#pragma once
// The search below the horizon: stand pat and the moves still searched.
#include "core/areas/array.h"

namespace dv {

// Horizon steps at node entry, for the program (horizp) and the opponent (horizn) to move:
// extensions, the check flag and, below the horizon, the stand-pat evaluation.
// Their result in retflag: standpat_cutoff, or anything else to expand the node (horizon_expand,
// or the evaluation's drawn_ending when the stand-pat score did not cut off).
void horizp();
void horizn();
inline constexpr word horizon_expand = 0;
inline constexpr word standpat_cutoff = 4000;  // the stand-pat score cuts off

}  // namespace dv
