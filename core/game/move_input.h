#pragma once
// Operator move input: the text in cmdline read as a move of the side to move at the ply.
#include "core/areas/array.h"

namespace dv {

// The most moves a text is matched against: what the operator-input lists hold.
inline constexpr long listmax = 199;

// A list of the moves a text is matched against: packed moves (0 = ruled out), their number and
// their gives-check flags.
struct inputlist {
    const arr<word, 1, listmax>& moves;
    word count;
    const arr<word, 1, listmax>& checks;
};

// Lists the legal moves at ply into inlist and reads cmdline against them. retflag input_move:
// the move is in curmove; input_no_move: no single legal move was named (the reason printed when
// printflag is not 0).
void input(word printflag);
inline constexpr word input_move = 0;
inline constexpr word input_no_move = 1;

// Matches cmdline against the list, the result in retflag. Several promotions of one move ask
// the operator for the piece.
void inpars(const inputlist& list);
inline constexpr word move_found = 0;  // exactly one move of the list (its fields in curmove)
inline constexpr word move_ambiguous = 1;
inline constexpr word move_illegal = 2;  // a move, but none of the list
inline constexpr word move_unrecognizable = 3;

}  // namespace dv
