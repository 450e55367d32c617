#pragma once
// A processor leaving its split ply hands its result to the block and leaves the blocks.
#include "core/areas/array.h"

namespace dv {

// Results in retflag.
constexpr word merge_goes_on = 1;  // alone in the block: the processor took the node over
constexpr word merge_ends = 0;     // the processor's search ends

// mrgflg: 1 from a cutoff exit, 0 from the normal exit.
void merge();

}  // namespace dv
