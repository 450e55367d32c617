#pragma once
// Game clocks and time controls: the bookkeeping after each game move and the clock query at the
// start of a turn.
#include "core/areas/array.h"
#include "io/clock_text.h"

namespace dv {

// After each game move: announces the phases of the average mode, or counts the time control
// that the program's move completes in move-count mode.
void setclk();
// The line that asks the operator to check the program's chess clock, on the turns it is due.
void query();

// hms of a value: seconds (or minutes of clock-face time) as clock text, the last `width`
// characters of hh:mm:ss.
inline word clock_text(word seconds, word width) { return hms(seconds, width); }

}  // namespace dv
