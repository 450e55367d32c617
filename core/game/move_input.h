#pragma once
// Operator move input: the text in cmdline read as a move of the side to move at the ply.
#include "core/areas/array.h"

namespace dv {

// A list of the moves a text is matched against: packed moves (0 = ruled out), their number and
// their gives-check flags.
struct inputlist {
    const arr<word, 1, 199>& moves;
    word count;
    const arr<word, 1, 199>& checks;
};

// Lists the legal moves at ply into inlist and reads cmdline against them. retflag 0: the move
// is in curmove; 1: no single legal move was named (the reason printed when printflag is not 0).
void input(word& printflag);

// Matches cmdline against the list. retflag 0 one move (in curmove), 1 ambiguous, 2 illegal,
// 3 unrecognizable. Several promotions of one move ask the operator for the piece.
void inpars(const inputlist& list);

}  // namespace dv
