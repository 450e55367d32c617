#pragma once
// Terms of the knights, bishops, rooks and queens of both sides.

namespace dv {

// Adds the piece terms of both sides to pscore: piece-square tables, bishop pair, outposts, rooks
// on open columns and behind passed pawns, trapped rooks, and each queen's share of the enemy
// king's safety. Reads the pawn flags and ksafe1/ksafe2 of the same evaluation.
void pcscore();

// Lone bishops of opposite colours with at most two pawns of material difference: divides pscore
// by p4, truncating toward zero.
void oppbish();

// Square of the bishop of side 1 or 2 in its piece list; stops the program with code 100 + side
// when there is none, since the piece material then disagrees with the lists.
long bishopsq(long s);

}  // namespace dv
