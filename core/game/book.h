#pragma once
// Opening book: the program's move chosen among the root moves whose positions the book files
// score, and the opponent's predicted reply.

namespace dv {

// The book files on book_white, book_black and book_main, opened by the caller.
// inbook 1 when a move was chosen: pv(1,1) the move, pv(2,1) the predicted reply (length word 2)
// or none (length word 1), depth word 0, value(1) = evscore its value, eval the best value, depth 0.
void book();

// Forgets the record and the file of the last book probe (part of the engine reset).
void bookreset();

}  // namespace dv
