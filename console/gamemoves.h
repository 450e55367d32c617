#pragma once
// Game moves and draw claims: playing a game move and taking it back once, the fifty-move count,
// the castling rights saved before a search, the insufficient-material and repetition tests, and
// the ratings command.
#include "core/array.h"

namespace dv {

// Plays the move in curmove at ply (1 the program's, 2 the opponent's) as the game move.
void playmv();
// Takes back the move of the last playmv; the caller sets ply, side, sign, curmove and capt(ply).
void restore();
// The fifty-move update of playmv on its own: hlen := 0 for an irreversible move.
void fifty();
// Saves castrt(1) and castrt(2) into rootpos words 11 and 12.
void castsv();
// Can either side still mate? The answer in retflag.
void drawmt();
inline constexpr word mating_material = 0;
inline constexpr word no_mating_material = 1;  // neither side has the material to mate
// Records the game position at replist(hlen); returns 1 + the number of earlier game positions
// with the same key and side to move (the first two of them in repidx).
word repcnt();
// The "sr" command: the opponent's rating and the draw score.
void srcmnd();

// Routines nothing calls: restore2 and castsv2 are restore and castsv again; castrs puts the
// saved castling rights back.
void restore2();
void castsv2();
void castrs();

}  // namespace dv
