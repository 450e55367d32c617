#pragma once
// Move text and move unpacking.
#include "core/array.h"

namespace dv {

// Unpacks a packed move into curmove; returns the from-square.
word extrct(word& m);
// Writes movetext for the move in curmove.
void outmove(word& mark, word& shorten);

}  // namespace dv
