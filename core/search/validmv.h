#pragma once
// The test of a stored move.
#include "core/areas/array.h"

namespace dv {

// Unpacks m into curmove; 0 when it can be played in the current position, 1 otherwise.
word validmv(word m);

}  // namespace dv
