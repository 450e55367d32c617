#pragma once
// A processor leaving its split ply hands its result to the block and leaves the blocks.
#include "core/areas/array.h"

namespace dv {

// mrgflg: 1 from a cutoff exit, 0 from the normal exit. The result in retflag.
void merge();
inline constexpr word merge_goes_on = 1;  // alone in the block: the processor took the node over
inline constexpr word merge_ends = 0;     // the processor's search ends

}  // namespace dv
