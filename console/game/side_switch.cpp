/*
 * Turns the game round so that the program plays the other colour, with the board seen from the
 * opposite end. The console line decides in flip whether anything changes, and switchsides then
 * works on the shared game areas. Piece codes change sign as their squares turn, and what is
 * stored per side trades places with its counterpart.
 */
#include "console/game/side_switch.h"

#include <utility>

#include "console/commands/cmdchar.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/board/keys.h"
#include "core/board/position.h"
#include "core/eval/scoreprm.h"
#include "core/tables/htable.h"
#include "io/unit_numbers.h"

namespace dv {
namespace {

// Castling rights name the rook's board column, which the turn moves to the other wing.
word wings_swapped(word rights) { return ((rights & 1) << 1) | ((rights & 2) >> 1); }

}  // namespace

void switchsides() {
    mycolor = 3 - mycolor;
    // Half the board is enough, since each step exchanges a square with its opposite: 22 with 99,
    // 59 with 62. Running on to 99 would undo the turn.
    for (word s = 22; s <= 59; ++s) {
        if (s % 10 < 2 || s % 10 > 9) continue;
        const word turned = -board(121 - s);
        board(121 - s) = -board(s);
        board(s) = turned;
    }
    const word mine = castrt(1);
    castrt(1) = wings_swapped(castrt(2));
    castrt(2) = wings_swapped(mine);
    const word saved = rootpos(11);
    rootpos(11) = wings_swapped(rootpos(12));
    rootpos(12) = wings_swapped(saved);
    // Last game moves: words 4-6 the program's, 7-9 the opponent's (from, to, type).
    const word from = rootpos(4), to = rootpos(5), type = rootpos(6);
    rootpos(4) = 121 - rootpos(7);
    rootpos(5) = 121 - rootpos(8);
    rootpos(6) = rootpos(9);
    rootpos(7) = 121 - from;
    rootpos(8) = 121 - to;
    rootpos(9) = type;
    turn_pawn_columns();
    for (long k = 1; k <= 50; ++k) std::swap(replist(2 * k - 1), replist(2 * k));
    keyswap();
    predpk = 0;
    locate();
    ply = 0;
    std::swap(mymoves, oppmoves);
    std::swap(myclock, oppclock);
    htclear();
}

void flip() {
    long k = 1;
    while (k <= console_line && cmdchar(k) != ' ') ++k;
    if (k > console_line) return;
    while (k <= console_line && cmdchar(k) == ' ') ++k;
    // With no letter after the command word this is a blank, which matches neither colour, so the
    // sides are switched.
    const char wanted = k <= console_line ? cmdchar(k) : ' ';
    if ((wanted == 'w' && mycolor == 1) || (wanted == 'b' && mycolor == 2)) return;
    switchsides();
}

}  // namespace dv
