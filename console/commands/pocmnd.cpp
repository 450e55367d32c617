/*
 * Strips the command word off cmdline by shifting the line left, reads what remains as a move of
 * side 2 and records it as the predicted move in lastmv and predpk. With nothing after the word
 * only cmdline has changed.
 */
#include "console/commands/pocmnd.h"

#include "console/commands/cmdchar.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/packed_move.h"
#include "core/areas/pv_row.h"
#include "core/board/attack.h"
#include "core/game/move_input.h"
#include "io/format.h"
#include "io/unit_numbers.h"
#include "io/word.h"

namespace dv {
namespace {

bool first_blank() { return cmdchar(1) == ' '; }

void shift_left() {
    for (long k = 1; k < console_line; ++k) cmdline(k) = cmdline(k + 1);
    cmdline(console_line) = charword(' ');
}

}  // namespace

void pocmnd() {
    for (int n = 0; n < console_line && !first_blank(); ++n) shift_left();
    // Blanks enter from the right, so on a line without a move only the count ends this loop.
    for (int n = 0; n < console_line && first_blank(); ++n) shift_left();
    if (first_blank()) return;
    ply = 2;
    side = 2;
    sign = -1;
    input(1);
    if (retflag != input_move) {
        fwrite(console_out, "(1x,'that is an illegal move to ponder.')");
        return;
    }
    pv(pvrow::length_word, 1) = 0;
    lastmv = packcur();
    ponmatch = 0;
    ponhit = 0;
    predpk = lastmv;
    if (attack(-1, ksq(1)) != 0) fwrite(console_out, "(1x,'your king is in check.')");
}

}  // namespace dv
