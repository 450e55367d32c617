#pragma once
// Backing values and principal variations up the tree, and the test of stored moves.
#include "core/array.h"

namespace dv {

// At ply p >= 2 with the move of ply p-1 still made: backs value(p) up into ply p-1. Into the
// root it also closes the window, moves the best root move to the front, extends the root line
// from the tree table, updates the root records and prints the progress line.
void backup();

// Unpacks m into curmove; 0 when it can be played in the current position, 1 otherwise.
word validmv(word m);

}  // namespace dv
