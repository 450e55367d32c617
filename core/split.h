#pragma once
// Split-point search: the processor loop and the split decision.
#include "core/array.h"
#include "core/splitcom.h"

namespace dv {

// The processor loop; control(1) runs the search of the parent task.
void control(word& arg);

}  // namespace dv
