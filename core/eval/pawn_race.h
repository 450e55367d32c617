#pragma once
// Passed-pawn race against a side without pieces.

namespace dv {

// Scores the passed pawns that run to promotion unstopped, the race between the two sides and
// king and pawns against king by the opposition; adds to pscore. The board is back as it was.
void pawnrace();

}  // namespace dv
