#include "core/eval/pieces.h"

#include <cstdlib>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"

namespace dv {

namespace {

// Open and half-open column terms of a rook on column c, as a gain for the rook's own side.
word rookcolumn(word c, bool program) {
    const auto& owncnt = program ? pfcnt1.ref() : pfcnt2.ref();
    const auto& enemyweak = program ? weak2.ref() : weak1.ref();
    word t = 0;
    if (pfcnt1(c) + pfcnt2(c) == 0) {
        t += scoreprm(78);
    } else if (owncnt(c) == 0) {
        t += scoreprm(75);
        if (enemyweak(c) != 0) t += scoreprm(138);
    }
    return t;
}

// Rook behind a single passed pawn on its column; the value is from the program's view.
word rookpasser(word c, word r, bool program) {
    if (passer1(c) == 0) {
        if (passer2(c) != 0 && pfcnt2(c) == 1 && r >= pffirst2(c)) {
            return program ? (9 - pffirst2(c)) * scoreprm(74) : (pffirst2(c) - 9) * scoreprm(74);
        }
    } else if (pfcnt1(c) == 1 && r <= pflast1(c)) {
        return program ? (pflast1(c) - 2) * scoreprm(74) : -(pflast1(c) - 2) * scoreprm(74);
    }
    return 0;
}

// Each side's terms are summed in a local and added once: a store to pscore per term would have
// to be written out and read back around every table read.
void opponent_pieces() {
    word sum = 0;
    bool bishop = false;
    for (long i = plfirst(2); i <= lastpc(2); ++i) {
        const word sq = plsq(i);
        if (sq == 0) continue;  // captured
        const word c = fileof(sq);
        const word r = rankof(sq);
        switch (pltype(i)) {
            case -5:
                sum -= pcsq(sq, 2);
                sum += ksafe1;
                break;
            case -4: {
                sum -= pcsq(sq, 3);
                sum -= rookcolumn(c, false);
                sum += rookpasser(c, r, false);
                const word left = board(sq - 1), right = board(sq + 1);
                if ((left < 0 || left == 99) && (right < 0 || right == 99)) sum += scoreprm(81);
                break;
            }
            case -3:
                sum -= pcsq(sq, 4);
                if (bishop) sum -= scoreprm(1);
                bishop = true;
                break;
            case -2:
                sum -= pcsq(sq, 5);
                if (outpost2(sq) == 1 && r <= pffirst1(c - 1) && r <= pffirst1(c + 1)) {
                    sum -= scoreprm(28);
                }
                break;
            default: break;
        }
    }
    pscore += sum;
}

void program_pieces() {
    word sum = 0;
    bool bishop = false;
    for (long i = plfirst(1); i <= lastpc(1); ++i) {
        const word sq = plsq(i);
        if (sq == 0) continue;  // captured
        const word c = fileof(sq);
        const word r = rankof(sq);
        switch (pltype(i)) {
            case 2:
                sum += pcsq(sq, 11);
                if (outpost1(sq) == 1 && pflast2(c - 1) <= r && pflast2(c + 1) <= r) {
                    sum += scoreprm(28);
                }
                break;
            case 3:
                sum += pcsq(sq, 10);
                if (bishop) sum += scoreprm(1);
                bishop = true;
                break;
            case 4: {
                sum += pcsq(sq, 9);
                sum += rookcolumn(c, true);
                sum += rookpasser(c, r, true);
                if (board(sq - 1) > 0 && board(sq + 1) > 0) sum -= scoreprm(81);
                break;
            }
            case 5:
                sum += pcsq(sq, 8);
                sum -= ksafe2;
                break;
            default: break;
        }
    }
    pscore += sum;
}

}  // namespace

void pcscore() {
    opponent_pieces();
    program_pieces();
}

long bishopsq(long s) {
    const word code = s == 1 ? 3 : -3;
    for (long i = plfirst(s); i <= pllast(s); ++i) {
        if (pltype(i) == code) return plsq(i);
    }
    std::exit(100 + static_cast<int>(s));
}

void oppbish() {
    if (pcmat1 != 3 || pcmat2 != 3 || std::abs(mscore) > 2000) return;
    // A divisor of 0 (set by the operator) leaves the sum undivided rather than trapping.
    if (sqcolor(bishopsq(1)) != sqcolor(bishopsq(2)) && scoreprm(4) != 0) pscore /= scoreprm(4);
}

}  // namespace dv
