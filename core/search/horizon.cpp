#include "core/search/horizon.h"

#include <cstdlib>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/move_type.h"
#include "core/areas/piece.h"
#include "core/areas/pv_row.h"
#include "core/areas/splitcom.h"
#include "core/board/attack.h"
#include "core/eval/evaluate.h"
#include "core/search/select.h"

namespace dv {
namespace {

word in_check() {
    const word p = ply;
    // The parent's moves from its generated list found our king unattacked.
    const word parent = p >= 3 ? phase(p - 1) : phase_null;
    if (parent >= phase_captures && parent <= phase_rest)
        return checked_after(side, pfrom(p - 1), pto(p - 1), ptype(p - 1));
    word other = -sign;
    return attack(other, ksq(side));
}

// Within the nominal depth: a capture next to the own king counts as check untested; a check
// or an even exchange on one square extends the node.
void nominal_node(word p) {
    if (p < 2) return;
    const word t = pto(p - 1);
    // A null move captures nothing, whatever the capture record of its ply holds.
    const bool next_to_king = ptype(p - 1) != movetype::null_move && capt(p - 1) != 0 &&
                              std::abs(fileof(t) - kfile(side)) <= 1 && std::abs(rankof(t) - krank(side)) <= 1;
    if (next_to_king) {
        inchk(p) = 1;
        plylim += 1;
        return;
    }
    inchk(p) = in_check();
    const bool even_exchange =
        p >= 3 && capt(p - 2) != 0 && capt(p - 1) != 0 && pto(p - 2) == pto(p - 1) && mscore == matsave(p - 2);
    if (inchk(p) != 0 || even_exchange) plylim += 1;
}

// The other side's last move pushed a passed pawn to its sixth or seventh row.
bool passed_push(word p) {
    if (p > 2 * plylim) return false;
    const word type = ptype(p - 1);
    if (type != movetype::normal && (type < movetype::promote_knight || type > movetype::promote_queen)) return false;
    const word t = pto(p - 1), f = fileof(t), r = rankof(t);
    if (sign > 0) {
        if (t > 49 || board(t) != -piece::pawn) return false;
        for (word c = f - 1; c <= f + 1; ++c)
            if (pffirst1(c) < r) return false;
    } else {
        if (t < 71 || board(t) != piece::pawn) return false;
        for (word c = f - 1; c <= f + 1; ++c)
            if (pflast2(c) > r) return false;
    }
    return true;
}

// Checks are followed below the horizon only while the side was in check at each of its earlier
// plies there.
bool checked_throughout(word p) {
    const word even = plylim % 2 == 0 ? plylim : plylim + 1;  // plylim rounded up to even
    const word first = sign > 0 ? even + 1 : (plylim / 2) * 2 + 2;
    for (word k = first; k < p; k += 2)
        if (inchk(k) == 0) return false;
    return true;
}

// Stand pat: true for a cutoff. The lazy test decides from the material and the running bound
// of the positional sum, when both sides have pawns and pieces.
bool stand_pat(word p) {
    if (npawn1 * npawn2 * pcmat1 * pcmat2 != 0) {
        evscore = mscore + (sign > 0 ? posmin : posmax);
        if (sign * evscore >= sign * value(p - 1)) return true;
    }
    evaluate();
    if (sign * evscore >= sign * value(p - 1)) return true;
    if (sign * evscore > sign * value(p)) {
        value(p) = evscore;
        for (word k = 1; k < p; ++k) pv(k, p) = pathmv(k, pid);
        pv(pvrow::length_word, p) = p - 1;
        pv(pvrow::depth_word, p) = depth;
    }
    return false;
}

void horizon() {
    const word p = ply;
    retflag = horizon_expand;
    if (p <= plylim) {
        nominal_node(p);
        legal(p) = 1;
    } else {
        if (passed_push(p)) {
            inchk(p) = 1;  // expanded as if in check
        } else {
            if (checked_throughout(p)) inchk(p) = in_check();
            if (inchk(p) == 0 && stand_pat(p)) {
                retflag = standpat_cutoff;
                return;
            }
        }
        legal(p) = inchk(p);  // a node searching captures only cannot be mate
    }
    kcount1(p + 1) = 0;
    kcount2(p + 1) = 0;
}

}  // namespace

void horizp() { horizon(); }
void horizn() { horizon(); }

}  // namespace dv
