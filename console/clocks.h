#pragma once
// Game clocks and time controls.

namespace dv {

// Time-control bookkeeping after a game move.
void setclk();

}  // namespace dv
