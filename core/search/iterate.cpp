#include "core/search/iterate.h"

#include <algorithm>

#include "core/areas/ctlcom.h"
#include "core/areas/debug_bits.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/pv_row.h"
#include "core/areas/score.h"
#include "core/areas/shared_word.h"
#include "core/areas/splitcom.h"
#include "core/board/attack.h"
#include "core/board/make_move.h"
#include "core/board/position.h"
#include "core/eval/evprep.h"
#include "core/game/inform.h"
#include "core/game/move_text.h"
#include "core/game/progress_lines.h"
#include "core/hooks.h"
#include "core/search/setply.h"
#include "core/search/split.h"
#include "core/search/split_rules.h"
#include "core/search/splitlock.h"
#include "core/tables/tree_store.h"
#include "core/time/cptime.h"
#include "io/format.h"
#include "io/unit_numbers.h"

namespace dv {
namespace {

// The hard limit a fail low shows is kept from the last fail low that computed it.
word hardlim = 0;

// The root move in curmove as text, with its check mark, for the fail lines.
void rootmovetext(word mv) {
    mfrom = extrct(mv);
    ply = 1;
    outmove(givchk(1) != 0 ? 1 : 0, 1);
}

// Is the root line's first move one of the root list? (It is not when the root has no legal
// move, or the first pass was stopped before any root move came back.)
bool rootline() {
    if (pv_length(1) == 0) return false;
    for (word k = 1; k <= lend(1); ++k)
        if (mvlist(k) == pv(1, 1)) return true;
    return false;
}

// Writes the previous iteration's variation into the tree table as exact entries with the full
// window, so the next iteration searches it first.
void replay() {
    // Idle processors read the debug bits while they pass help requests on.
    const word savedbits = dbgbits;
    post(dbgbits, savedbits & ~debugbit::no_stores);
    setply(1);
    value(-1) = -infinite_score;
    value(0) = infinite_score;
    const word len = pv_length(1);
    if (len >= 2) {
        for (word p = 1; p <= len; ++p) {
            pv(p, p) = pv(p, 1);
            pv(pvrow::length_word, p) = pv(pvrow::length_word, 1);
            pv(pvrow::depth_word, p) = pv(pvrow::depth_word, 1);
        }
        // A mate score comes two plies nearer in the deeper iteration.
        word r = value(1);
        const word size = score_size(r);
        if (size >= mate_min && size <= mate_test_max + 1) r += r > 0 ? 2 : -2;
        plylim = depth;
        while (ply <= len - 1) {
            mfrom = extrct(pv(ply, 1));
            pto(ply) = mto;
            pfrom(ply) = mfrom;
            ptype(ply) = mtype;  // makemv records the captured piece in capt
            castrt(ply + 2) = castrt(ply);
            makemv();
            value(ply) = value(ply - 2);
            setply(ply + 1);
            value(ply) = r;
            hstore();
            plylim = depth;
        }
        for (word p = len - 1; p >= 1; --p) {
            setply(p);
            mfrom = extrct(pv(p, 1));
            unmakemv();
        }
    }
    post(dbgbits, savedbits);
}

// The finished iteration's line, "->" marked (true-value mode: depth and time only).
void report() {
    setply(1);
    if (!rootline()) return;
    mfrom = extrct(pv(1, 1));
    makemv();
    if (abortflg == 0 && stopflg == 0 && statlvl >= 3) {
        if (truevalue == 0) {
            inform("->", 2);
        } else if (nodecnt + nodestot >= statnodes) {
            clocknow = readclock();
            iteration_line();
        }
    }
    setply(1);
    mfrom = extrct(pv(1, 1));
    unmakemv();
}

// Does a rule end the search after this iteration?
bool finished() {
    const word v = value(1);
    if (v < -mate_min && v > window(1)) return true;
    if (svbound < no_bound && v >= svbound) return true;
    if (svbound == no_bound && ((splitply(0) != 0 && depth == 2) || (v >= mate_min && v > prevval))) return true;
    if (splitply(0) != 0 && simulmode != 0) return true;
    if ((sdepth <= 59 && sdepth > depth) || (sdepth >= 60 && clocknow - srchstart < sdepth)) return false;
    return !(sdepth == 0 || (pondering != 0 && ponmatch == 0));
}

// A search stopped before any root move came back still has a move to play: the first of the
// list, the best of its order.
void keepfirstmove() {
    if (rootline() || lend(1) == 0) return;
    pv(1, 1) = mvlist(1);
    pv(pvrow::length_word, 1) = 1;
    pv(pvrow::depth_word, 1) = depth;
}

}  // namespace

void setwindow() {
    const word e = eval;
    const word d = drawscore;
    window(1) = e - 250;
    window(2) = e + 250;
    if (d <= e && e < d + draw_band) {
        window(1) = d - 1;
        window(2) = d + draw_band + 1;
    }
    if (e > d + draw_band && window(1) < d + draw_band) window(1) -= draw_band;
    if (e <= d && window(2) > d) window(2) += draw_band;
}

void rootprep() {
    clktick = 0;
    intflg = 0;
    abortflg = 0;
    nodechk = nodeint;
    locate();
    evprep();
}

void searchpass() {
    ply = 0;
    sign = -1;
    side = 2;
    {
        // Idle processors read the stop words and the paths meanwhile.
        split_guard g;
        clear_split_words();
    }
    nodechk = nodeint;
    control(1);
}

void iteration() {
    bool fresh = true;
    for (;;) {
        if (fresh) {
            listix(1) = 0;
            rootnod.fill(0);
            roothis.fill(0);
        }
        searchpass();
        if (abortflg != 0 || stopflg != 0 || truevalue != 0) break;
        // A bound that is already fully open cannot be widened: searching again would give
        // the same value for ever.
        if (value(1) <= window(1)) {
            if (raised != 0 || lowered == infinite_score) break;
            faillo();
            fresh = true;
        } else if (value(1) >= window(2)) {
            if (raised == infinite_score) break;
            failhi();
            if (retflag == failhi_accept) break;
            fresh = false;
        } else {
            break;
        }
    }
}

void iterate() {
    rootprep();
    window(1) = -infinite_score;
    window(2) = infinite_score;
    for (;;) {
        if (truevalue == 0) replay();
        raised = 0;
        lowered = 0;
        depth += 1;
        if (depth > dlimit - 2) return;
        if (trdepth > 0) {
            if (truevalue != 0) fwrite(console_out, "(1x,'*'/1x,'* true value search depth ',i2/1x,'*')", {depth});
            else fwrite(console_out, "(1x,'*'/1x,'* search depth ',i2/1x,'*')", {depth});
        }
        if (depth != 1 && truevalue == 0) setwindow();
        legal(1) = 1;
        iteration();
        if (value(1) > window(1)) eval = value(1);
        report();
        clocknow = readclock();
        if (abortflg != 0 || stopflg != 0) return keepfirstmove();
        nodeint = 20000;
        if (finished()) return;
    }
}

void failhi() {
    easy = 0;
    retflag = failhi_accept;
    word k = 1;
    while (k <= lend(1) && mvlist(k) != pv(1, 1)) ++k;
    if (k > lend(1)) return;
    rootnod(k) = 0;
    if (nodecnt + nodestot >= statnodes) {
        rootmovetext(mvlist(k));
        clocknow = readclock();
        if (statlvl > 0) failhigh_line();
    }
    if (raised < 1000 && window(2) < mate_min) {
        window(1) = window(2) - 1;
        window(2) += 1000;
        raised = 1000;
    } else if (raised < 9000 && window(2) < mate_min) {
        window(1) = window(2) - 1;
        window(2) += 8000;
        raised = 9000;
    } else {
        window(2) = infinite_score;
        raised = infinite_score;
    }
    listix(1) = 0;
    retflag = failhi_again;
}

void faillo() {
    easy = 0;
    if (nodecnt + nodestot >= statnodes) {
        rootmovetext(mvlist(1));
        clocknow = readclock();
        if (statlvl > 0) {
            if (sdepth == 0 && simulmode == 0) {
                hardlim = timeparm(5) != 0 ? 600 * tlimit : (timeparm(2) - (myclock + surplus)) * 100;
                hooks.host.engine_time_limit(hardlim);
            }
            const word k = lowered < 1000 ? 3 : lowered < 9000 ? 5 : 6;
            faillow_line(std::min(k * tlimit, hardlim));
        }
    }
    if (lowered < 1000 && window(1) > -mate_min) {
        window(1) -= 1000;
        lowered = 1000;
    } else if (lowered < 9000 && window(1) > -mate_min) {
        window(1) -= 8000;
        lowered = 9000;
    } else {
        window(1) = -infinite_score;
        lowered = infinite_score;
    }
}

void iterreset() { hardlim = 0; }

}  // namespace dv
