#include "core/search/blockcopy.h"

#include <algorithm>

#include "core/areas/engcom.h"
#include "core/areas/splitcom.h"

namespace dv {
namespace {

// Elements lo..hi of one array, from one tree into another.
template <typename A>
void stretch(A& to, const A& from, long lo, long hi) {
    if (hi < lo) return;
    DV_BOUND(hi, A::lo, A::hi);
    // Never past the array's end, which the optimizer must also know to size the copy.
    const long last = std::min(hi, A::hi);
    std::copy(from.at(lo), from.at(last) + 1, to.at(lo));
}

// Columns lo..hi of a two-dimensional array whose second index is the ply.
template <typename A>
void columns(A& to, const A& from, long lo, long hi) {
    if (hi >= lo) std::copy(&from(1, lo), &from(1, hi) + A::n1, &to(1, lo));
}

// Rows lo..hi of a two-dimensional array whose first index is the ply.
template <typename A>
void rows(A& to, const A& from, long lo, long hi) {
    for (long j = 1; j <= A::n2; ++j)
        if (hi >= lo) std::copy(&from(lo, j), &from(hi, j) + 1, &to(lo, j));
}

// The tree up to ply p. The processor's own variables (treevars, with its id) stay.
void copy_tree(engcom_t& to, const engcom_t& from, word p) {
    to.posblk = from.posblk;
    const plystack_t& fs = from.plystack;
    plystack_t& ts = to.plystack;
    stretch(ts.epbit, fs.epbit, 1, p);
    stretch(ts.capt, fs.capt, 1, p);
    stretch(ts.capidx, fs.capidx, 1, p);
    stretch(ts.spflag, fs.spflag, 1, p);
    stretch(ts.lstart, fs.lstart, 1, p);
    stretch(ts.lend, fs.lend, 1, p);
    stretch(ts.pfrom, fs.pfrom, 1, p);
    stretch(ts.pto, fs.pto, 1, p);
    stretch(ts.ptype, fs.ptype, 1, p);
    stretch(ts.extflag, fs.extflag, 1, p);
    stretch(ts.hmove, fs.hmove, 1, p);
    stretch(ts.inchk, fs.inchk, 1, p);
    stretch(ts.legal, fs.legal, 1, p);
    // The root rights and every ply's working copy up to the node being searched.
    stretch(ts.castrt, fs.castrt, 1, std::min<long>(p + 2, maxply + 2));
    rows(ts.pfsave, fs.pfsave, 1, p);
    stretch(ts.keysave, fs.keysave, 1, p);
    stretch(ts.pkeysave, fs.pkeysave, 1, p);
    stretch(ts.pm1save, fs.pm1save, 1, p);
    stretch(ts.pm2save, fs.pm2save, 1, p);
    stretch(ts.matsave, fs.matsave, 1, p);
    stretch(ts.lpsave, fs.lpsave, 1, p);
    const plystack2_t& f2 = from.plystack2;
    plystack2_t& t2 = to.plystack2;
    stretch(t2.plydlim, f2.plydlim, 1, p);
    stretch(t2.phase, f2.phase, 1, p);
    stretch(t2.phasect, f2.phasect, 1, p);
    // value(-1) and value(0) hold the root window that a split at ply 2 reads as value(ply - 2).
    stretch(t2.value, f2.value, -1, p);
    stretch(t2.listix, f2.listix, 1, p);
    stretch(t2.hexact, f2.hexact, 1, p);
    stretch(to.replist.replist, from.replist.replist, 1, from.posblk.hlen + p);
    // At the root there is no ply below: its own list is the longest.
    const word below = from.plystack.lend(std::max<word>(p - 1, 1));
    stretch(to.mvarea.mvlist, from.mvarea.mvlist, 1, std::max(below, from.plystack.lend(p)));
    columns(to.pvtab.pv, from.pvtab.pv, 1, p);
}

// The selection state of ply p.
void copy_selection(engcom_t& to, const engcom_t& from, word p) {
    to.plystack.lstart(p) = from.plystack.lstart(p);
    to.plystack.lend(p) = from.plystack.lend(p);
    to.plystack.hmove(p) = from.plystack.hmove(p);
    to.plystack2.phase(p) = from.plystack2.phase(p);
    to.plystack2.phasect(p) = from.plystack2.phasect(p);
    to.plystack2.listix(p) = from.plystack2.listix(p);
    to.plystack.inchk(p) = from.plystack.inchk(p);
    to.plystack.extflag(p) = from.plystack.extflag(p);
    // Before the ply's moves are generated its list bounds are still 0: no list yet.
    const word first = std::max<word>(from.plystack.lstart(p), 1);
    stretch(to.mvarea.mvlist, from.mvarea.mvlist, first, from.plystack.lend(p));
}

}  // namespace

void copyto(word b) { copy_tree(splitblk(b), engcom, ply); }

void copyfr(word b) { copy_tree(engcom, splitblk(b), splitblk(b).posblk.ply); }

void selload() { copy_selection(engcom, splitblk(pidblk(pid)), ply); }

void selsave() { copy_selection(splitblk(pidblk(pid)), engcom, ply); }

}  // namespace dv
