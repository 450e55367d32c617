#pragma once
// Copies between a processor's tree and a split block: the whole tree at a split or a merge, and
// the move-selection state of the split ply, which the block's processors share.
#include "core/areas/array.h"

namespace dv {

// Saves the tree (position, plies 1..ply, repetition keys, move lists, variations) into block b.
void copyto(word b);
// Loads block b into the tree, its ply with it.
void copyfr(word b);

// The selection state of the current ply from the processor's block, and back into it. Tried
// moves are zeroed in the list, so the block's processors never take the same move.
void selload();
void selsave();

}  // namespace dv
