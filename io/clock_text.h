#pragma once
#include "io/word.h"

namespace dv {

// t seconds as the clock text hh:mm:ss, cut to its last n characters (leading zero blanked),
// returned as one 8-character text word.
word hms(word t, word n);

}  // namespace dv
