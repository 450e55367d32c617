#pragma once
// A processor whose work another processor's cutoff made useless stops, down to the stop ply.
#include "core/areas/array.h"

namespace dv {

// Takes the moves back down to the stop ply; the result in retflag.
void stopsrch();
inline constexpr word stop_cutoff = 4000;  // the search goes on at the stop ply, which is cut off
inline constexpr word stop_at_root = 0;    // the processor's search ends

}  // namespace dv
