#include "core/search/validmv.h"

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/move_type.h"
#include "core/areas/piece.h"
#include "core/game/move_text.h"

namespace dv {
namespace {

bool empty(word from, word to) {
    for (word s = from; s <= to; ++s)
        if (board(s) != piece::empty) return false;
    return true;
}

// Castling needs the rights of the side and of its working copy, and the squares between king
// and rook empty.
bool castling_valid() {
    const word r = rowoff(side);
    if (castrt(side) == 0 || castrt(ply + 2) == 0) return false;
    const bool kingside = mtype == movetype::castle_king_side;
    word bit, lo, hi;
    if (mycolor == 1) {
        bit = kingside ? 1 : 2;
        lo = r + (kingside ? 23 : 26);
        hi = r + (kingside ? 24 : 28);
    } else {
        bit = kingside ? 2 : 1;
        lo = r + (kingside ? 27 : 23);
        hi = r + (kingside ? 28 : 25);
    }
    return (castrt(side) & bit) != 0 && (castrt(ply + 2) & bit) != 0 && empty(lo, hi);
}

}  // namespace

word validmv(word m) {
    mfrom = extrct(m);
    bool ok;
    if (mtype == movetype::castle_king_side || mtype == movetype::castle_queen_side) {
        ok = castling_valid();
    } else if (mtype == movetype::en_passant) {
        ok = board(mfrom) == piece::pawn * sign && board(mto) == piece::empty &&
             board(mto - 10 * sign) == -piece::pawn * sign;
    } else if (mtype == movetype::null_move) {
        ok = false;  // the null move stands on no square
    } else {
        const word c = board(mto);
        ok = board(mfrom) == mpiece * sign && piece_type(c) == mcapt;
    }
    return ok ? 0 : 1;
}

}  // namespace dv
