#include "core/search/split.h"

#include <algorithm>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/shared_word.h"
#include "core/areas/splitcom.h"
#include "core/search/blockcopy.h"
#include "core/search/help_request.h"
#include "core/search/nodetyp.h"
#include "core/search/select.h"
#include "core/search/split_rules.h"
#include "core/search/split_trace.h"
#include "core/search/splitlock.h"
#include "core/time/cptime.h"
#include "io/format.h"
#include "io/unit_numbers.h"

namespace dv {
namespace {

// After an attempt found no ply to split, the processor makes none for this many of its own
// nodes. The request it passed on may come straight back: without the pause a processor near the
// horizon would try again at nearly every node.
constexpr word retry_pause = 256;

// Per-ply tables of one split attempt; nt reaches two plies beyond the node (0: not a type).
struct plytables {
    arr<word, -1, maxply + 2> nt{};
    arr<word, 1, maxply> rem{};
    arr<word, 1, maxply> tried{};
};

// An idle processor that is not being ended.
bool attachable(word p) { return pidbusy(p) == 0 && pidstat(p) != end_request; }

void nodetype_line(const plytables& t) {
    word pairs[2 * maxply];
    std::size_t n = 0;
    for (word k = 1; k <= ply; ++k) {
        pairs[n++] = t.nt(k);
        pairs[n++] = t.rem(k);
    }
    fwrite(console_out, "(1x,'split    -  pid',i3,' node types = ',6(i2,'(',i3,')'),5(/10x,6(i2,'(',i3,')')))",
           {pid, words{pairs, n}});
}

// The node type of every ply of the path; beyond the ply limit types repeat every two plies.
void node_types(plytables& t) {
    const word known = std::min<word>(ply + 1, plylim);
    for (word k = 1; k <= known; ++k) t.nt(k) = nodetyp(k);
    for (word k = std::max<word>(plylim + 1, 1); k <= ply; ++k) t.nt(k) = t.nt(k - 2);
}

// The untried moves of ply k's list.
word untried(word k) {
    word n = 0;
    for (word i = lstart(k); i <= lend(k); ++i)
        if (k == 1 ? rootnod(i) == 0 : mvlist(i) != 0) n += 1;
    return n;
}

// The moves left to hand out at every ply of the path.
void remaining_moves(plytables& t) {
    const word rootsize = lend(1) - lstart(1) + 1;
    for (word k = 1; k <= ply; ++k) {
        word r = 0;
        if (t.tried(k) != 0 || plyblk(k, pid) != 0) r = 0;
        else if (listix(k) != 0) r = phase(k) < phase_captures ? rootsize : untried(k);
        else r = k > plylim ? 4 : rootsize;
        if (k == ply) r -= 1;  // the move being searched
        t.rem(k) = r;
        // At least two moves searched: the bound has been tried against.
        if (k >= 2 && r < lend(k) - lstart(k)) t.nt(k) = 3;
    }
}

// Types alternate down the path.
void alternate(plytables& t) {
    for (word k = 1; k <= ply; ++k) {
        if (t.nt(k) != 1 && t.nt(k + 1) == 1) t.nt(k + 1) = 5 - t.nt(k);
        if (t.nt(k + 1) != 1 && t.nt(k + 2) == t.nt(k + 1)) t.nt(k + 2) = 5 - t.nt(k + 1);
    }
}

// The split ply, 0 when none qualifies.
word split_ply(const plytables& t) {
    if (ply == plylim && t.nt(ply) == 1 && t.rem(ply) > 0 && ply >= minsplit) return plylim;
    const word last = std::min<word>(ply, plylim);
    for (word k = minsplit; k <= last; ++k)
        if (t.nt(k) == 3 && t.rem(k) > 0) return k;
    for (word k = minsplit; k <= last; ++k)
        if (t.nt(k) == 1 && t.nt(k + 1) != 1 && t.rem(k) > 0) return k;
    return 0;
}

// No ply qualifies: another processor may have work to give.
void forward(const plytables& t, word request) {
    const word to = pass_request_on(request);
    splitwait = nodecnt + retry_pause;
    if (split_tracing(debugbit::splits)) {
        nodetype_line(t);
        fwrite(console_out, "(1x,'split    -  pid ',i2,' forwarding ''help request to pid ',i2)", {pid, to});
    }
    nsplits += 1;
}

// Block b holds the tree for a split at ply s. Processors searching deeper on the same
// path (their shallowest block below s is this processor's block there) share the split ply.
void set_up_block(word b, word s) {
    blkuse(b) = 1;
    blkflag(b) = 0;
    blkspl(b) = s;
    if (s > splitply(pid)) {
        post(splitply(pid), s);
        post(pidblk(pid), b);
    }
    post(plyblk(s, pid), b);
    blkproc(b) = 1;
    for (word q = 1; q <= maxproc; ++q) {
        if (q == pid) continue;
        word t = s + 1;
        while (t <= maxply && plyblk(t, q) == 0) ++t;
        if (t > maxply || plyblk(t, q) != plyblk(t, pid)) continue;
        post(plyblk(s, q), b);
        blkproc(b) += 1;
    }
    copyto(b);
    blkstate(b) = block_filled;
}

// Processor p is attached: it takes this processor's path down to the split ply.
void attach(word p, word b, word s) {
    for (word k = 1; k <= maxply; ++k) {
        post(plyblk(k, p), k <= s ? plyblk(k, pid) : 0);
        post(pathmv(k, p), k < s ? pathmv(k, pid) : 0);
    }
    post(pidbusy(p), 2);
    plyasgn(s) += 1;
    post(idlecnt, idlecnt - 1);
    post(pidstat(p), 0);
    for (word k = 1; k <= s; ++k) {
        const word c = plyblk(k, p);
        if (c == 0) continue;
        blkproc(c) += 1;
        post(splitply(p), k);
    }
    // The filled block and the column go with the assignment.
    post_release(pidblk(p), b);
    if (split_tracing(debugbit::splits))
        fwrite(console_out, "(1x,'split    -  pid ',i2,' attaching ','processor ',i2,' block ',i2)", {pid, p, b});
}

enum class outcome { done, withdrawn };

// Idle processors are attached at the best split ply while any remain, under the split lock.
outcome hand_out_work(plytables& t, word request) {
    for (;;) {
        if (idlecnt <= 0) return outcome::done;
        word b = 1;
        while (b <= maxproc && blkuse(b) != 0) ++b;
        if (b > maxproc) {
            fwrite(console_out, "(1x,'split block allocate failed, taskid=',i2)", {pid});
            return outcome::withdrawn;
        }
        bool any_idle = false;
        for (word p = 1; p <= nproc; ++p) any_idle = any_idle || attachable(p);
        if (!any_idle) return outcome::withdrawn;
        node_types(t);
        remaining_moves(t);
        alternate(t);
        const word s = split_ply(t);
        if (s == 0) {
            forward(t, request);
            return outcome::done;
        }
        if (split_tracing(debugbit::splits)) {
            fwrite(console_out, "(1x,'split    -  pid ',i2,' block ',i2,' ply ',i2)", {pid, b, s});
            if (split_tracing(debugbit::node_types)) nodetype_line(t);
        }
        plysplt(s) += 1;
        if (t.rem(s) < 1) {
            fwrite(console_out, "(1x,'warning! split failed, pid',i3,'  ply',i2)", {pid, s});
            nodetype_line(t);
            continue;
        }
        set_up_block(b, s);
        for (word p = 1; p <= nproc; ++p) {
            if (!attachable(p)) continue;
            t.rem(s) -= 1;
            if (t.rem(s) < 0) {
                t.tried(s) = 1;
                break;
            }
            attach(p, b, s);
        }
        wake_processors();
    }
}

}  // namespace

void split() {
    if (nodecnt < splitwait) return;
    const word request = seen(helpreq(pid));
    if (nodecnt < thrash && (dbgbits & debugbit::thrashing) != 0 && request == fresh_request) {
        fwrite(console_out, "(1x,'split    -  pid ',i2,' split request ''ignored -- thrashing control')", {pid});
        post(helpreq(pid), refused_request);
        return;
    }
    thrash = nodecnt + splnodes;
    // A fresh request is honoured on the 20th call, or earlier at the horizon.
    if (ply < plylim && request >= 2) {
        post(helpreq(pid), request - 1);
        return;
    }
    const word start = readclock();
    plytables t;
    split_guard g;
    // The attempt takes the request: one that arrives from now on stands for the next attempt.
    const word taken = seen(helpreq(pid));
    post(helpreq(pid), 0);
    if (hand_out_work(t, taken) == outcome::done) account_time(spltime, start);
}

}  // namespace dv
