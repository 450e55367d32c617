#pragma once
// Move types: mtype of the move in curmove, and bits 14-16 of a packed move. A castling packs
// as its type with every other field 0; an en-passant capture has the square the pawn moves to;
// a promotion's new piece has the type of the move type - 2. The null move has a type only in
// mtype.
#include "core/areas/array.h"

namespace dv::movetype {

constexpr word normal = 0;
constexpr word castle_king_side = 1;   // o-o
constexpr word castle_queen_side = 2;  // o-o-o
constexpr word en_passant = 3;
constexpr word promote_knight = 4;
constexpr word promote_bishop = 5;
constexpr word promote_rook = 6;
constexpr word promote_queen = 7;
constexpr word null_move = 8;

// The type of the piece that a promotion of move type t makes.
constexpr word promoted_type(word t) { return t - 2; }

}  // namespace dv::movetype
