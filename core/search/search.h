#pragma once
// The tree search: one iteration to the nominal depth, walked over the per-ply arrays.
#include "core/areas/array.h"

namespace dv {

// Entered with ply 0, side 2, sign -1 for a new iteration. Returns with ply 1 when the root ran
// out of moves, or with ply 0 after an unwind (time up, abort, stop); every move it made has been
// taken back. Results: value(1), the root variation pv(., 1), the reordered root list.
void search();

}  // namespace dv
