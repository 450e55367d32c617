#pragma once
// The board line: the one-line position text of the history file, the saved boards and the
// protocol layer's set-ups; the set-up from it; switching the colour the program plays.
#include "core/areas/array.h"

namespace dv {

// The board line of the current position (placement from a8, side letter, the two castling
// groups) into 80 character words, blank-filled.
void genfen(arr<word, 1, 80>& buffer);

}  // namespace dv
