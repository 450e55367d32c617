/*
 * Carries the choice of one move from start to report. The counters are cleared and the clocks
 * read first, then the time limit is set, and the move comes from the book or else from the
 * iterative search. Results pass through shared globals, with the move in the first entry of pv.
 */
#include "core/driver.h"

#include <algorithm>

#include "console/clocktext.h"
#include "console/format.h"
#include "core/book.h"
#include "core/ctlcom.h"
#include "core/engcom.h"
#include "core/gamcom.h"
#include "core/hooks.h"
#include "core/htable.h"
#include "core/inform.h"
#include "core/iterate.h"
#include "core/makemove.h"
#include "core/movetext.h"
#include "core/rootlist.h"
#include "core/split.h"
#include "core/timecheck.h"
#include "core/timetarget.h"

namespace dv {
namespace {

// Clock outputs at the start of the move (t1, m1) and after its search (t2, m2).
word t1 = 0, m1 = 0, t2 = 0, m2 = 0;

void clearstats() {
    stopflg = 0;
    nsplits = 0;
    nodestot = 0;
    treehits = 0;
    kinghits = 0;
    pawnprobes = 0;
    pawnhits = 0;
    plysplt.fill(0);
    plyasgn.fill(0);
    plystop.fill(0);
    plyxtra.fill(0);
    plyfals.fill(0);
    tottime = ctltime = mrgtime = unsptime = spltime = 0;
    pidnodes.fill(0);
    idletm.fill(0);
}

void rootply() {
    ply = 1;
    side = 1;
    sign = 1;
}

// The book move is made only to print it with its predicted reply.
void showbookmove() {
    mfrom = extrct(pv(1, 1));
    rootply();
    makemv();
    inform("  ", 2);
    // Root state and move are set again so that unmakemv takes back this same move from ply 1,
    // whatever inform left in the globals.
    rootply();
    mfrom = extrct(pv(1, 1));
    unmakemv();
}

void statistics() {
    if (statlvl < 2) return;
    const word movesecs = (clocknow - mvstart) / 100;
    const word clocksecs = (clocknow - srchstart) / 100 + myclock;
    const float ratio = static_cast<float>(m2 - m1) / static_cast<float>(std::max<word>(t2 - t1, 1));
    const word treepct = treehits * 100 / std::max<word>(nodestot, 1);
    const word pawnpct = pawnhits * 100 / std::max<word>(pawnprobes, 1);
    // Two king probes are reckoned for each pawn probe, one per side.
    const word kingpct = kinghits * 100 / std::max<word>(2 * pawnprobes, 1);
    word rate;
    if (timedmode == 1) {
        rate = static_cast<word>(static_cast<float>(nodestot) / static_cast<float>(std::max<word>(t2 - t1, 1)) * 100.0f);
    } else {
        rate = static_cast<word>(static_cast<float>(nodestot) / static_cast<float>(std::max<word>(m2 - m1, 1)) * 100.0f);
        // Scales the CPU rate to elapsed time: 40000 nodes in 400 hundredths of CPU and 200
        // elapsed give 10000 times 2. A ratio below 1 does not lower it.
        if (timedmode == 0 && nproc >= 2) rate = static_cast<word>(static_cast<float>(rate) * std::max(1.0f, ratio));
    }
    word secs = movesecs;
    word five = 5;
    word clock = begtime * 60 + clocksecs;
    word eight = 8;
    fwrite(6, "(16x,'time:',a5,a5,1x,f4.1,'p',1x,'nodes:',i9,1x,'h',i3,'%',i3,'%',i3,'%',i7,' nps')",
           {hms(secs, five), hms(clock, eight), ratio, nodestot, treepct, pawnpct, kingpct, rate});
}

}  // namespace

void driver() {
    clearstats();
    cptime(t1, m1);
    // The same clock must feed clocknow after the search, or the differences mean nothing.
    srchstart = usecpu != 0 ? m1 : t1;
    mvstart = srchstart;
    htage();
    abortflg = 0;
    sortply1();
    tlimit = timetarget() * 100;
    engine_time_target(tlimit);
    if (statlvl >= 2 && simulmode == 0) {
        word secs = tlimit / 100;
        word five = 5;
        if (easy != 0) fwrite(6, "(17x,'time limit',a5,' (easy move).')", {hms(secs, five)});
        else fwrite(6, "(17x,'time limit',a5,'.')", {hms(secs, five)});
    }
    if (statlvl >= 2) fwrite(6, "(17x,'depth ',2x,'time',5x,'eval',2x,'variation')");
    abortflg = 0;
    // A hit with mymoves at 10 sets bookleft to 11, so without another hit the book is tried only
    // while mymoves is at most 16.
    const bool consulted = mymoves - bookleft <= 5;
    if (consulted) book();
    if (consulted && inbook != 0) {
        bookleft = mymoves + 1;
        showbookmove();
    } else {
        depth = 0;
        iterate();
        cptime(t2, m2);
        clocknow = usecpu != 0 ? m2 : t2;
    }
    // A ponder search cut short without a match prints no statistics.
    if ((abortflg != 0 || stopflg != 0) && pondering != 0 && ponmatch == 0) return;
    if (pv(52, 1) == 0) return;
    statistics();
}

}  // namespace dv
