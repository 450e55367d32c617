#pragma once
// The search below the horizon: stand pat and the moves still searched.
#include "core/areas/array.h"

namespace dv {

// Horizon steps at node entry, for the program (horizp) and the opponent (horizn) to move:
// extensions, the check flag and, below the horizon, the stand-pat evaluation.
// Their result in retflag:
void horizp();
void horizn();
inline constexpr word horizon_expand = 0;      // expand the node
inline constexpr word standpat_cutoff = 4000;  // the stand-pat score cuts off

}  // namespace dv
