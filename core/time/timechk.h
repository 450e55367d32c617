#pragma once
// The clock reading, the time target of a move and the time check of a running search.
#include "core/areas/array.h"

namespace dv {

// Decides whether the running search stops: retflag 0 go on, 2 stop (abortflg set).
void timechk();

}  // namespace dv
