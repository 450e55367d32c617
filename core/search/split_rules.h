#pragma once
// Rules shared by the routines that carry results between the processors of a split. All of them
// run with the split lock held.
#include "core/areas/array.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/shared_word.h"
#include "core/areas/splitcom.h"
#include "core/search/split.h"
#include "core/time/cptime.h"

namespace dv {

// A bound is better for ply k when it is larger at the program's plies (odd) and smaller at the
// opponent's (even).
inline bool better_at(word k, word a, word b) { return k % 2 != 0 ? a > b : a < b; }

// Row k of the principal variations of one tree into row j of another.
inline void copy_pv_row(const pvtab_t& from, pvtab_t& to, word k, word j) {
    for (word i = 1; i <= maxply + 2; ++i) to.pv(i, j) = from.pv(i, k);
}

inline void copy_pv_row(const pvtab_t& from, pvtab_t& to, word k) { copy_pv_row(from, to, k, k); }

// The processor's block and split ply become the deepest block left on its path (0 when none).
inline void settle_on_deepest_block() {
    word b = 0, s = 0;
    for (word k = maxply; k >= 1 && b == 0; --k) {
        b = plyblk(k, pid);
        if (b != 0) s = k;
    }
    post(pidblk(pid), b);
    post(splitply(pid), s);
}

// The blocks and every processor's path and requests to their state between searches. A request
// to end a processor stays for its idle loop.
inline void clear_split_words() {
    blkuse.fill(0);
    blkproc.fill(0);
    blkflag.fill(0);
    for (word p = 1; p <= maxproc; ++p) {
        for (word k = 1; k <= maxply; ++k) post(plyblk(k, p), 0);
        if (seen(pidstat(p)) != end_request) post(pidstat(p), 0);
        post(sharereq(p), 0);
        post(unsplreq(p), 0);
        post(splitply(p), 0);
    }
}

// The time since `start` into one statistic and into the total, when times are kept.
inline void account_time(word& stat, word start) {
    if (usecpu != 0) return;
    const word spent = readclock() - start;
    stat += spent;
    tottime += spent;
}

}  // namespace dv
