#include "core/search/split.h"

#include <algorithm>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/shared_word.h"
#include "core/areas/splitcom.h"
#include "core/hooks.h"
#include "core/search/blockcopy.h"
#include "core/search/help_request.h"
#include "core/search/search.h"
#include "core/search/split_rules.h"
#include "core/search/split_trace.h"
#include "core/search/splitlock.h"
#include "core/search/takeback.h"
#include "core/time/cptime.h"
#include "core/time/timechk.h"
#include "io/format.h"
#include "io/unit_numbers.h"
#include "platform/thread.h"

namespace dv {
namespace {

constexpr word pollspins = 8191;  // the parent polls the hook about every millisecond

bool aborted() { return seen(abortflg) != 0 || seen(stopflg) != 0; }

// Work on a block: the block's tree, brought back to the split ply. Its counters start from zero:
// the move totals already hold what the block's owner counted.
void load_block() {
    word s = 0;
    {
        split_guard g;
        copyfr(pidblk(pid));
        s = splitply(pid);
    }
    while (ply > s) takeback();
    hhits = phits = khits = pprobes = nodecnt = 0;
    nodechk = nodeint;
    thrash = splitwait = 0;
}

// The root result into block b, for the parent.
void save_into(word b) {
    copyto(b);
    if (control_tracing())
        fwrite(console_out, "(1x,'control  -  pid ',i2,' copying ','to block ',i2,' for parent task')", {pid, b});
}

// The finished root result goes to a block marked for the parent: the first such block when its
// value is beaten, else a free one. False when every block is in use: the caller waits.
bool root_result_saved() {
    for (word b = 1; b <= maxproc; ++b) {
        if (blkuse(b) >= 0) continue;
        if (value(1) > splitblk(b).plystack2.value(1)) save_into(b);
        return true;
    }
    for (word b = 1; b <= maxproc; ++b) {
        if (blkuse(b) != 0) continue;
        blkuse(b) = -1;
        save_into(b);
        return true;
    }
    fwrite(console_out, "(1x,'pid ',i2,'waiting for block in control')", {pid});
    return false;
}

// Waits for a block to take the root result; a block frees up when another processor merges.
// After an abort nobody merges, so the wait ends.
void save_root_result() {
    for (;;) {
        {
            split_guard g;
            if (root_result_saved() || aborted()) return;
        }
        platform::cpu_relax();
    }
}

// Untried moves at the split ply s of block b.
bool untried_at(word b, word s) {
    const engcom_t& blk = splitblk(b);
    // A ply split before its first selection has no list yet (lstart 0).
    for (word i = std::max<word>(blk.plystack.lstart(s), 1); i <= blk.plystack.lend(s); ++i) {
        if (s == 1 ? rootnod(i) == 0 : blk.mvarea.mvlist(i) != 0) return true;
    }
    return false;
}

// Joins the shallowest split in progress that has moves left; false when there is none.
bool join_split() {
    word b = 0;
    for (word c = 1; c <= maxproc; ++c) {
        if (blkuse(c) <= 0 || blkproc(c) < 2 || blkflag(c) != 0 || blkstate(c) != block_filled) continue;
        if (b != 0 && blkspl(c) >= blkspl(b)) continue;
        if (untried_at(c, blkspl(c))) b = c;
    }
    if (b == 0) return false;
    const word s = blkspl(b);
    word owner = 0;
    for (word p = maxproc; p >= 1 && owner == 0; --p)
        if (p != pid && seen(plyblk(s, p)) == b) owner = p;
    if (owner == 0) {
        fwrite(console_out, "(1x,'****error, pid',i2,' cant find cpu using block ',i2)", {pid, b});
        return false;
    }
    for (word k = 1; k <= s; ++k) {
        // The move of the split ply is the joiner's own choice; the owner may be choosing its own.
        if (k < s) post(pathmv(k, pid), pathmv(k, owner));
        post(plyblk(k, pid), plyblk(k, owner));
        // The joiner is one more processor of every block on the path it takes.
        if (plyblk(k, pid) != 0) blkproc(plyblk(k, pid)) += 1;
    }
    for (word k = s + 1; k <= maxply; ++k) post(plyblk(k, pid), 0);
    post(pidblk(pid), b);
    post(splitply(pid), s);
    if (control_tracing())
        fwrite(console_out, "(1x,'control  -  pid ',i2,' joining split in progress, block ',i2)", {pid, b});
    return true;
}

// The counters of the search finished into the move's totals; its split words are cleared.
void report_search() {
    // Read by the polls without the lock.
    post(nodestot, nodestot + nodecnt);
    hhitstot += hhits;
    khitstot += khits;
    pprobestot += pprobes;
    phitstot += phits;
    pidnodes(pid) += nodecnt;
    if (splitply(pid) >= 1 && nodecnt == 0 && pidstat(pid) == 0) plyfals(splitply(pid)) += 1;
    post(splitply(pid), 0);
    post(pidblk(pid), 0);
    // A request to end is kept for the idle loop. Shares and unsplits asked of a search that is
    // over have nothing left to act on.
    if (pidstat(pid) != end_request) post(pidstat(pid), 0);
    post(sharereq(pid), 0);
    post(unsplreq(pid), 0);
}

// Search and report: the search and its bookkeeping; true when a split in progress was joined.
bool search_and_report() {
    search();
    const word start = readclock();
    {
        split_guard g;
        report_search();
        if (nproc < 2) {
            account_time(ctltime, start);
            return false;
        }
    }
    // Only a search that left through the root's normal exit holds a root result.
    if (ply == 1) save_root_result();
    split_guard g;
    post(pidblk(pid), 0);
    // After an abort nobody takes up new work: the paths left are stale.
    const bool joined = !aborted() && join_split();
    account_time(ctltime, start);
    return joined;
}

// A processor that ends or is ended between searches waits asleep: no processor can split.
bool nothing_to_do() {
    if (seen(pidblk(pid)) == -1) return true;
    for (word p = 1; p <= seen(ntasks); ++p)
        if (seen(pidbusy(p)) != 0) return false;
    return true;
}

void forward_request() {
    split_guard g;
    const word request = seen(helpreq(pid));
    if (request == 0) return;
    const word to = pass_request_on(request);
    if (control_tracing())
        fwrite(console_out, "(1x,'control  -  pid ',i2,' forwarding ''help request to pid ',i2)", {pid, to});
}

// The parent alone polls the hook: "stop" and quit arrive while it waits for the others.
void poll() {
    word nodes = seen(nodestot) + nodecnt;
    const word answer = hooks.host.engine_poll(nodes, pondering, ponmatch);
    if (answer == 2) post(abortflg, 1);
    if (answer == 1) post(intflg, -1);
}

// Idle until work is assigned, every processor is idle (the parent), or the processor is told to
// end (false).
bool idle() {
    word start = 0;
    {
        split_guard g;
        post(idlecnt, idlecnt + 1);
        word q = next_busy(pid);
        if (q == 0) q = pid;
        post(helpreq(q), fresh_request);
        if (control_tracing()) fwrite(console_out, "(1x,'control  -  pid ',i2,' sending help to pid',i3)", {pid, q});
        post(pidbusy(pid), 0);
        start = readclock();
    }
    for (word spins = 1;; ++spins) {
        const word last = splitwake.load();
        if (seen(pidblk(pid)) == -1 && usecpu == 0) start = readclock();
        if (seen(pidstat(pid)) == end_request) return false;
        if (seen(helpreq(pid)) != 0) forward_request();
        if (seen_acquire(pidblk(pid)) > 0) break;
        if (pid == 1) {
            if (seen(idlecnt) >= seen(ntasks)) break;
            if ((spins & pollspins) == 0) poll();
            platform::cpu_relax();
        } else if (nothing_to_do()) {
            sleep_until_woken(last);
        } else {
            platform::cpu_relax();
        }
    }
    split_guard g;
    if (usecpu == 0) idletm(pid) += readclock() - start;
    post(pidbusy(pid), 1);
    if (splitply(pid) >= 1) plyasgn(splitply(pid)) += 1;
    return true;
}

// After an abort no block holds the root result: the parent's tree goes back to the root as the
// search's own unwind leaves it, and the split words to their state between searches.
void abandon_splits() {
    if (ply > 1) {
        while (ply > 1) takeback();
        ply = 0;
    }
    clear_split_words();
}

// The parent returns: every processor is idle, the results come back and it returns.
void parent_returns() {
    split_guard g;
    post(idlecnt, idlecnt - 1);
    bool loaded = false;
    for (word b = 1; b <= maxproc; ++b) {
        if (blkuse(b) != -1) continue;
        copyfr(b);
        // Handed back: the block is free for the next search.
        blkuse(b) = 0;
        loaded = true;
        if (control_tracing())
            fwrite(console_out, "(1x,'control  -  copying block ',i2,' to parent task for return')", {b});
    }
    if (!loaded && nproc >= 2 && (aborted() || ply > 1)) abandon_splits();
    if (control_tracing()) fwrite(console_out, "(1x,'control  -  parent returning. ',i2,'.')", {pid});
    for (word p = 1; p <= maxproc; ++p) post(pidblk(p), -1);
}

}  // namespace

void control(word arg) {
    if (nproc >= 2) post(helpreq(1), fresh_request);
    {
        split_guard g;
        if (arg != 0) {
            for (word p = 1; p <= maxproc; ++p) post(pidblk(p), 0);
        } else {
            post(ntasks, ntasks + 1);
            pid = ntasks;
        }
        post(pidbusy(pid), 1);
    }
    if (arg == 1) wake_processors();
    bool joined = arg == 1 && search_and_report();
    for (;;) {
        if (!joined) {
            if (!idle()) return;
            if (arg == 1 && seen(pidblk(pid)) <= 0) return parent_returns();
            if (control_tracing())
                fwrite(console_out, "(1x,'control  -  pid ',i2,' working on block ',i2,'.')", {pid, pidblk(pid)});
        }
        load_block();
        joined = search_and_report();
    }
}

}  // namespace dv
