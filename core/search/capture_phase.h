#pragma once
// The capture phase of move selection.

namespace dv {

// Moves the captures worth trying to the front of the node's list, best first, and sets phasect
// to their number plus one (untouched when there are none); in check, the illegal replies leave
// the list.
void phcapt();

}  // namespace dv
