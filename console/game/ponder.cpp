#include "console/game/ponder.h"

#include <algorithm>

#include "console/game/game_move.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/pv_row.h"
#include "core/board/attack.h"
#include "core/board/move_gen.h"
#include "core/game/driver.h"
#include "core/game/move_input.h"
#include "core/game/move_text.h"
#include "core/search/repeat.h"
#include "core/time/cptime.h"
#include "io/format.h"
#include "io/unit_numbers.h"

namespace dv {
namespace {

void opponent_at_ply2() {
    ply = 2;
    side = 2;
    sign = -1;
}

// The opponent's moves in the position where the predicted move is due, for typed moves to be
// read against while the board holds the predicted move; as many as the operator's list holds.
void list_replies() {
    lstart(2) = 1;
    lend(2) = 0;
    plylim = 2;
    pfrom(1) = rootpos(4);
    pto(1) = rootpos(5);
    // The generator reads the mover's rights and check flag at the ply; what the last search
    // left there belongs to another position.
    castrt(4) = castrt(2);
    inchk(2) = attack(1, ksq(2));
    extflag(2) = 0;
    movgen();
    const word n = std::min<word>(lend(2), listmax);
    for (word g = 1; g <= n; ++g) {
        ponlist.moves(g) = mvlist(g);
        mfrom = extrc2(mvlist(g));
        if (ilegal(2) != 0) ponlist.moves(g) = 0;
        ponlist.checks(g) = givchk(2) != 0 ? 1 : 0;
    }
    ponlist.count = n;
}

// Takes the predicted move back off the board.
void take_back_prediction() {
    mfrom = extrct(predpk);
    opponent_at_ply2();
    capt(2) = mcapt;
    restore();
}

}  // namespace

void ponder() {
    const word last_from = rootpos(7), last_to = rootpos(8), last_type = rootpos(9);
    auto put_back_last = [&] {
        rootpos(7) = last_from;
        rootpos(8) = last_to;
        rootpos(9) = last_type;
    };
    if (ponhit != 0 || predpk == 0 || timedmode == 0) {
        put_back_last();
        retflag = ponder_nothing;
        return;
    }
    mfrom = extrct(predpk);
    rootpos(7) = predfrom = mfrom;
    rootpos(8) = predto = mto;
    rootpos(9) = predtyp = mtype;
    opponent_at_ply2();
    outmove(givchk(2) != 0 ? 1 : 0, 1);
    list_replies();
    mfrom = extrct(predpk);

    const word number = (oppmoves + mymoves) / 2 + 1;
    const auto text = words{movetext.at(1), 10};
    const fmt_text tmpl =
        mycolor == 1 ? fmt_text("(1x,'pondering',i3,'.',' ...  ',10a1)") : fmt_text("(1x,'pondering',i3,'.',' ',10a1)");
    if (statlvl >= 2) fwrite(console_out, tmpl, {number, text});
    fwrite(game_log, tmpl, {number, text});
    for (long k = 1; k <= 30; ++k) savline(k) = movetext(k);

    castsv();
    playmv();
    oppmoves += 1;
    ply = 0;
    hlen += 1;
    repeat(iwork);
    pondering = 1;
    driver();
    hlen -= 1;
    oppmoves -= 1;

    if ((abortflg != 0 || stopflg != 0) && ponmatch == 0) {
        ponhit = 0;
        pondering = 0;
        take_back_prediction();
        put_back_last();
        // Only a typed line stops it; an abort without one (the host withdrew the search, or the
        // time ran out in true-value mode) leaves no line to act on.
        retflag = stopflg != 0 ? ponder_abandoned : ponder_nothing;
        return;
    }
    clocknow = readclock();
    ponhit = 1;
    take_back_prediction();
    pondering = 0;
    if (ponmatch != 0) {
        // The predicted move is now the opponent's move: rootpos words 7-9 keep it.
        mfrom = extrct(predpk);
        for (long k = 1; k <= 30; ++k) cmdline(k) = savline(k);
        retflag = ponder_predicted;
        return;
    }
    put_back_last();
    retflag = ponder_nothing;
}

void keeppv() {
    if (ponhit != 0) {
        retflag = pv_kept;
        const bool castling = mtype == castyp(1) || mtype == castyp(2);
        if (predtyp == mtype && (castling || (predto == mto && predfrom == mfrom))) return;
    }
    for (long i = 1; i <= pvrow::words; ++i) pv(i, 1) = 0;
    retflag = pv_cleared;
}

}  // namespace dv
