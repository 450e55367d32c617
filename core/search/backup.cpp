#include "core/search/backup.h"

#include <algorithm>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/pv_row.h"
#include "core/areas/root_record.h"
#include "core/areas/score.h"
#include "core/areas/shared_word.h"
#include "core/areas/splitcom.h"
#include "core/board/make_move.h"
#include "core/game/inform.h"
#include "core/game/move_text.h"
#include "core/search/repeat.h"
#include "core/search/share.h"
#include "core/search/validmv.h"
#include "core/tables/tree_probe.h"

namespace dv {
namespace {

void copy_row(word from, word to) {
    const word n = pv_length(from);
    for (word k = 1; k <= n; ++k) pv(k, to) = pv(k, from);
    pv(pvrow::length_word, to) = pv(pvrow::length_word, from);
    pv(pvrow::depth_word, to) = pv(pvrow::depth_word, from);
}

void setply(word q) {
    ply = q;
    side = (q % 2 != 0) ? 1 : 2;
    sign = sgn(side);
}

// Makes the move in curmove at ply q; false (and taken back) when it repeats a position.
bool make_at(word q) {
    pfrom(q) = mfrom;
    pto(q) = mto;
    ptype(q) = mtype;
    makemv();
    if (repeat(q) == 0) return true;
    unmakemv();
    return false;
}

// With the root move made, the root line is played on as far as its moves (cut at the mating
// move) and then the moves stored in the tree table carry it, up to ply 40.
void extend_root_line() {
    const word v = value(1) < 0 ? -value(1) : value(1);
    word n = pv_length(1);
    if (v >= mate_min && v <= mate_max) n = std::min<word>(n, mate_max - v);
    word made = 1;
    bool going = true;
    for (word q = 2; q <= n && going; ++q) {
        setply(q);
        castrt(q + 2) = castrt(q);
        mfrom = extrct(pv(q, 1));
        going = make_at(q);
        if (going) made = q;
    }
    for (word q = std::max<word>(n + 1, 2); q <= 40 && going; ++q) {
        setply(q);
        castrt(q + 2) = castrt(q);
        going = lookup() != lookup_nothing && hmove(q) != 0 && validmv(hmove(q)) == 0 && make_at(q);
        if (!going) break;
        made = q;
        pv(q, 1) = hmove(q);
        pv(pvrow::length_word, 1) += 1;
    }
    for (word q = made; q >= 2; --q) {
        setply(q);
        mfrom = pfrom(q);
        mto = pto(q);
        mtype = ptype(q);
        unmakemv();
    }
    setply(2);
}

// A new best root move goes to the front of the root list with its words.
void to_front() {
    word i = 1;
    while (i <= lend(1) && mvlist(i) != pathmv(1, pid)) ++i;
    if (i <= 1 || i > lend(1)) return;
    easy = 0;
    const word m = mvlist(i), his = roothis(i), nod = rootnod(i);
    for (word k = i; k > 1; --k) {
        mvlist(k) = mvlist(k - 1);
        roothis(k) = roothis(k - 1);
        rootnod(k) = rootnod(k - 1);
    }
    mvlist(1) = m;
    roothis(1) = his;
    rootnod(1) = nod;
}

void record_root_move() {
    word j = 1;
    if (lend(1) > 0) {
        while (j <= lend(1) && rootrec(root::move, j) != pv(1, 1)) ++j;
    }
    if (j > rootrec.n2) return;  // no record left for a move outside the root list
    if (pv(pvrow::depth_word, 2) >= rootrec(root::depth_word, j) && pv(pvrow::length_word, 2) >= 2) {
        rootrec(root::move, j) = pv(1, 1);
        rootrec(root::reply, j) = pv(2, 1);
        rootrec(root::length_word, j) = pv(pvrow::length_word, 1);
        rootrec(root::depth_word, j) = pv(pvrow::depth_word, 1);
    }
    rootrec(root::dynamic_score, j) = value(1);
}

// The parent ply is a split ply: its block and the other processors hear of the better bound.
void share_at_split() {
    if (seen(plyblk(ply - 1, pid)) != 0) sharev();
}

void into_root() {
    value(1) = std::min(value(2), window(2));
    if (truevalue == 0 && value(2) < window(2)) {
        // The remaining root moves are searched against a window closed just above the best.
        post(window(2), value(2) + 1);
        value(0) = value(2) + 1;
        raised = 0;
    }
    if (value(1) == window(2)) {
        if (pathmv(1, pid) != pv(1, 1)) {
            pv(1, 1) = pathmv(1, pid);
            pv(pvrow::length_word, 1) = 1;
            pv(pvrow::depth_word, 1) = 1;
        }
    } else {
        copy_row(2, 1);
    }
    if (truevalue == 0) to_front();
    extend_root_line();
    if (value(2) < window(2)) record_root_move();
    if (value(1) != window(2)) inform("  ", 2);
    if (fixflag != 0 && value(1) > mate_min) value(1) -= 2;
    share_at_split();
}

}  // namespace

void backup() {
    const word p = ply;
    // Equal values are backed up.
    if (p % 2 == 0 ? value(p) < value(p - 1) : value(p) > value(p - 1)) return;
    if (p == 2) {
        into_root();
        return;
    }
    // A null move only refutes: a value inside the child's window says nothing.
    const word lo = side == 1 ? value(p - 2) : value(p - 1);
    const word hi = side == 1 ? value(p - 1) : value(p - 2);
    if (pv(p - 1, p) == nullmove && value(p) > lo && value(p) < hi) return;
    value(p - 1) = value(p);
    if (value(p) != seen(window(side))) copy_row(p, p - 1);
    share_at_split();
}

}  // namespace dv
