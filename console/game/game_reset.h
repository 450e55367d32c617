#pragma once
// Resetting the board to an earlier position of the game.

namespace dv {

// "r n" and "rk n": the game rebuilt up to the opponent's n-th move, by replaying the history
// file or moves keyed in. Columns 1-2 blank and the number in columns 3-5: the quiet replay that
// the forced move and a continued game use.
void rcmnd();
// That quiet replay up to the position with the opponent to move (its next move, oppmoves + 1);
// the predicted move survives it.
void replay_to_opponent_move();

}  // namespace dv
