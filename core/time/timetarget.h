#pragma once
// The time target of a move.

namespace dv {

// Time target of the move from the time control, the clock and stime: tlimit in centiseconds,
// then replaced by the hook when the GUI's limits give one.
void timetarget();

}  // namespace dv
