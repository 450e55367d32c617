#pragma once
// The tree search: one iteration to the nominal depth, walked over the per-ply arrays.
#include "core/array.h"

namespace dv {

// Entered with ply 0, side 2, sign -1 for a new iteration. Returns with ply 1 when the root ran
// out of moves, or with ply 0 after an unwind (time up, abort, stop); every move it made has been
// taken back. Results: value(1), the root variation pv(., 1), the reordered root list.
void search();

// Horizon steps at node entry, for the program (horizp) and the opponent (horizn) to move:
// extensions, the check flag and, below the horizon, the stand-pat evaluation.
// Their result in retflag:
void horizp();
void horizn();
inline constexpr word horizon_expand = 0;      // expand the node
inline constexpr word standpat_cutoff = 4000;  // the stand-pat score cuts off

// 1 when the position after the move at ply occurred before with the same side to move (game
// positions since the last irreversible move, or the search path), else 0. The argument is not
// read.
word repeat(word dummy);

// The node trace line of the move in curmove at ply.
void trace();

}  // namespace dv
