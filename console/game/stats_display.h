#pragma once
// The statistics display of a running search, asked for by a blank line or a full stop.

namespace dv {

// Depth and time, the best move so far, with path the processors' paths, then the moves still
// to search at each ply of the current path.
void showstats(bool path);

}  // namespace dv
