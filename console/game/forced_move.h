#pragma once
// Forcing a move into the game.

namespace dv {

// "f": replaces the program's last move by one the operator types, then rebuilds the game.
void fcmnd();

}  // namespace dv
