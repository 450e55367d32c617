#pragma once
// Static evaluation of the position at the current ply, and the ending rules only it uses.

#include "core/areas/array.h"

namespace dv {

// Static score of the position in evscore (thousandths of a pawn, program's view): material plus
// the positional sum pscore; scores at or above drawscore are lifted by 100 so the band
// drawscore .. drawscore + 99 holds draws only. Widens posmin/posmax. Where the rook-pawn ending
// rules apply, their verdict is in retflag; elsewhere retflag is left alone.
void evaluate();
inline constexpr word ending_not_drawn = 0;
inline constexpr word drawn_ending = 1;

// Endings without pawns where a side has at least a rook's worth: drive the losing king to the
// edge (or the right corner) and the kings together; sets evscore, adds to pscore.
void mateval();

// With a clear lead, reward trading pieces and keeping pawns on the search path.
void trade();

}  // namespace dv
