#include "console/game/board_line.h"

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/piece.h"
#include "core/areas/square.h"
#include "io/word.h"

namespace dv {
namespace {

// The square shown at rank row i (0 = rank 8) and file j (0 = a-file): the board as it stands
// when the program plays black, turned through 180 degrees when it plays white.
word square_at(long i, long j) {
    const word s = first_square + 10 * i + j;
    return mycolor == 1 ? 121 - s : s;
}

char piece_letter(word code) {
    constexpr char letters[] = "PNBRQK";
    const word type = piece_type(code);
    const bool white = (code > 0) == (mycolor == 1);
    const char c = letters[type - 1];
    return white ? c : static_cast<char>(c - 'A' + 'a');
}

}  // namespace

void genfen(arr<word, 1, 80>& buffer) {
    buffer.fill(charword(' '));
    long col = 1;
    auto put = [&](char c) { buffer(col++) = charword(c); };
    for (long i = 0; i < 8; ++i) {
        word empty = 0;
        for (long j = 0; j < 8; ++j) {
            const word code = board(square_at(i, j));
            if (code == piece::empty) {
                ++empty;
                continue;
            }
            if (empty != 0) put(static_cast<char>('0' + empty));
            empty = 0;
            put(piece_letter(code));
        }
        put('/');
    }
    put(' ');
    put(mycolor == 1 ? 'w' : 'b');
    // Rights bit 1 is the rook of board column 2: the king's rook while the program plays white.
    const word mine = castrt(1), theirs = castrt(2);
    const word kingside = mycolor == 1 ? 1 : 2, queenside = 3 - kingside;
    put(' ');
    if (mine & kingside) put(mycolor == 1 ? 'K' : 'k');
    if (mine & queenside) put(mycolor == 1 ? 'Q' : 'q');
    put(' ');
    if (theirs & kingside) put(mycolor == 1 ? 'k' : 'K');
    if (theirs & queenside) put(mycolor == 1 ? 'q' : 'Q');
}

}  // namespace dv
