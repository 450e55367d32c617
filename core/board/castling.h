#pragma once
// Where king and rook stand before and after each castling, for the home row of offset 0.
// The board is rotated when the program plays black, so the squares depend on its colour.
#include "core/areas/array.h"
#include "core/areas/move_type.h"

namespace dv {

struct castle_squares {
    word kfrom, kto;  // king
    word rfrom, rto;  // rook
};

// type: one of the two castling move types; colour = mycolor.
constexpr castle_squares castling(word colour, word type) {
    const bool king_side = type == movetype::castle_king_side;
    if (colour == 1) return king_side ? castle_squares{25, 23, 22, 24} : castle_squares{25, 27, 29, 26};
    return king_side ? castle_squares{26, 28, 29, 27} : castle_squares{26, 24, 22, 25};
}

}  // namespace dv
