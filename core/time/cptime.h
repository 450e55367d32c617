#pragma once
// The clock reading: the engine clock carried across a midnight restart.
#include "core/areas/array.h"

namespace dv {

// t := the engine clock in centiseconds, carried across a midnight restart; m := the largest raw
// reading so far. Returns t. Callers use m when usecpu is set.
word cptime(word& t, word& m);
// Restores cptime's saved readings to their start values.
void clockreset();
// The clock reading the callers use: cptime's t, or m when usecpu is set.
word readclock();

}  // namespace dv
