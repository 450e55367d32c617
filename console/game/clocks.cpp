#include "console/game/clocks.h"
#include "console/commands/clock_commands.h"
#include "console/game/conlog.h"
#include "core/areas/ctlcom.h"
#include "core/areas/gamcom.h"
#include "io/format.h"
#include "io/unit_numbers.h"
#include "io/word.h"

namespace dv {
namespace {

// Average mode: each phase is announced once, and only after the phase before it.
void announce_phase() {
    const word p1 = timeparm(1), l1 = timeparm(2), p2 = timeparm(3), l2 = timeparm(4), p3 = timeparm(5);
    if (myclock < l1 - 3 * p1) {
        if (tcphase != 0) return;
        fwrite(console_out, "(1x,'\atime control phase one reached (',a5,' per move).')", {clock_text(p1, 5)});
        tcphase = 1;
    } else if (myclock < l1 + l2 - 5 * p2) {
        if (tcphase != 1) return;
        tcphase = 2;
        fwrite(console_out, "(1x,'\atime control phase two reached (',a5,' per move).')", {clock_text(p2, 5)});
    } else {
        if (tcphase != 2) return;
        tcphase = 3;
        fwrite(console_out, "(1x,'\atime control phase three reached (',a5,' per move).')", {clock_text(p3, 5)});
    }
}

// Move-count mode: the program's move that completes a control moves it on to the next one.
void count_control() {
    if (mymoves != timeparm(1)) return;
    timeparm(1) += timeparm(3);
    timeparm(2) += timeparm(4);
    ctlreach += 1;
    conlog("(/1x,'time control',i3,' reached.'/)", {ctlreach});
    cmdline(3) = charword('d');
    cmdline(4) = charword('*');
    ccmnd();
}

}  // namespace

void setclk() {
    if (timeparm(5) != 0) announce_phase();
    else count_control();
}

void query() {
    if (clkqry == 0) return;
    bool due = false;
    if (timeparm(5) != 0) {
        due = mymoves % 10 == 0;
    } else {
        // Moves still to make before the control: every tenth move while far from it, then 7, 4
        // and 1 moves before it.
        const word d = timeparm(1) - mymoves;
        due = d > 10 ? mymoves % 10 == 0 : d != 0 && d != 10 && (10 - d) % 3 == 0;
    }
    if (!due) return;
    fwrite(console_out, "(1x,'chess clock time:',a8//1x,'if wrong, correct with cc command.'/)",
           {clock_text(60 * begtime + myclock, 8)});
}

}  // namespace dv
