#pragma once
// The capture phase of move selection.

namespace dv {

// Orders the captures and check replies at the front of the list; retflag 0 a move found (index
// in listix(ply), fields in curmove), 1 none.
void phcapt();

}  // namespace dv
