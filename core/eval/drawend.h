#pragma once
// Endings the evaluation scores as drawn.

namespace dv {

// Rook-pawn endings with at most one bishop: either adjusts pscore, or scores a draw
// (evscore := ply + drawscore, retflag := drawn_ending). Stops the program with code 101 / 102
// when the side with piece material 3 has no bishop in its piece list.
void drawend();

}  // namespace dv
