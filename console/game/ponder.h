#pragma once
// Thinking on the opponent's time.

namespace dv {

// Plays the predicted reply and searches the program's answer while the opponent thinks; the
// board is the same afterwards. retflag 0: nothing to act on; 1: abandoned for the line now in
// cmdline; 2: the opponent played the predicted move (in curmove, its text in cmdline).
void ponder();

// retflag 1 when a pondering result stands and the opponent's move in curmove is the predicted
// one (pv row 1 then gives the program's move); otherwise 0 and pv row 1 is cleared.
void keeppv();

}  // namespace dv
