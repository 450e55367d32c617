#pragma once
// Game listings from the history file, and the corrections that rebuild the game from it.
#include "core/array.h"

namespace dv {

// The "h" listing, two half-moves a line with their times: on the console when dest is 0, in the
// game log otherwise.
void hcmnd(word dest);

// The "pg" listing: the bare moves packed into lines of the width given from column 4 of cmdline.
void pgcmnd();

// "r n" and "rk n": the game rebuilt up to the opponent's n-th move, by replaying the history
// file or moves keyed in. Columns 1-2 blank and the number in columns 3-5: the quiet replay that
// the forced move and a continued game use.
void rcmnd();
// That quiet replay up to the position with the opponent to move (its next move, oppmoves + 1);
// the predicted move survives it.
void replay_to_opponent_move();

// "f": replaces the program's last move by one the operator types, then rebuilds the game.
void fcmnd();

}  // namespace dv
