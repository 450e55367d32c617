#pragma once
// The settings file: the saved settings of a game.

namespace dv {

// Rewrites the settings file from the current values (all 46 lines).
void saveset();
// Reads the settings file back, replays the game to the position saved, and installs the hash
// sizes it holds.
void loadset();

}  // namespace dv
