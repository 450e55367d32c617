#pragma once
// The capture phase of move selection.

namespace dv {

// Orders the captures and check replies at the front of the list; retflag phase_found or
// phase_empty (select.h).
void phcapt();

}  // namespace dv
