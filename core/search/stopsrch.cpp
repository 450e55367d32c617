/*
 * Walks the processor back from its current ply towards the stop ply under one hold of the split
 * lock, leaving the split block of each ply it passes. If others still work in such a block, it
 * leaves its remaining blocks too and its search ends. A block it leaves last is freed, and the
 * walk goes on.
 */
#include "core/search/stopsrch.h"

#include "core/areas/gamcom.h"
#include "core/search/blockcopy.h"
#include "core/search/split_rules.h"
#include "core/search/split_trace.h"
#include "core/search/splitlock.h"
#include "core/search/takeback.h"
#include "io/format.h"
#include "io/unit_numbers.h"

namespace dv {
namespace {

// The processor's blocks of the plies above p lose it; those left empty are free.
void release_above(word p) {
    for (word k = 1; k < p; ++k) {
        const word c = plyblk(k, pid);
        if (c == 0) continue;
        blkproc(c) -= 1;
        post(plyblk(k, pid), 0);
        if (blkproc(c) == 0) blkuse(c) = 0;
    }
}

}  // namespace

void stopsrch() {
    split_guard g;
    const word s = splitply(pid);
    const word stop = pidstat(pid);
    if (s >= 1) {
        plystop(s) += 1;
        plyxtra(s) += nodecnt;
    }
    if (split_tracing(debugbit::stops))
        fwrite(console_out, "(1x,'search   -  pid ',i2,'  stop=',i2,'  ply=',i2)", {pid, stop, ply});
    post(splitply(pid), 0);
    post(pidblk(pid), 0);
    // Zero makes the current root move count as untried again when split tallies the moves left.
    if (stop == 1) rootnod(listix(1)) = 0;
    for (;;) {
        const word e = plyblk(ply, pid);
        if (e != 0) {
            blkproc(e) -= 1;
            post(plyblk(ply, pid), 0);
            if (blkproc(e) > 0) {
                // Others go on in the block: this processor's search ends.
                release_above(ply);
                retflag = stop_at_root;
                return;
            }
            // The last processor out loads the block's tree before the block is marked free.
            if (ply == stop) {
                copyfr(e);
                pathmv(ply, pid) = spflag(ply);
            }
            blkuse(e) = 0;
        }
        // With stop 3 and ply 5, two takebacks reach ply 3, which returns stop_cutoff.
        if (stop >= ply) {
            settle_on_deepest_block();
            post(pidstat(pid), 0);
            retflag = ply == 1 ? stop_at_root : stop_cutoff;
            return;
        }
        takeback();
    }
}

}  // namespace dv
