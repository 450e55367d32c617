#include "core/search/killers.h"

#include <utility>

#include "core/areas/engcom.h"
#include "core/areas/move_type.h"
#include "core/areas/packed_move.h"
#include "core/areas/splitcom.h"
#include "core/board/attack.h"
#include "core/game/move_text.h"
#include "core/search/select.h"

namespace dv {
namespace {

constexpr word plyshift = 65536;  // phasect of the killer phase: ply * 65536 + killer number

word killer(word q, word j) { return j == 1 ? killer1(q) : killer2(q); }

// Whether m can stand in the node's list: every generated move but a castling (which packs no
// squares) moves a piece of its packed type from its from-square. Most killers of the other plies
// fail this, and the list need not be read for them.
bool may_be_listed(word m) {
    const word type = move_type(m);
    if (type == movetype::castle_king_side || type == movetype::castle_queen_side) return true;
    const word from = move_from(m);  // 127 for the null move, which is off the board
    const auto& b = board.ref();
    return from >= b.lo && from <= b.hi && b(from) == sign * move_piece(m);
}

// Tries killers i+1..2 of ply q; hands out the first that stands in the node's list (and, in an
// extended node, gives check). A killer refused by an extended node leaves the list.
bool try_killers(word p, word q, word i) {
    for (word j = i + 1; j <= 2; ++j) {
        const word m = killer(q, j);
        if (m == 0 || !may_be_listed(m)) continue;
        word k = lstart(p);
        while (k <= lend(p) && mvlist(k) != m) ++k;
        if (k > lend(p)) continue;
        mfrom = extrct(mvlist(k));
        if (extflag(p) == 0 || givchk_generated(side) != 0) {
            phasect(p) = q * plyshift + j;
            listix(p) = k;
            return true;
        }
        mvlist(k) = 0;
    }
    return false;
}

// Killers from ply m into the counts of the node's ply.
void update(word m) {
    const word p = ply;
    if (mcapt != 0 || (p > plylim && extflag(p) == 0 && inchk(p) == 0)) return;
    if (m == killer1(p)) {
        kcount1(p) += 1;
        return;
    }
    if (m == killer2(p)) {
        kcount2(p) += 1;
    } else {
        killer2(p) = m;
        kcount2(p) = 1;
    }
    if (kcount1(p) < kcount2(p)) {
        std::swap(killer1(p), killer2(p));
        std::swap(kcount1(p), kcount2(p));
    }
}

}  // namespace

// The node's own ply first, then every ply of the same side from the shallowest upward.
void phkill() {
    const word p = ply;
    word q = phasect(p) / plyshift;
    const word i = phasect(p) % plyshift;
    if (i < 2 && try_killers(p, q, i)) {
        retflag = phase_found;
        return;
    }
    for (;;) {
        q = (q == p ? side - 2 : q) + 2;
        if (q == p) q += 2;
        // Killers are kept for the plies of the tree only.
        if (q > plylim || q > maxply) break;
        if (try_killers(p, q, 0)) {
            retflag = phase_found;
            return;
        }
    }
    retflag = phase_empty;
}

void kilupd() { update(pv(ply, ply)); }

void kilupdp() { update(pathmv(ply, pid)); }

}  // namespace dv
