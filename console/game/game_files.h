#pragma once
// The game files, named after the opponent: the history file "a" + name (unit history_file), the
// settings file "b" + name (settings_file) and the game log, the name itself (game_log).
#include "core/areas/array.h"

namespace dv {

// Opens the three files; answer is the first character of the reply to the continue question
// ('y' or 'Y': the files of the last game must exist; otherwise a new game is started in them).
// A write to them that fails is reported to the hosting layer once for each file and the game
// goes on. Leaves retflag files_opened.
void setio(word answer);
inline constexpr word files_opened = 0;

}  // namespace dv
