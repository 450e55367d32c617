#pragma once
// The start position and the derivation of all position data from the board.
#include "core/areas/array.h"

namespace dv {

// Sets up the start position (flag != 0 at program start: turns the per-file scoring table to
// the board's column order when the program plays white) and derives the position data.
void newbrd(word flag);
// Derives from the board everything the move routines keep up to date, and the data that only
// change between searches.
void locate();

}  // namespace dv
