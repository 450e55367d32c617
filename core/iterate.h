#pragma once
// Iterative deepening of the root search, with the aspiration windows and the root fail handling.

namespace dv {

// Searches the root position to increasing depths from depth + 1 (the caller sets depth 0).
// Leaves the last iteration's line in pv row 1 and value(1), the last accepted value in eval,
// and the root position on the board.
void iterate();

// The aspiration window around eval for the next iteration, kept clear of the draw band.
void setwindow();

// Root fail high: widens the upper bound; retflag 0 search again, 1 accept.
void failhi();

// Root fail low: widens the lower bound.
void faillo();

}  // namespace dv
