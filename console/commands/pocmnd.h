#pragma once
// The ponder command.
#include "core/areas/array.h"

namespace dv {

// The "po" command: the move after the command word becomes the move to ponder on.
void pocmnd();

}  // namespace dv
