#include "console/game/forced_move.h"

#include "console/commands/cmdchar.h"
#include "console/commands/command.h"
#include "console/game/game_move.h"
#include "console/game/game_reset.h"
#include "console/game/turn.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/packed_move.h"
#include "core/areas/pv_row.h"
#include "core/board/attack.h"
#include "core/game/move_input.h"
#include "core/game/move_text.h"
#include "io/format.h"
#include "io/unit_numbers.h"

namespace dv {
namespace {

// The forced move, already played, goes into the game log and the history file.
void record() {
    const word t = oppmoves + mymoves;
    if (mycolor == 1) fwrite(game_log, "(1x,'my move  ',i3,'. ',10a1)", {(t - 1) / 2 + 1, words{movetext.at(1), 10}});
    else fwrite(game_log, "(1x,'my move  ',i3,'. ...  ',10a1)", {(t - 1) / 2 + 1, words{movetext.at(1), 10}});
    fwrite_rec(history_file, t + 1, "(30a1,4i6)", {words{movetext.at(1), 30}, 0, 0, 0, 0});
}

}  // namespace

void fcmnd() {
    // Only a move the program has just made can be replaced; otherwise the record it would
    // overwrite is another move or the board line of record 1.
    if (forcemv == 0 || program_to_move(oppmoves + mymoves)) return;
    // Once the program's move has been taken back, the command cannot simply end: the game is
    // rebuilt as the history file holds it.
    bool changed = false;
    for (;;) {
        fwrite(console_out, "(1x,'enter my move.')");
        fwrite(game_log, "(1x,'enter my move.')");
        word ended = 0;
        command(ended);
        if (ended == 0) fwrite(game_log, "(1x,80a1)", {words{cmdline.at(1), console_line}});
        if (ended != 0 || cmdchar(1) == ' ') {
            if (changed) replay_to_opponent_move();
            return;
        }
        inbook = 1;
        gameover = 0;
        ponhit = 0;
        pv(pvrow::length_word, 1) = 0;
        ply = 1;
        side = 1;
        sign = 1;
        if (forcemv != 0) {
            mfrom = extrct(forcemv);
            capt(1) = -mcapt;
            restore();
            forcemv = 0;
            changed = true;
        }
        predpk = 0;
        input(1);
        if (retflag != input_move) continue;
        announce(1, false);
        forcemv = packcur();
        playmv();
        ply = 0;
        if (hlen == 0 || hlen == 1) hlen = fiftysv;
        if (attack(-1, ksq(1)) != 0) {
            fwrite(console_out, "(1x,'my king is in check.')");
            continue;
        }
        record();
        replay_to_opponent_move();
        return;
    }
}

}  // namespace dv
