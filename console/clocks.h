#pragma once
// Clocks and time controls.

namespace dv {

// The clock commands ("cl..."), read from cmdline.
void ccmnd();

}  // namespace dv
