#pragma once
// Progress lines.
#include "core/array.h"

namespace dv {

// Prints the root variation (pv(1,1) made at ply 1) with the two-character marker.
void inform(const char* marker, word length);

}  // namespace dv
