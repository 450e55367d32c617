#include "core/search/share.h"

#include "core/search/split_rules.h"
#include "core/search/split_trace.h"
#include "core/search/splitlock.h"
#include "io/format.h"
#include "io/unit_numbers.h"

namespace dv {

void sharev() {
    split_guard g;
    const word k = ply - 1;
    const word b = plyblk(k, pid);
    if (split_tracing(debugbit::shares))
        fwrite(console_out, "(1x,'sharev   -  pid ',i2,' block ',i2,'  ply ',i2)", {pid, b, k});
    engcom_t& block = splitblk(b);
    if (!better_at(k, value(k), block.plystack2.value(k))) return;
    block.plystack2.value(k) = value(k);
    copy_pv_row(engcom.pvtab, block.pvtab, k);
    for (word q = 1; q <= maxproc; ++q)
        if (q != pid && plyblk(k, q) == b) post(sharereq(q), 1);
}

void share() {
    split_guard g;
    post(sharereq(pid), 0);
    for (word i = 1; i <= ply; ++i) {
        const word b = plyblk(i, pid);
        if (b == 0) continue;
        const engcom_t& block = splitblk(b);
        if (block.plystack.legal(i) != 0) continue;
        const word bound = block.plystack2.value(i);
        const word old = value(i);
        if (!better_at(i, bound, old)) continue;
        // A deeper ply that still held the old bound now holds the block's value, and with it the
        // line that reached it: a back-up of that value would otherwise carry a line of another
        // branch (the root line would then name a move that was never made).
        for (word j = i; j <= ply; ++j) {
            if (value(j) != old) continue;
            value(j) = bound;
            copy_pv_row(block.pvtab, engcom.pvtab, i, j);
        }
        if (split_tracing(debugbit::shares))
            fwrite(console_out, "(1x,'share    -  pid ',i2,' block ',i2,'  ply ',i2)", {pid, b, i});
    }
}

}  // namespace dv
