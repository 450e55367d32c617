#pragma once
// Game moves: playing a game move and taking it back once, its text and check mark, the
// fifty-move count, and the castling rights saved before a search.
#include "core/areas/array.h"

namespace dv {

// Plays the move in curmove at ply (1 the program's, 2 the opponent's) as the game move.
void playmv();
// Takes back the move of the last playmv; the caller sets ply, side, sign, curmove and capt(ply).
void restore();
// The fifty-move update of playmv on its own: hlen := 0 for an irreversible move.
void fifty();
// Saves castrt(1) and castrt(2) into rootpos words 11 and 12.
void castsv();
// Writes the game move in curmove by `mover` (1 the program, 2 the opponent) into movetext with
// its check mark, the mate mark when `mates`, and keeps it in rootpos as that side's last move.
void announce(word mover, bool mates);
// Puts the castling rights saved by castsv back.
void castrs();

}  // namespace dv
