#pragma once
// The ratings and the draw score.

namespace dv {

// The "sr" command: the opponent's rating and the draw score.
void srcmnd();

}  // namespace dv
