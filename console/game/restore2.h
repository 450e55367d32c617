#pragma once
// A second take-back of the game move, the same as restore. The console program's set of game
// moves has it, though nothing calls it now.

namespace dv {

void restore2();

}  // namespace dv
