#pragma once
// Game listings from the history file, and the corrections that rebuild the game from it.
#include "core/areas/array.h"

namespace dv {

// The "h" listing, two half-moves a line with their times: on the console when dest is 0, in the
// game log otherwise.
void hcmnd(word dest);

// The "pg" listing: the bare moves packed into lines of the width given from column 4 of cmdline.
void pgcmnd();

}  // namespace dv
