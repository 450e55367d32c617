#include "console/game/stats.h"

#include "console/commands/cmdchar.h"
#include "console/commands/command.h"
#include "console/commands/options.h"
#include "console/game/clocks.h"
#include "console/game/stats_display.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/shared_word.h"
#include "core/game/move_input.h"
#include "core/time/cptime.h"
#include "io/clock_text.h"
#include "io/format.h"
#include "io/unit_numbers.h"

namespace dv {
namespace {

char first() { return cmdchar(1); }

// The search time still to go, in seconds.
word remaining_seconds() {
    const word target = easy != 0 ? tlimit / 3 : tlimit;
    const word remaining = target + mvstart - clocknow;
    return (remaining < 0 ? 0 : remaining) / 100;
}

// The ponder hit: the search goes on as the program's own, on the program's clock from now. The
// move's time still counts from the start of the pondering, against the same target: the time
// spent on the predicted move is the move's time too. `left` is the search time that was still to go.
void predicted(word left) {
    for (long k = 1; k <= 15; ++k) cmdline(k) = savline(k);
    setclk();
    ponmatch = 1;
    word reading = 0, highest = 0;
    cptime(reading, highest);
    srchstart = reading;
    stamps(2) = reading;
    if (usecpu != 0) srchstart = highest;
    const word shown = hms(left, 5);
    fwrite(console_out, "(1x,'ok.  (done in ',a5,')')", {shown});
    fwrite(game_log, "(1x,'ok.  (done in ',a5,')')", {shown});
}

// A line typed while the program ponders and the predicted move has not been played yet.
void while_pondering() {
    clocknow = readclock();
    const word left = remaining_seconds();
    options(1);
    if (retflag == cmddone) return;
    if (retflag == cmdrefused) {
        // The pondering search ends and the main program runs the command.
        post(stopflg, 1);
        return;
    }
    // Typed moves are read against the opponent's moves before the predicted one was played.
    const word saved_side = side, saved_sign = sign;
    side = 2;
    sign = -1;
    inpars({ponlist.moves, ponlist.count, ponlist.checks});
    side = saved_side;
    sign = saved_sign;
    if (retflag == move_unrecognizable) fwrite(console_out, "(1x,'unrecognizable move',a1)", {beepch});
    if (retflag == move_illegal) fwrite(console_out, "(1x,'illegal move',a1)", {beepch});
    if (retflag == move_ambiguous) fwrite(console_out, "(1x,'that''s ambiguous',a1)", {beepch});
    if (retflag != move_found) return;
    const bool castling = mtype == castyp(1) || mtype == castyp(2);
    if (mtype == rootpos(9) && (castling || (mfrom == rootpos(7) && mto == rootpos(8)))) {
        predicted(left);
        return;
    }
    fwrite(console_out, "(1x,'ok.  (not predicted)')");
    fwrite(game_log, "(1x,'ok.  (not predicted)')");
    post(stopflg, 1);
}

// A line typed during the program's own search.
void while_searching() {
    if (first() == '?') {
        // At the very start of the search there is no move to play yet.
        if (!(depth == 1 && listix(1) == 1)) post(stopflg, 1);
        return;
    }
    options(1);
    if (retflag != cmddone) fwrite(console_out, "(1x,'command not legal now.')");
}

}  // namespace

void stats() {
    if (intflg == 0) return;
    post(intflg, 0);
    word ended = 0;
    command(ended);
    if (first() == ' ' || first() == '.') {
        showstats(first() == '.');
        return;
    }
    if (timedmode != 0 && pondering != 0 && ponmatch == 0) while_pondering();
    else while_searching();
}

}  // namespace dv
