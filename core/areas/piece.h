#pragma once
// Piece codes, on the board and in the piece lists: the type of the piece, positive for the
// program's pieces and negative for the opponent's; 0 an empty square, 99 a square off the board.
// A side's piece has the code type times the side's sign; the type of a code is its absolute value.
//
// Piece lists: the program's pieces take entries 1..16 and the opponent's 17..32. Entry 33 is a
// sink, the entry of every empty square, so that a move that captures nothing writes its capture
// bookkeeping there harmlessly.
#include "core/areas/array.h"

namespace dv {

namespace piece {
constexpr word empty = 0;
constexpr word pawn = 1;
constexpr word knight = 2;
constexpr word bishop = 3;
constexpr word rook = 4;
constexpr word queen = 5;
constexpr word king = 6;
constexpr word offboard = 99;
}  // namespace piece

constexpr word piece_type(word code) { return code < 0 ? -code : code; }

// Material units by type: knight 2, bishop 3, rook 5, queen 9; pawns and kings count none.
constexpr word material_units[piece::king + 1] = {0, 0, 2, 3, 5, 9, 0};

constexpr word last_program_entry = 16;
constexpr word last_opponent_entry = 32;
constexpr word sink_entry = 33;

}  // namespace dv
