/*
 * Rebuilds the game up to a chosen move of the opponent. rcmnd resets the counters, clocks and
 * board, sets up the start position from history record 1, and has replay play the half-moves on
 * top of it, from the later records or the console. Commands, records and keyed moves all pass
 * through cmdline, so rcmnd decodes its own columns before the first record overwrites them.
 * replay_to_opponent_move composes such a command itself.
 */
#include "console/game/game_reset.h"

#include "console/commands/board_setup.h"
#include "console/commands/cmdchar.h"
#include "console/commands/command.h"
#include "console/commands/scan.h"
#include "console/game/display.h"
#include "console/game/game_move.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/packed_move.h"
#include "core/areas/pv_row.h"
#include "core/board/position.h"
#include "core/game/move_input.h"
#include "core/search/repeat.h"
#include "core/tables/htable.h"
#include "io/format.h"
#include "io/unit_numbers.h"
#include "io/word.h"

namespace dv {
namespace {

void next_half_move() {
    side = 3 - side;
    ply = side;
    sign = -sign;
}

// Plays the half-moves 1..last from the history file or as keyed in. A history record that is
// asked for again would be read again unchanged, so the replay ends at it; keyed moves are asked
// for again.
void replay(word last, bool keyed) {
    // The caller sets the side that does not move first; this flip makes it the first mover.
    next_half_move();
    for (word k = 1; k <= last;) {
        word seconds = 0;
        if (keyed) {
            if (k % 2 == 1) fwrite(console_out, "(1x,'move',i3,'  (d to display)')", {k / 2 + 1});
            word ended = 0;
            command(ended);
            if (ended != 0) return;
        } else {
            fread_rec(history_file, k + 1, "(30a1,i6)", {words_in{cmdline.data(), 30}, seconds});
        }
        if (sign == 1) myclock += seconds;
        else oppclock += seconds;
        if (cmdchar(1) == 'd' && cmdchar(2) == ' ') {
            dcmnd();
            if (keyed) continue;
            return;
        }
        // A record starting with '.' plays nothing, but the turn still passes and k advances,
        // keeping records and sides in step.
        if (cmdchar(1) != '.') {
            input(1);
            if (retflag != input_move) {
                if (keyed) continue;
                return;
            }
            // Side 1 fills words 4-6 and side 2 words 7-9, the same last-move words that announce
            // writes.
            rootpos(3 * side + 1) = mfrom;
            rootpos(3 * side + 2) = mto;
            rootpos(3 * side + 3) = mtype;
            const word played = packcur();
            playmv();
            if (keyed) fwrite_rec(history_file, k + 1, "(30a1,4i6)", {words{cmdline.at(1), 30}, 0, 0, 0, 0});
            ply = 0;
            hlen += 1;
            repeat(iwork);
            // Once the loop ends, forcemv holds the last half-move played and lastmv the one
            // before it.
            lastmv = forcemv;
            forcemv = played;
        }
        next_half_move();
        ++k;
    }
}

}  // namespace

void rcmnd() {
    const bool quiet = cmdchar(1) == ' ';
    const bool keyed = cmdchar(2) == 'k';
    const word n = scan_at(cmdchar(3) == ' ' ? 4 : 3);
    // A move number below 1 names no position of the game.
    if (n <= 0) return;
    ponhit = 0;
    gameover = 0;
    pv(pvrow::length_word, 1) = 0;
    forcemv = 0;
    word last;
    // For n = 3 the program as white replays 5 half-moves (records 2-6), as black 4 (records 2-5);
    // both end with the opponent to move.
    if (mycolor == 1) {
        side = 2;
        sign = -1;
        mymoves = n;
        oppmoves = n - 1;
        last = 2 * n - 1;
    } else {
        side = 1;
        sign = 1;
        mymoves = oppmoves = n - 1;
        last = 2 * n - 2;
    }
    hlen = 0;
    myclock = oppclock = 0;
    inbook = 1;
    word start = 0;
    newbrd(start);
    fread_rec(history_file, 1, "(80a1)", {words_in{cmdline.data(), console_line}});
    sbcmnd(start);
    // A start record that is no board line leaves nothing to replay the moves on.
    if (retflag == board_set) replay(last, keyed);
    predpk = 0;
    if (!quiet) {
        word ended = 0;
        do {
            fwrite(console_out, "(1x,'first move out of book was ...')");
            command(ended);
        } while (ended != 0);
        bookleft = scan_at(1);
    }
    htclear();
}

void replay_to_opponent_move() {
    const word number = oppmoves + 1;
    textwords("", cmdline.data(), 6);
    // Move 12 becomes "012" in columns 3-5: the leading zero keeps column 3 non-blank, so rcmnd
    // scans from there.
    cmdline(3) = charword(static_cast<char>('0' + number / 100 % 10));
    cmdline(4) = charword(static_cast<char>('0' + number / 10 % 10));
    cmdline(5) = charword(static_cast<char>('0' + number % 10));
    // rcmnd zeroes predpk, so the prediction is carried across the call here.
    const word kept = predpk;
    rcmnd();
    predpk = kept;
}

}  // namespace dv
