#pragma once
// Moving through the tree as the search does, for perft and the tests: generation at the current ply, making a
// move and stepping to the next ply, stepping back and taking it back.
#include <vector>

#include "core/areas/array.h"

namespace dv::lab {

// Prepares the current ply for generation: the mover's castling copy, the check flag, no
// extension.
void enter_node();

// enter_node and movgen at the current ply; the list (incomplete when retflag = king_capturable).
std::vector<word> generate();

// The generated move from `from` to `to` of the given move type (castling: from and to 0), or 0.
word find_move(word from, word to, word type = 0);

// Makes the move at the current ply (recorded in pathmv, pfrom and pto as the search records it)
// and steps to the next ply with the other side to move.
void play(word move);

// Steps back one ply and takes back the move made there.
void take_back();

}  // namespace dv::lab
