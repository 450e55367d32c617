/*
 * Drives the engine's search from the root without the game loop. fresh_search resets the state,
 * rootlist leaves the legal moves of side 1 at ply 1, and search_pass searches them in a given
 * window. search_depth repeats the pass while the value reaches the upper bound and widen finds
 * the move, so the root list must already be there.
 */
#include "tests/support/search_root.h"

#include "core/attack.h"
#include "core/ctlcom.h"
#include "core/engcom.h"
#include "core/evprep.h"
#include "core/gamcom.h"
#include "core/htable.h"
#include "core/movegen.h"
#include "core/movetext.h"
#include "core/position.h"
#include "core/split.h"
#include "core/splitcom.h"
#include "core/timecheck.h"
#include "tests/support/test_hooks.h"

namespace dv::testsupport {

void fresh_search() {
    splitreset();
    clockreset();
    // Empties the console queue and undoes clock and poll settings, so a test makes those after
    // this call.
    testhooks::reset();
    htgeom(htdefault, pdefault, kdefault);
    htclear();
    sdepth = 1;  // a fixed depth: no time stop
}

bool rootlist() {
    lstart(1) = 1;
    ply = 1;
    side = 1;
    sign = 1;
    plylim = 2;
    word opponent = -1;
    inchk(1) = attack(opponent, ksq(1));
    extflag(1) = 0;
    castrt(3) = castrt(1);
    movgen();
    if (retflag == 1) return false;
    word n = 0;
    for (word k = lstart(1); k <= lend(1); ++k) {
        mfrom = extrct(mvlist(k));
        word mover = 1;
        // Legal moves are packed to the front in place; n never passes k, so no unread move is
        // lost. With none legal, lend(1) becomes 0 and the result is still true.
        if (ilegal(mover) == 0) mvlist(++n) = mvlist(k);
    }
    lend(1) = n;
    rootrec.fill(0);
    for (word k = 1; k <= n && k <= rootrec.n2; ++k) rootrec(1, k) = mvlist(k);
    return true;
}

namespace {

// Another pass from the search of the root list, as after a fail high: the searched marks stay.
void pass() {
    // The pass starts at the root's parent, with the opponent of side 1 to move.
    ply = 0;
    sign = -1;
    side = 2;
    plyblk.fill(0);
    blkuse.fill(0);
    blkflag.fill(0);
    pidstat.fill(0);
    blkproc.fill(0);
    nodechk = nodeint;
    word parent = 1;
    control(parent);
}

// The fail-high move is searched again with a wider window: false when it is not a root move.
bool widen() {
    word k = 1;
    while (k <= lend(1) && mvlist(k) != pv(1, 1)) ++k;
    if (k > lend(1)) return false;
    // Clears the mark of this move alone; the other moves keep theirs.
    rootnod(k) = 0;
    // From an upper bound of 50 the windows are 49 to 1050, then 1049 to 9050, then up to 1999999.
    // A bound of 900000 or more opens fully at once.
    if (raised < 1000 && window(2) < 900000) {
        window(1) = window(2) - 1;
        window(2) += 1000;
        raised = 1000;
    } else if (raised < 9000 && window(2) < 900000) {
        window(1) = window(2) - 1;
        window(2) += 8000;
        raised = 9000;
    } else {
        window(2) = 1999999;
        raised = 1999999;
    }
    listix(1) = 0;
    return true;
}

}  // namespace

void search_pass(word d, word lower, word upper) {
    clktick = 0;
    intflg = 0;
    abortflg = 0;
    nodechk = nodeint;
    locate();
    evprep();
    depth = d;
    window(1) = lower;
    window(2) = upper;
    raised = lowered = 0;
    legal(1) = 1;
    listix(1) = 0;
    rootnod.fill(0);
    roothis.fill(0);
    pass();
}

void search_depth(word d) {
    search_pass(d, -1999999, 1999999);
    while (abortflg == 0 && value(1) >= window(2) && widen()) pass();
}

}  // namespace dv::testsupport
