#include "core/board/move_gen.h"

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/packed_move.h"
#include "core/board/attack.h"
#include "core/board/castling.h"
#include "core/board/rays.h"

namespace dv {
namespace {

// Appends a move to the ply's list. mvlist is shared by all plies; a list that would run past
// its end keeps the moves that fit.
void append(word move) {
    if (lend(ply) >= mvlist.hi) return;
    lend(ply) += 1;
    mvlist(lend(ply)) = move;
}

bool free_of_attack(word square) { return attack(-sign, square) == 0; }

// A pawn move; on the last row it becomes the promotions queen, knight, rook, bishop (queen and
// knight only when captures alone are wanted).
void pawnmove(word from, word to, word captured) {
    const bool last_row = sign > 0 ? to >= 91 : to < 30;
    if (!last_row) {
        append(pack_move(1, captured, to, from, 0));
        return;
    }
    append(pack_move(1, captured, to, from, 7));
    append(pack_move(1, captured, to, from, 4));
    if (caponly == 1) return;
    append(pack_move(1, captured, to, from, 6));
    append(pack_move(1, captured, to, from, 5));
}

// In captures-only mode an advanced pawn still pushes when no enemy pawn stands two rows ahead.
bool quiet_push_allowed(word f) {
    const word ahead = f + 20 * sign;
    const bool advanced = sign > 0 ? f >= 61 : f < 60;
    if (!advanced) return false;
    for (word q = ahead - 1; q <= ahead + 1; ++q)
        if (board(q) == -sign) return false;
    return true;
}

}  // namespace

void movgen() {
    lend(ply) = lstart(ply) - 1;
    caponly = ply > plylim && extflag(ply) == 0 && inchk(ply) == 0 ? 1 : 0;
    if (ply <= plylim && castrt(ply + 2) != 0) gencast();
    genep();
}

// Castling with the rook of column 2 (rights bit 1) is tested before the one of column 9 (bit 2).
void gencast() {
    if (inchk(ply) != 0) return;
    const word r = rowoff(side);
    for (word bit = 1; bit <= 2; ++bit) {
        if ((castrt(ply + 2) & bit) == 0) continue;
        const word type = (bit == 1) == (mycolor == 1) ? 1 : 2;
        const castle_squares c = castling(mycolor, type);
        if (board(r + c.rfrom) != 4 * sign || board(r + c.kfrom) != 6 * sign) continue;
        const word step = c.rfrom < c.kfrom ? -1 : 1;
        bool ok = true;
        for (word q = c.kfrom + step; ok && q != c.rfrom; q += step) ok = board(r + q) == 0;
        for (word q = c.kfrom + step; ok && q != c.kto + step; q += step) ok = free_of_attack(r + q);
        if (ok) append(pack_move(0, 0, 0, 0, type));
    }
}

void genep() {
    const word a = ply >= 2 ? pfrom(ply - 1) : rootpos(7);
    const word b = ply >= 2 ? pto(ply - 1) : rootpos(8);
    if ((b - a == 20 || a - b == 20) && board(b) == -sign) {
        const word to = b + 10 * sign;
        if (board(b - 1) == sign) append(pack_move(1, 1, to, b - 1, 3));
        if (board(b + 1) == sign) append(pack_move(1, 1, to, b + 1, 3));
    }
    genpiece();
}

void genpiece() {
    for (word i = plfirst(side); i <= lastpc(side); ++i) {
        genpc = pltype(i) * sign;
        cursq = plsq(i);
        if (genpc < 2) continue;
        const bool slides = dirfst(genpc) < 9;
        if (slides && caponly == 1) {
            // Only the first piece along each line matters: jump to it.
            for (word d = dirfst(genpc); d <= dirlst(genpc); ++d) {
                const word q = first_occupied(cursq, d, occupy);
                if (q == 0) continue;
                const word c = board(q) * sign;
                if (c == -6) {
                    retflag = king_capturable;
                    return;
                }
                if (c < 0) append(pack_move(genpc, -c, q, cursq, 0));
            }
            continue;
        }
        for (word d = dirfst(genpc); d <= dirlst(genpc); ++d) {
            for (word q = cursq + dirs(d);; q += dirs(d)) {
                if (board(q) == 99) break;
                const word c = board(q) * sign;
                if (c == -6) {
                    retflag = king_capturable;
                    return;
                }
                if (c > 0) break;
                if (c < 0) {
                    append(pack_move(genpc, -c, q, cursq, 0));
                    break;
                }
                if (caponly != 1) append(pack_move(genpc, 0, q, cursq, 0));
                if (!slides) break;
            }
        }
    }
    retflag = moves_listed;
    genpawn();
}

void genpawn() {
    for (word i = pawnfst(side); i <= pllast(side); ++i) {
        if (pltype(i) != sign) continue;
        const word f = plsq(i);
        cursq = f;
        word last = 27;
        if (caponly == 1) last = quiet_push_allowed(f) ? 27 : 26;
        else if (sign > 0 ? f < 40 : f >= 81) last = 28;
        for (word d = 25; d <= last; ++d) {
            const word q = f + dirs(d) * sign;
            if (d <= 26) {
                if (board(q) == 99) continue;
                const word c = board(q) * sign;
                if (c >= 0) continue;
                if (c == -6) {
                    retflag = king_capturable;
                    return;
                }
                pawnmove(f, q, -c);
            } else {
                if (board(q) != 0) break;
                pawnmove(f, q, 0);
            }
        }
    }
    retflag = moves_listed;
}

}  // namespace dv
