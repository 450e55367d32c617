#include "core/game/driver.h"

#include <algorithm>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/pv_row.h"
#include "core/areas/splitcom.h"
#include "core/board/make_move.h"
#include "core/game/book.h"
#include "core/game/inform.h"
#include "core/game/move_text.h"
#include "core/game/progress_lines.h"
#include "core/search/iterate.h"
#include "core/search/root_list.h"
#include "core/search/setply.h"
#include "core/tables/htable.h"
#include "core/time/cptime.h"
#include "core/time/timetarget.h"

namespace dv {
namespace {

// Clock outputs at the start of the move (t1, m1) and after its search (t2, m2).
word t1 = 0, m1 = 0, t2 = 0, m2 = 0;

void clearstats() {
    stopflg = 0;
    nsplits = 0;
    nodestot = 0;
    hhitstot = 0;
    khitstot = 0;
    pprobestot = 0;
    phitstot = 0;
    plysplt.fill(0);
    plyasgn.fill(0);
    plystop.fill(0);
    plyxtra.fill(0);
    plyfals.fill(0);
    tottime = ctltime = mrgtime = unsptime = spltime = 0;
    pidnodes.fill(0);
    idletm.fill(0);
}

// The book move is made only to print it with its predicted reply.
void showbookmove() {
    mfrom = extrct(pv(1, 1));
    setply(1);
    makemv();
    inform("  ", 2);
    setply(1);
    // inform unpacks the moves of the line into curmove, so the book move is unpacked again before
    // it is taken back.
    mfrom = extrct(pv(1, 1));
    unmakemv();
}

// Nodes per centisecond of the clock span d, times 100, in single precision.
word noderate(word d) {
    return static_cast<word>(static_cast<float>(nodestot) / static_cast<float>(std::max<word>(d, 1)) * 100.0f);
}

void statistics() {
    if (statlvl < 2) return;
    statline s;
    s.movesecs = (clocknow - mvstart) / 100;
    s.clocksecs = begtime * 60 + (clocknow - srchstart) / 100 + myclock;
    s.ratio = static_cast<float>(m2 - m1) / static_cast<float>(std::max<word>(t2 - t1, 1));
    s.nodes = nodestot;
    s.treehits = hhitstot * 100 / std::max<word>(nodestot, 1);
    s.pawnhits = phitstot * 100 / std::max<word>(pprobestot, 1);
    s.kinghits = khitstot * 100 / std::max<word>(2 * pprobestot, 1);
    if (timedmode == 1) {
        s.rate = noderate(t2 - t1);
    } else {
        s.rate = noderate(m2 - m1);
        // Nodes per processor second become nodes per elapsed second: 1,000,000 nodes in 400
        // processor and 100 elapsed centiseconds give 250,000, times ratio 4.
        if (timedmode == 0 && nproc >= 2)
            s.rate = static_cast<word>(static_cast<float>(s.rate) * std::max(1.0f, s.ratio));
    }
    statistics_line(s);
}

}  // namespace

void driver() {
    clearstats();
    cptime(t1, m1);
    srchstart = usecpu != 0 ? m1 : t1;
    mvstart = srchstart;
    htage();
    abortflg = 0;
    sortply1();
    timetarget();
    if (statlvl >= 2 && simulmode == 0) timelimit_line();
    if (statlvl >= 2) header_line();
    abortflg = 0;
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
    if ((abortflg != 0 || stopflg != 0) && pondering != 0 && ponmatch == 0) return;
    if (pv(pvrow::depth_word, 1) == 0) return;
    statistics();
}

void drivereset() { t1 = m1 = t2 = m2 = 0; }

}  // namespace dv
