#include "core/eval/evaluate.h"

#include <algorithm>
#include <cstdlib>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/areas/piece.h"
#include "core/areas/score.h"
#include "core/eval/develop.h"
#include "core/eval/drawend.h"
#include "core/eval/king_safety.h"
#include "core/eval/pawns.h"
#include "core/eval/pieces.h"
#include "core/eval/scoreprm.h"

namespace dv {

namespace {

// The lazy cut of the horizon steps relies on every positional sum lying inside these bounds.
void widen_posbounds() {
    posmin = std::min<word>(posmin, pscore);
    posmax = std::max<word>(posmax, pscore);
}

// A side without pawns: with no more than a bishop or two knights its lead does not count, and
// more than four units down against the other side's pieces and pawns it is lost.
word pawnless(word v) {
    if (npawn1 == 0) {
        if (v >= 0 && pcmat1 <= 4) v = pscore;
        if (pcmat1 - (pcmat2 + npawn2) < -4) v -= 10000;
    } else if (npawn2 == 0) {
        if (v < 0 && pcmat2 <= 4) v = pscore;
        if (pcmat2 - (pcmat1 + npawn1) < -4) v += 10000;
    }
    return v;
}

}  // namespace

void evaluate() {
    pscore = 0;
    word v;
    if (npawns == 0) {
        if (pcmat1 <= 4 && pcmat2 <= 4) {
            // Nothing left to mate with: a draw, and outside the lift of the draw band. The same
            // holds while the root search has a mate in hand; the mate comes from the search's own
            // mate scores, never from this value.
            evscore = ply + drawscore;
            return;
        }
        mateval();
        v = evscore;
    } else {
        prefetch_kings();
        pawns();
        trade();
        if (devdone == 0) develop();
        if (pflags == 1 || pflags == 2) {
            retflag = ending_not_drawn;
            if (pcmat1 + pcmat2 == 3 || pcmat1 + pcmat2 == 0) drawend();
            if (retflag == drawn_ending) return;
        }
        kingp();
        kingn();
        pcscore();
        oppbish();
        v = mscore + pscore;
        evscore = v;
        widen_posbounds();
        if (npawn1 == 0 || npawn2 == 0) {
            v = pawnless(v);
            evscore = v;
        }
    }
    if (v >= drawscore) evscore = v + draw_band;
}

void mateval() {
    const bool progwins = mscore >= 0;
    const word w = progwins ? 5 : -5;
    const word lose = progwins ? ksq(2) : ksq(1);
    const word win = progwins ? ksq(1) : ksq(2);
    pscore += progwins ? mattab(lose) : -mattab(lose);
    for (long i = 1; i <= pllast(2); ++i) {
        const word sq = plsq(i);
        if (sq == 0) continue;
        const word d = std::abs(fileof(lose) - fileof(sq)) + std::abs(rankof(lose) - rankof(sq));
        pscore -= d * w;
    }
    if (fileof(win) == 4 || fileof(win) == 7) pscore += w;
    if (rankof(win) == 4 || rankof(win) == 7) pscore += w;
    evscore = mscore + pscore;
    widen_posbounds();
    if (pcmat1 - pcmat2 <= -5) evscore -= 10000;
    if (pcmat2 - pcmat1 <= -5) evscore += 10000;
}

void trade() {
    passdef += pscore;
    const word amount = scoreprm(trade_amount);
    word t;
    if (mscore >= 3000) {
        t = amount;
    } else if (mscore <= -3000) {
        t = -amount;
    } else if (passdef > scoreprm(trade_window)) {
        t = amount;
    } else if (passdef < -scoreprm(trade_window)) {
        t = -amount;
    } else {
        return;
    }
    // Trades counted in a local and added once: each addition to pscore in memory would wait for
    // the store of the one before.
    word trades = 0;
    if (t > 0) {
        for (long i = 1; i < ply; i += 2) {
            if (capt(i) <= -piece::knight) ++trades;
            else if (capt(i) == -piece::pawn) --trades;
        }
    } else if (t < 0) {
        for (long i = 2; i < ply; i += 2) {
            if (capt(i) >= piece::knight) ++trades;
            else if (capt(i) == piece::pawn) --trades;
        }
    }
    pscore += trades * t;
}

}  // namespace dv
