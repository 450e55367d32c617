#pragma once
// Thinking on the opponent's time.

#include "core/areas/array.h"

namespace dv {

// Plays the predicted reply and searches the program's answer while the opponent thinks; the
// board is the same afterwards. The outcome in retflag:
void ponder();
inline constexpr word ponder_nothing = 0;    // nothing to act on (also when ended without a line)
inline constexpr word ponder_abandoned = 1;  // abandoned for the line now in cmdline
inline constexpr word ponder_predicted = 2;  // the opponent played the predicted move (in curmove,
                                             // its text in cmdline)

// retflag pv_kept when a pondering result stands and the opponent's move in curmove is the
// predicted one (pv row 1 then gives the program's move); otherwise pv_cleared and pv row 1 is
// cleared.
void keeppv();
inline constexpr word pv_cleared = 0;
inline constexpr word pv_kept = 1;

}  // namespace dv
