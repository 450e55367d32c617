#pragma once
// The clock reading, the time target of a move and the time check of a running search.
#include "core/array.h"

namespace dv {

// t := the engine clock in centiseconds, carried across a midnight restart; m := the largest raw
// reading so far. Returns t. Callers use m when usecpu is set.
word cptime(word& t, word& m);
// Restores cptime's saved readings to their start values.
void clockreset();

// The clock reading the callers use: cptime's t, or m when usecpu is set.
word readclock();

// Time target of the move from the time control, the clock and stime: tlimit in centiseconds,
// then replaced by the hook when the GUI's limits give one.
void timetarget();

// Decides whether the running search stops, the answer in retflag.
void timechk();
inline constexpr word timechk_go_on = 0;
inline constexpr word timechk_stop = 2;  // abortflg set

}  // namespace dv
