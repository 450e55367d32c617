#pragma once
// Iterative deepening of the root search, with the aspiration windows and the root fail handling.

#include "core/areas/array.h"

namespace dv {

// Searches the root position to increasing depths from depth + 1 (the caller sets depth 0).
// Leaves the last iteration's line in pv row 1 and value(1), the last accepted value in eval,
// and the root position on the board.
void iterate();

// Clears the stop flags and readies the root position for a search: its piece lists and the
// evaluation's tables.
void rootprep();

// One search pass at the current depth and root window over the root list, from listix(1) on
// with the root marks as they stand.
void searchpass();

// The search passes of one iteration at the current depth and root window, until the result is
// accepted: a fail low starts the root list afresh, a fail high searches on from the failing move.
void iteration();

// The aspiration window around eval for the next iteration, kept clear of the draw band.
void setwindow();

// Root fail high: widens the upper bound; retflag says what follows.
void failhi();
inline constexpr word failhi_again = 0;   // search again
inline constexpr word failhi_accept = 1;  // accept the value

// Root fail low: widens the lower bound.
void faillo();

// Forgets the hard limit of the last fail low (part of the engine reset).
void iterreset();

}  // namespace dv
