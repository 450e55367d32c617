#pragma once
// Game clocks and time controls: the clock commands, the bookkeeping after each game move and
// the clock query at the start of a turn.
#include "io/clock_text.h"
#include "core/areas/array.h"

namespace dv {

// hms of a value: seconds (or minutes of clock-face time) as clock text, the last `width`
// characters of hh:mm:ss.
inline word clock_text(word seconds, word width) { return hms(seconds, width); }

// The clock commands, every line beginning "cl": column 3 picks the subcommand (b, c, d, s, t, q,
// '=', anything else shows the time control), column 4 qualifies it.
void ccmnd();
// After each game move: announces the phases of the average mode, or counts the time control
// that the program's move completes in move-count mode.
void setclk();
// The line that asks the operator to check the program's chess clock, on the turns it is due.
void query();

// The range rules of the clock settings, shared with the settings file; a negative value is
// reported with the command's message.
bool beginning_time_allowed(word minutes);
bool surplus_allowed(word seconds);

}  // namespace dv
