#pragma once
// Game moves and draw claims.

namespace dv {

// The "sr" command: ratings and draw score.
void srcmnd();

}  // namespace dv
