#pragma once
// The trace line of the search, a debugging aid.

namespace dv {

// The node trace line of the move in curmove at ply.
void trace();

}  // namespace dv
