#include "core/eval/drawend.h"

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/eval/evaluate.h"
#include "core/eval/pieces.h"
#include "core/eval/scoreprm.h"

namespace dv {

namespace {

bool between(word x, word lo, word hi) { return lo <= x && x <= hi; }

// The defending king holds the corner: on rows rlo..rhi and columns clo..chi.
bool kingholds(long s, word rlo, word rhi, word clo, word chi) {
    return between(krank(s), rlo, rhi) && between(kfile(s), clo, chi);
}

}  // namespace

// pflags tells the rook column of the passed pawns: 1 column 2, 2 column 9.
void drawend() {
    const bool col2 = pflags == 1;
    bool draw = false;
    if (pcmat1 == 3) {
        // The program's bishop must control the promotion square: 92 (odd) or 99 (even).
        if (npawn1 == 0) return;
        const word b = bishopsq(1);
        const bool even = (fileof(b) + rankof(b)) % 2 == 0;
        if (col2 ? even : !even) {
            draw = col2 ? kingholds(2, 8, 9, 2, 3) : kingholds(2, 8, 9, 8, 9);
            if (!draw) pscore -= scoreprm(bishop_wrong_rook_pawn);
        }
    } else if (pcmat2 == 3) {
        // The opponent promotes on 22 (even) or 29 (odd).
        if (npawn2 == 0) return;
        const word b = bishopsq(2);
        const bool even = (fileof(b) + rankof(b)) % 2 == 0;
        if (col2 ? !even : even) {
            draw = col2 ? kingholds(1, 2, 3, 2, 3) : kingholds(1, 2, 3, 8, 9);
            if (!draw) pscore += scoreprm(bishop_wrong_rook_pawn);
        }
    } else if (pcmat1 + pcmat2 == 0) {
        if (npawn1 > 0) {
            draw = col2 ? kingholds(2, 8, 9, 2, 4) : kingholds(2, 8, 9, 7, 9);
            if (!draw) pscore -= scoreprm(rook_pawn_draw);
        } else {
            draw = col2 ? kingholds(1, 2, 4, 2, 4) : kingholds(1, 2, 3, 7, 9);
            if (!draw) pscore += scoreprm(rook_pawn_draw);
        }
    }
    if (draw) {
        evscore = ply + drawscore;
        retflag = drawn_ending;
    }
}

}  // namespace dv
