#pragma once
// Time target of one move of the program.
#include "core/array.h"

namespace dv {

// Seconds the program means to spend on the coming move, from the time control, the clock and
// the fixed time per move.
word timetarget();

}  // namespace dv
