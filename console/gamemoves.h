#pragma once
// Game moves: playing and taking back the move in curmove as a move of the game.

namespace dv {

// Plays the move in curmove at ply (1 the program's, 2 the opponent's) as the game move.
void playmv();
// Takes back the last move playmv played (curmove, ply, side, sign and capt(ply) set).
void restore();
// Keeps the castling rights of the game position in rootpos words 11 and 12.
void castsv();

}  // namespace dv
