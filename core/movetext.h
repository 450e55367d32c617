#pragma once
// Move text.
#include "core/array.h"

namespace dv {

// Unpacks a packed move into curmove; returns the from-square.
word extrct(word& mv);
// Writes movetext for the move in curmove (mark 0 none, 1 check, 2 mate; shorten 0 long form,
// 1 shortest form the parser resolves, 2 shortest form).
void outmove(word& mark, word& shorten);

}  // namespace dv
