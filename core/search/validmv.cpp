#include "core/search/validmv.h"

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/game/move_text.h"

namespace dv {
namespace {

bool empty(word from, word to) {
    for (word s = from; s <= to; ++s)
        if (board(s) != 0) return false;
    return true;
}

// Castling needs the rights of the side and of its working copy, and the squares between king
// and rook empty.
bool castling_valid() {
    const word r = rowoff(side);
    if (castrt(side) == 0 || castrt(ply + 2) == 0) return false;
    const bool kingside = mtype == 1;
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
    if (mtype == 1 || mtype == 2) {
        ok = castling_valid();
    } else if (mtype == 3) {
        ok = board(mfrom) == sign && board(mto) == 0 && board(mto - 10 * sign) == -sign;
    } else if (mtype == 8) {
        ok = false;  // the null move stands on no square
    } else {
        const word c = board(mto);
        ok = board(mfrom) == mpiece * sign && (c < 0 ? -c : c) == mcapt;
    }
    return ok ? 0 : 1;
}

}  // namespace dv
