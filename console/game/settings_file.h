#pragma once
// The settings file: the saved settings of a game.
#include "core/areas/array.h"

namespace dv {

// Rewrites the settings file from the current values (all 46 lines); leaves retflag
// settings_saved.
void saveset();
inline constexpr word settings_saved = 0;
// Reads the settings file back, replays the game to the position saved, and installs the hash
// sizes it holds; leaves retflag settings_loaded.
void loadset();
inline constexpr word settings_loaded = 1;

}  // namespace dv
