/*
 * Folds a processor's result at a split ply into the shared block while holding the split lock.
 * The better of the two trees stands in the block, and a cutoff tells the block's other processors
 * to stop. The processor then withdraws from the blocks on its path and retflag ends its share.
 * When no other processor is left in the block, it unsplits instead and goes on.
 */
#include "core/search/merge.h"

#include "core/search/blockcopy.h"
#include "core/search/split_rules.h"
#include "core/search/split_trace.h"
#include "core/search/splitlock.h"
#include "core/search/unsplit.h"
#include "io/format.h"
#include "io/unit_numbers.h"

namespace dv {
namespace {

// Whether the processor's tree replaces the block's contents at ply p.
bool replaces(word b, word p) {
    const word mine = legal(p), theirs = splitblk(b).plystack.legal(p);
    // A zero in legal beats a nonzero one whatever the values, and a block still in state
    // block_filled always gives way.
    if (blkstate(b) == block_filled || (mine == 0 && theirs != 0)) return true;
    if (mine != 0 && theirs == 0) return false;
    // With sign -1, a value of -30 against the block's -10 compares 30 > 10 and replaces it; a tie
    // keeps the block's result.
    if (blkstate(b) == block_merged || mrgflg == 0) return sign * value(p) > sign * splitblk(b).plystack2.value(p);
    return true;
}

// Combines the processor's result at ply p with the block's.
void combine(word b, word p) {
    engcom_t& block = splitblk(b);
    // Both products are taken before copyto replaces the block's contents; a zero from either side
    // makes the result zero.
    const word l1 = p >= 2 ? legal(p - 1) * block.plystack.legal(p - 1) : 0;
    const word l2 = legal(p) * block.plystack.legal(p);
    if (replaces(b, p)) {
        copyto(b);
        if (split_tracing(debugbit::merges))
            fwrite(console_out, "(1x,'merge    -  pid',i3,' new value = ',i9)", {pid, value(p)});
    }
    if (p >= 2) block.plystack.legal(p - 1) = l1;
    block.plystack.legal(p) = l2;
}

// A cutoff at the split ply: nobody joins the block any more, and its other processors stop.
void send_stops(word b, word p) {
    blkflag(b) = 1;
    for (word q = 1; q <= maxproc; ++q) {
        if (q == pid || plyblk(p, q) != b) continue;
        // A pending stop at a shallower ply stays: 3 is kept against p = 5, while 7 becomes 5.
        if (pidstat(q) != 0 && pidstat(q) < p) continue;
        post(pidstat(q), p);
        if (split_tracing(debugbit::merges))
            fwrite(console_out, "(1x,'merge    -  ','pid ',i2,' sending stop',' to pid ',i2,' ply=',i2,' block ',i2)",
                   {pid, q, p, b});
    }
}

// The processor leaves every block of its path; a block left to one processor is unsplit by it.
void leave_blocks(word p) {
    for (word k = 1; k <= p; ++k) {
        const word c = plyblk(k, pid);
        if (c == 0) continue;
        blkproc(c) -= 1;
        // The own entry is cleared before the loop below, which then finds only the processor left
        // behind.
        post(plyblk(k, pid), 0);
        if (blkproc(c) == 0) blkuse(c) = 0;
        if (blkproc(c) != 1) continue;
        for (word q = 1; q <= maxproc; ++q) {
            if (plyblk(k, q) != c) continue;
            post(unsplreq(q), 1);
            if (split_tracing(debugbit::merges))
                fwrite(console_out, "(1x,'merge    -  pid ',i2,' sending unsplit',' to pid ',i2,' block',i3)",
                       {pid, q, c});
        }
    }
}

}  // namespace

void merge() {
    split_guard g;
    const word b = pidblk(pid);
    const word p = ply;
    retflag = merge_ends;
    const word start = readclock();
    engcom_t& block = splitblk(b);
    if (split_tracing(debugbit::merges))
        fwrite(console_out, "(1x,'merge    -  pid',i3,' block',i3,' result=',i1,' busy=',i2,' mf=',2i1,'  ply=',i2)",
               {pid, b, mrgflg, blkproc(b), legal(p), block.plystack.legal(p), p});
    if (mrgflg == 1) {
        // Set in both trees before the branch, so the move is recorded on either exit.
        spflag(p) = pathmv(p, pid);
        block.plystack.spflag(p) = pathmv(p, pid);
    }
    if (blkproc(b) < 2) {
        account_time(mrgtime, start);
        unsplit_held();
        retflag = merge_goes_on;
        return;
    }
    combine(b, p);
    if (mrgflg == 1 && legal(p) == 0) send_stops(b, p);
    leave_blocks(p);
    account_time(mrgtime, start);
    retflag = merge_ends;
}

}  // namespace dv
