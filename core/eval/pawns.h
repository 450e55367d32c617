#pragma once
// Pawn structure, passed pawns and the pawn table.

namespace dv {

// Scores the pawn structure (from the pawn table, or pawnsx on a miss), runs the pawn race when a
// side with a passed pawn faces no pieces, then scores the passed pawns. Adds to pscore; sets the
// passed and weak flags, anypass1/2, pflags and passdef.
void pawns();

// The structure computation of pawns on a miss: adds its terms, doubled, to pscore and stores the
// entry at pslot, which pawns must have set.
void pawnsx();

}  // namespace dv
