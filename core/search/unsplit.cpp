#include "core/search/unsplit.h"

#include <algorithm>

#include "core/search/blockcopy.h"
#include "core/search/split_rules.h"
#include "core/search/split_trace.h"
#include "core/search/splitlock.h"
#include "io/format.h"
#include "io/unit_numbers.h"

namespace dv {
namespace {

// The block's bound, line and split move at ply k replace the processor's.
void take_result(const engcom_t& block, word k) {
    value(k) = block.plystack2.value(k);
    spflag(k) = block.plystack.spflag(k);
    copy_pv_row(block.pvtab, engcom.pvtab, k);
}

// Folds block d, used at ply k and left to this processor alone, into its tree.
void dissolve(word d, word k) {
    const engcom_t& block = splitblk(d);
    const word mine = legal(k), theirs = block.plystack.legal(k);
    if (split_tracing(debugbit::unsplits))
        fwrite(console_out,
               "(1x,'unsplit  -  pid ',i2,' is unsplitting ','block ',i2,'  result=',i1,' mf=',2i1,'  ply=',i2)",
               {pid, d, blkstate(d), mine, theirs, k});
    const word l1 = k >= 2 ? legal(k - 1) * block.plystack.legal(k - 1) : 0;
    const word l2 = mine * theirs;
    if (blkstate(d) == block_merged) {
        // A finished result: the whole tree is the block's.
        if (theirs == 0) {
            copyfr(d);
            pathmv(k, pid) = spflag(k);
        }
    } else if ((mine != 0) == (theirs != 0)) {
        if (better_at(k, block.plystack2.value(k), value(k))) {
            legal(k) = theirs;
            take_result(block, k);
        }
    } else if (theirs == 0) {
        legal(k) = 0;
        take_result(block, k);
    }
    legal(k) = l2;
    if (k >= 2) {
        legal(k - 1) = l1;
        // No move of the ply is left to search (a ply split before its first selection has no list).
        for (word i = std::max<word>(lstart(k), 1); i <= lend(k); ++i) mvlist(i) = 0;
    }
    post(plyblk(k, pid), 0);
    blkproc(d) = 0;
    blkflag(d) = 0;
    blkuse(d) = 0;
    blkspl(d) = 0;
}

}  // namespace

void unsplit_held() {
    const word start = readclock();
    post(unsplreq(pid), 0);
    for (word k = ply; k >= 1; --k) {
        const word d = plyblk(k, pid);
        if (d != 0 && blkproc(d) == 1) dissolve(d, k);
    }
    settle_on_deepest_block();
    if (pidstat(pid) >= ply) post(pidstat(pid), 0);
    account_time(unsptime, start);
}

void unsplit() {
    split_guard g;
    unsplit_held();
}

}  // namespace dv
