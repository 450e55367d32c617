#include "core/search/root_phase.h"

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/packed_move.h"
#include "core/areas/piece.h"
#include "core/areas/score.h"
#include "core/areas/shared_word.h"
#include "core/areas/splitcom.h"
#include "core/board/attack.h"
#include "core/game/move_text.h"
#include "core/game/progress_lines.h"
#include "core/search/select.h"
#include "core/time/cptime.h"
#include "io/format.h"
#include "io/unit_numbers.h"

namespace dv {
namespace {

bool is_mate_for_program(word v) { return v > mate_min && v <= mate_test_max; }

// The tests that end the root loop before its moves run out.
bool root_ends() {
    const word v = value(1), a = window(1), b = window(2);
    if (legal(1) == 0 && truevalue != 0) return false;
    // The first move failed low: the iteration ends for the fail-low handling.
    if (legal(1) == 0 && v <= a && raised == 0 && (minsplit < 2 || lowered < 1000) && b != infinite_score) return true;
    if (v >= b) return true;
    if (!is_mate_for_program(v)) return v >= svbound;
    return v > prevval && !(svbound < 300000 && v < svbound);
}

// Captures and pawn moves to the sixth row and beyond.
bool forcing(word m) {
    const word to = move_to(m), captured = move_captured(m), moved = move_piece(m);
    return captured != 0 || (moved == piece::pawn && to >= 60);
}

// The first unmarked root move from index k on, or 0.
word unmarked_from(word k, bool only_forcing) {
    for (; k <= lend(1); ++k)
        if (rootnod(k) == 0 && (!only_forcing || forcing(mvlist(k)))) return k;
    return 0;
}

// While the root value stays near the last iteration's, captures and pawn advances come first.
bool near_eval() {
    const word v = value(1), e = eval;
    const word d = (e < 100 || v >= 0) ? -100 : -200;
    return v >= e + d;
}

word next_root_move(bool first) {
    if (phasect(1) == 1) {
        if (first || !near_eval()) return unmarked_from(1, false);
        phasect(1) = 2;
    }
    if (phasect(1) == 2) {
        if (const word k = unmarked_from(listix(1) + 1, true); k != 0) return k;
        phasect(1) = 3;
        listix(1) = 0;
    }
    return unmarked_from(1, false);
}

void root_progress_line(word k) {
    if (nodecnt + seen(nodestot) < statnodes || statlvl == 0 || vtype != 2) return;
    clocknow = readclock();
    outmove(givchk(side) != 0 ? 1 : 0, 1);
    const char up[3] = {'\x1b', '[', 'A'};
    fwrite(console_out, "(17x,i3,4x,a5,4x,i2,'/',i2,t41,10a1,a3)",
           {depth, hms5((clocknow - mvstart) / 100), k, lend(1), words{movetext.at(1), 10}, std::string_view(up, 3)});
}

}  // namespace

void phroot() {
    if (truevalue > 0) value(1) = value(-1);  // each root move starts from the window's lower edge
    phase(1) = phase_root;
    const bool first = listix(1) == 0;
    if (first) phasect(1) = 1;
    if (!first && root_ends()) {
        retflag = phase_empty;
        return;
    }
    const word k = next_root_move(first);
    if (k == 0) {
        listix(1) = lend(1) + 1;
        retflag = phase_empty;
        return;
    }
    listix(1) = k;
    mfrom = extrct(mvlist(k));
    rootnod(k) = 1;
    retflag = phase_found;
    root_progress_line(k);
}

}  // namespace dv
