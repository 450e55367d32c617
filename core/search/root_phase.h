#pragma once
// The root phase of move selection.

namespace dv {

// The root phase: the next move of the ordered root list; retflag 0 a move found, 1 none.
void phroot();

}  // namespace dv
