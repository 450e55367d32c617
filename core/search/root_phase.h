#pragma once
// The root phase of move selection.

namespace dv {

// The root phase: the next move of the ordered root list; retflag phase_found or phase_empty (select.h).
void phroot();

}  // namespace dv
