#pragma once
// One move of the program.

namespace dv {

// Thinks about the program's move at the root position: root list, time target, then a book
// move or iterative deepening, then the statistics line. Leaves the move in pv(1,1), the line's
// length in pv_length(1) (0: no legal move), its score in eval and value(1), and inbook.
void driver();

// Forgets the clock readings of the last move (part of the engine reset).
void drivereset();

}  // namespace dv
