#pragma once
// Searching a set-up position at a chosen depth the way one iteration of iterative deepening
// does, for the tests of the tree search.
#include "core/areas/array.h"

namespace dv::lab {

// After the position is placed with the program to move: the split words, the clock readings and
// the tree, pawn and king tables start fresh at their default sizes; the time checks are off.
void fresh_search();

// rootmoves: the program's legal moves as the root list, in generation order, with their root
// records (the list sortply1 sorts). False when the position is illegal (a king capturable).
bool rootlist();

// One search pass to `depth` over the root list, with the root window (lower, upper).
void search_pass(word depth, word lower, word upper);

// The search of one iteration to `depth` from the full window, fail highs and lows handled as
// iterative deepening handles them. value(1) and pv(., 1) hold the result.
void search_depth(word depth);

}  // namespace dv::lab
