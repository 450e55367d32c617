#pragma once
// Back to ply - 1 with the move made there taken back: the search leaving a node, and a processor
// bringing a tree loaded from a split block back to the block's split ply.
#include "core/areas/engcom.h"
#include "core/board/make_move.h"

namespace dv {

inline void takeback() {
    const word p = ply;
    plylim = plydlim(p);
    side = 3 - side;
    sign = -sign;
    mfrom = pfrom(p - 1);
    mto = pto(p - 1);
    mtype = ptype(p - 1);
    ply = p - 1;
    unmakemv();
}

}  // namespace dv
