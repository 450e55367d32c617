/*
 * Carries out the clock commands held in cmdline. ccmnd picks a handler by the third character,
 * and the handler reads the rest of the line itself, from column 4 or 5 on. Most handlers store a
 * new setting in the shared clock variables if one was given and then show the current one, so the
 * same command without a value only displays. Setting the clocks is different: it asks questions,
 * and each answer replaces the contents of cmdline.
 */
#include "console/commands/clock_commands.h"

#include "console/commands/cmdchar.h"
#include "console/commands/command.h"
#include "console/commands/scan.h"
#include "console/game/clocks.h"
#include "console/game/conlog.h"
#include "core/areas/ctlcom.h"
#include "core/areas/gamcom.h"
#include "io/format.h"
#include "io/unit_numbers.h"

namespace dv {
namespace {

// clb: a non-zero number after '=' becomes the beginning clock time; it is shown.
void beginning_time() {
    const word minutes = scan_at(5);
    // Zero counts as no number, so clb=0 keeps the old time and shows it, while a refused negative
    // number sets it to zero.
    if (minutes != 0 && cmdchar(4) == '=') {
        if (!beginning_time_allowed(minutes)) {
            begtime = 0;
            return;
        }
        begtime = minutes;
    }
    conlog("(1x,'beginning time is ',a5)", {clock_text(begtime, 5)});
}

// One clock question; a non-zero answer in hh:mm of clock-face time sets the clock.
void ask_clock(fmt_text question, word& clock) {
    fwrite(console_out, question);
    word ended = 0;
    command(ended);
    if (ended != 0) return;
    // The answer and begtime are in minutes and the clock in seconds: with begtime 60, an answer
    // of 95 sets the clock to 35 x 60 = 2100. An answer of zero leaves the clock alone.
    if (const word answer = scan_at(1); answer != 0) clock = (answer - begtime) * 60;
}

void set_clocks() {
    // Both choices are made before the first question, because command overwrites cmdline with the
    // answer and column 4 would no longer hold the letter of the command.
    const bool mine = cmdchar(4) == ' ' || cmdchar(4) == 'p';
    const bool theirs = cmdchar(4) == ' ' || cmdchar(4) == 'o';
    if (mine) ask_clock("(1x,'what time is it on my clock ? (hh:mm)')", myclock);
    if (theirs) ask_clock("(1x,'what time is it on my opponent''s'' clock ? (hh:mm)')", oppclock);
}

void show_clocks() {
    conlog("(/8x,'vimbo',6x,'opponent',/6x,a8,5x,a8,/5x,i3,' moves',4x,i3,' moves'/)",
           {clock_text(myclock, 8), clock_text(oppclock, 8), mymoves, oppmoves});
}

void clock_surplus() {
    const word seconds = scan_at(5);
    // Unlike the beginning time, a zero after '=' is accepted here and clears the surplus.
    if (cmdchar(4) == '=') {
        if (!surplus_allowed(seconds)) {
            surplus = 0;
            return;
        }
        surplus = seconds;
    }
    conlog("(1x,'time surplus is ',a5)", {clock_text(surplus, 5)});
}

void clock_kind() {
    switch (scan_at(5)) {
        // Zero changes nothing and falls through to showing the clock in use; an unknown number
        // returns before that.
        case 0: break;
        case 1: usecpu = 1; break;
        case 2: usecpu = 0; break;
        default: fwrite(console_out, "(1x,'enter (1) for cpu and (2) for elapsed.')"); return;
    }
    if (usecpu == 1) conlog("(1x,'clock is using cpu time.')");
    else conlog("(1x,'clock is using elapsed time.')");
}

void clock_query() {
    // A toggle: any non-zero state goes to 0.
    clkqry = clkqry == 0 ? 1 : 0;
    if (clkqry == 1) fwrite(console_out, "(1x,'clock query on.')");
    else fwrite(console_out, "(1x,'clock query off.')");
}

// cl=a,b,c,d,e: each value starts in the column after the character that ended the one before.
void set_time_control() {
    word column = 4;
    // All five entries are rewritten each time, so values of an earlier control do not linger.
    for (long i = 1; i <= 5; ++i) {
        timeparm(i) = scan(column);
        ++column;
    }
}

void show_time_control() {
    // A non-zero fifth entry selects the form with average times per move. Otherwise entries 1 and
    // 3 are move counts and 2 and 4 are seconds, shown in whole minutes: 7200 prints as 120.
    if (timeparm(5) != 0) {
        conlog(
            "('     average ',a5,' per move for ',a8,/'then average ',a5,' per move for ',a8,/"
            "'then average ',a5,' for the rest of the game'//)",
            {clock_text(timeparm(1), 5), clock_text(timeparm(2), 8), clock_text(timeparm(3), 5),
             clock_text(timeparm(4), 8), clock_text(timeparm(5), 5)});
        return;
    }
    conlog("(1x,i2,' moves in ',i3,' minutes'/1x,'then ',i2,' moves in ',i3,' minutes.')",
           {timeparm(1), timeparm(2) / 60, timeparm(3), timeparm(4) / 60});
    // This reads the same command line again: in cl=40,... column 4 is a digit and not '=', so the
    // beginning time is shown and not changed.
    beginning_time();
}

}  // namespace

// Prints the refusal itself, so a caller only has to act on the result.
bool beginning_time_allowed(word minutes) {
    if (minutes >= 0) return true;
    fwrite(console_out, "(1x,'beginning time cannot be negative.')");
    return false;
}

bool surplus_allowed(word seconds) {
    if (seconds >= 0) return true;
    fwrite(console_out, "(1x,'time surplus cannot be negative.')");
    return false;
}

void ccmnd() {
    if (cmdchar(3) == 'b') beginning_time();
    else if (cmdchar(3) == 'c') set_clocks();
    else if (cmdchar(3) == 'd') show_clocks();
    else if (cmdchar(3) == 's') clock_surplus();
    else if (cmdchar(3) == 't') clock_kind();
    else if (cmdchar(3) == 'q') clock_query();
    else {
        // The new control is stored first, so that the display confirms it. Any other third
        // character, a blank included, only shows the control in force.
        if (cmdchar(3) == '=') set_time_control();
        show_time_control();
    }
}

}  // namespace dv
