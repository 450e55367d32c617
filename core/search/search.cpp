#include "core/search/search.h"

#include <algorithm>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/pv_row.h"
#include "core/areas/score.h"
#include "core/areas/shared_word.h"
#include "core/areas/splitcom.h"
#include "core/board/attack.h"
#include "core/board/make_move.h"
#include "core/hooks.h"
#include "core/search/backup.h"
#include "core/search/blockcopy.h"
#include "core/search/help_request.h"
#include "core/search/horizon.h"
#include "core/search/killers.h"
#include "core/search/merge.h"
#include "core/search/repeat.h"
#include "core/search/select.h"
#include "core/search/share.h"
#include "core/search/split.h"
#include "core/search/splitlock.h"
#include "core/search/stopsrch.h"
#include "core/search/takeback.h"
#include "core/search/trace.h"
#include "core/search/unsplit.h"
#include "core/tables/tree_probe.h"
#include "core/tables/tree_store.h"
#include "io/format.h"
#include "io/unit_numbers.h"

namespace dv {
namespace {

// The labelled steps of the walk. A node is entered, resumed once per move, makes its moves and
// leaves through the normal or the cutoff exit; terminal nodes are scored where they stand.
enum class step { node_entry, resume, make, no_move, terminal, normal_exit, cutoff_exit, unwind };

constexpr word pollmask = 511;  // the hook is polled every 512 nodes

// The deepest ply that can be entered: the per-ply arrays hold one ply more than it.
word plycap() { return std::min<word>(dlimit, maxply - 1); }

void flip_side() {
    side = 3 - side;
    sign = -sign;
}

// The node entry for the next ply: its limit, path move and value start from the parent's.
void enter_ply() {
    const word p = ply + 1;
    plydlim(p) = plylim;
    ply = p;
    pathmv(p, pid) = 0;
    spflag(p) = 0;
    flip_side();
    castrt(p + 2) = castrt(p);
    value(p) = value(p - 2);
}

void path_row(word p) {
    for (word k = 1; k < p; ++k) pv(k, p) = pathmv(k, pid);
    pv(pvrow::length_word, p) = p - 1;
    pv(pvrow::depth_word, p) = depth;
}

void traceline(fmt_text tmpl, word p) {
    if (p <= trdepth) fwrite(console_out, tmpl, {pid, p});
}

bool cut_off(word q) { return sign * value(q) >= sign * value(q - 1); }

// Where an exit starts. A full exit stores the node (the cutoff exit first clears the parent's
// legal flag and updates the killers; a result taken over from a split block only updates the
// killers); a store-only cutoff skips those two; a leave-only exit just goes back to the parent
// (a value from the table or the ply limit, an illegal move).
enum class entry { full, killers, store_only, leave_only };

// A stop request of another processor's cutoff; -9999 (end) is read only by the idle loop.
bool stop_requested() { return seen(pidstat(pid)) > 0; }

bool at_split_ply(word p) { return p == seen(splitply(pid)); }

// The merge of a cutoff at the split ply; false when the processor's search ends.
bool cutoff_merged_on(word p) {
    if (!at_split_ply(p)) return true;
    mrgflg = 1;
    merge();
    return retflag != merge_ends;
}

struct walker {
    step st = step::node_entry;
    entry from = entry::full;

    void exit_at(step s, entry first) {
        st = s;
        from = first;
    }

    void node_entry() {
        enter_ply();
        const word p = ply;
        if (seen(abortflg) != 0 || seen(stopflg) != 0) return exit_at(step::unwind, entry::full);
        if (stop_requested()) return split_stop();
        inchk(p) = 0;
        extflag(p) = 0;
        // At the ply cap the node passes its inherited value.
        if (p >= plycap()) return exit_at(step::normal_exit, entry::leave_only);
        listix(p) = 0;
        listix(p + 1) = 0;
        phase(p) = phase_null;
        phasect(p) = 0;
        if (p > 1) {
            const word found = lookup();
            if (found == lookup_cutoff) {
                if (p <= trdepth) fwrite(console_out, "(1x,'pid',i3,' lookup found a cutoff, done.')", {pid});
                return exit_at(step::cutoff_exit, entry::leave_only);
            }
            if (found == lookup_value) {
                if (p <= trdepth) fwrite(console_out, "(1x,'pid',i3,' lookup found good score, done.')", {pid});
                return exit_at(step::normal_exit, entry::leave_only);
            }
        }
        if (sign > 0) horizp();
        else horizn();
        if (retflag == standpat_cutoff) return exit_at(step::cutoff_exit, entry::full);
        st = step::resume;
    }

    // The stop ply is cut off; a processor that stopped at the root or left others in its block ends.
    void split_stop() {
        stopsrch();
        if (retflag == stop_at_root) return exit_at(step::unwind, entry::full);
        exit_at(step::cutoff_exit, entry::full);
    }

    // The requests of the other processors; false when the node is left.
    bool split_requests() {
        if (seen(sharereq(pid)) != 0) share();
        if (seen(unsplreq(pid)) != 0) {
            mrgflg = 0;
            unsplit();
            if (mrgflg == 1) {
                exit_at(step::cutoff_exit, entry::full);
                return false;
            }
        }
        if (seen(helpreq(pid)) != 0) {
            if (stop_requested()) {
                // A processor being stopped has no work to give: another may.
                split_guard g;
                pass_request_on(fresh_request);
            } else {
                split();
            }
        }
        if (!stop_requested()) return true;
        split_stop();
        return false;
    }

