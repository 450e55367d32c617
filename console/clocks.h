#pragma once
// Game clocks and time controls.

namespace dv {

// The clock commands ("cl..."), read from cmdline.
void ccmnd();
// Time-control bookkeeping after a game move.
void setclk();

}  // namespace dv
