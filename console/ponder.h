#pragma once
// Thinking on the opponent's time.

namespace dv {

// The "po" command: ponder a given move.
void pocmnd();

}  // namespace dv
