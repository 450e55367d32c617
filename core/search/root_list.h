#pragma once
// The root move list: legal moves of the program, scored by a short true-value search and put in
// the order in which the search tries them.

namespace dv {

// Builds mvlist(1..lend(1)) best first with its root records rootrec, sets easy, and leaves
// tlimit at the target of the short search. Needs the root position with the program to move.
void sortply1();

// The first step of sortply1: the program's legal moves as mvlist(1..lend(1)) in generation
// order, at most the 200 that the root records hold, each with a root record holding only the
// move. retflag king_capturable (and no list) when a king can be taken.
void rootmoves();

}  // namespace dv
