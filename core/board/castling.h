#pragma once
// Where king and rook stand before and after each castling, for the home row of offset 0.
// The board is rotated when the program plays black, so the squares depend on its colour.
#include "core/areas/array.h"

namespace dv {

struct castle_squares {
    word kfrom, kto;  // king
    word rfrom, rto;  // rook
};

// type 1 = o-o, 2 = o-o-o; colour = mycolor.
constexpr castle_squares castling(word colour, word type) {
    if (colour == 1) return type == 1 ? castle_squares{25, 23, 22, 24} : castle_squares{25, 27, 29, 26};
    return type == 1 ? castle_squares{26, 28, 29, 27} : castle_squares{26, 24, 22, 25};
}

}  // namespace dv