    // At the split ply the move is taken from the block's list, as one step with the lock held.
    void select_next() {
        if (!at_split_ply(ply)) return select();
        split_guard g;
        selload();
        select();
        selsave();
    }

    void resume() {
        // Processor 1 alone reads the console.
        if (side == 1 && pid == 1 && seen(intflg) != 0) hooks.console.stats();
        if (!split_requests()) return;
        select_next();
        switch (retflag) {
            case select_move: st = step::make; break;
            case select_none: st = step::no_move; break;
            case select_timeup: st = step::unwind; break;
            default: exit_at(step::cutoff_exit, entry::leave_only); break;  // select_illegal
        }
    }

    void make() {
        const word p = ply;
        pto(p) = mto;
        pfrom(p) = mfrom;
        ptype(p) = mtype;
        nodecnt += 1;
        // Processor 1 alone polls the protocol layer.
        if ((nodecnt & pollmask) == 0 && pid == 1) {
            word nodes = nodecnt + seen(nodestot);
            const word answer = hooks.host.engine_poll(nodes, pondering, ponmatch);
            if (answer == 2) post(abortflg, 1);  // unwound at the next node entry
            if (answer == 1) post(intflg, -1);
        }
        if (p <= trdepth) trace();
        makemv();
        htprefetch();
        if (repeat(0) != 0) {
            iwork = 2;
            legal(p) = 0;
            enter_ply();
            st = step::terminal;
            return;
        }
        st = step::node_entry;
    }

    void no_move() {
        const word p = ply;
        if (legal(p) != 0) {
            iwork = 0;
            st = step::terminal;
            return;
        }
        kilupd();
        exit_at(step::normal_exit, entry::full);
    }

    void terminal() {
        const word p = ply;
        word other = -sign;
        if (iwork >= 2 || attack(other, ksq(side)) == 0) {
            if (iwork == 0) traceline("(20x,'stalemate, processor id ',i2,'  ply=',i2)", p);
            else traceline("(20x,'perpetual draw, processor id ',i2,'  ply=',i2)", p);
            value(p) = drawscore + p;
        } else {
            traceline("(20x,'checkmate, processor id ',i2,'  ply=',i2)", p);
            value(p) = -mate_in(p) * sign;
        }
        if (p == 1) {
            pv(pvrow::length_word, 1) = 0;
            pv(pvrow::depth_word, 1) = depth;
            return exit_at(step::normal_exit, entry::full);
        }
        if (cut_off(p)) return exit_at(step::cutoff_exit, entry::store_only);
        path_row(p);
        exit_at(step::normal_exit, entry::full);
    }

    // Returns true when the iteration is over.
    bool normal_exit() {
        const word p = ply;
        if (from == entry::full) {
            if (at_split_ply(p)) {
                mrgflg = 0;
                merge();
                if (retflag == merge_ends) {
                    st = step::unwind;
                    return false;
                }
                // The block held a finished cutoff: the node is cut off.
                if (mrgflg == 1) {
                    exit_at(step::cutoff_exit, entry::killers);
                    return false;
                }
            }
            plylim = plydlim(p);
            hstore();
        }
        if (p < 2) return true;
        if (seen(abortflg) != 0 || seen(stopflg) != 0) {
            st = step::unwind;
            return false;
        }
        backup();
        takeback();
        const word q = ply;
        if (q >= 2 && cut_off(q)) exit_at(step::cutoff_exit, entry::full);
        else st = step::resume;
        return false;
    }

    void cutoff_exit() {
        const word p = ply;
        if (from == entry::full) legal(p - 1) = 0;
        if (from == entry::full || from == entry::killers) kilupdp();
        if (from != entry::leave_only) {
            if (!cutoff_merged_on(p)) return exit_at(step::unwind, entry::full);
            plylim = plydlim(p);
            hstore2();
        }
        if (!cutoff_merged_on(p)) return exit_at(step::unwind, entry::full);
        takeback();
        st = step::resume;
    }

    void unwind() {
        ply -= 1;
        while (ply > 0) {
            flip_side();
            mfrom = pfrom(ply);
            mto = pto(ply);
            mtype = ptype(ply);
            unmakemv();
            ply -= 1;
        }
    }
};

}  // namespace

void search() {
    walker w;
    if (ply == 0) {
        hhits = phits = khits = pprobes = nodecnt = 0;
        nodechk = nodeint;
        thrash = splitwait = 0;
        value(-1) = window(1);
        value(0) = window(2);
        plylim = depth;
    } else {
        w.st = step::resume;  // a tree copied from a split block
    }
    for (;;) {
        switch (w.st) {
            case step::node_entry: w.node_entry(); break;
            case step::resume: w.resume(); break;
            case step::make: w.make(); break;
            case step::no_move: w.no_move(); break;
            case step::terminal: w.terminal(); break;
            case step::normal_exit:
                if (w.normal_exit()) return;
                break;
            case step::cutoff_exit: w.cutoff_exit(); break;
            case step::unwind: w.unwind(); return;
        }
    }
}

}  // namespace dv
