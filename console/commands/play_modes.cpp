/*
 * Sets the playing modes, search limits and display switches. Each routine reads its argument from
 * fixed columns of cmdline, stores it in shared settings and usually prints the result; many just
 * show the current value when none is given. The mode commands act as toggles and may hand input
 * over to a start-up command file. The checks at the end can be called separately from the
 * commands.
 */
#include "console/commands/play_modes.h"

#include <algorithm>
#include <string_view>

#include "console/commands/cmdchar.h"
#include "console/commands/command.h"
#include "console/commands/scan.h"
#include "console/game/clocks.h"
#include "console/game/conlog.h"
#include "core/areas/ctlcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/namcom.h"
#include "core/areas/score.h"
#include "io/clock_text.h"
#include "io/unit_numbers.h"
#include "io/word.h"

namespace dv {
namespace {

void set_timeparm(word a, word b, word c, word d, word e) {
    timeparm(1) = a;
    timeparm(2) = b;
    timeparm(3) = c;
    timeparm(4) = d;
    timeparm(5) = e;
}

// The start-up command file of a mode: when it exists, the operator may have the following
// lines read from it. Returns true when input now comes from it.
bool offer_mode_file(std::string_view name, fmt_text question) {
    // Reopening also puts input back on the console, so the answer below is read from there and
    // not from an earlier command file.
    if (reopen_cmdunit(name, fstatus::old_file, err_branch) != iostat::ok) return false;
    fwrite(console_out, question);
    word endflag = 0;
    command(endflag);
    if (cmdchar(1) == 'y') {
        // Input is switched only after the answer has been read; any earlier, and command would
        // take the file's first line as the answer.
        inunit = cmdunit;
        return true;
    }
    close_unit(cmdunit);
    return false;
}

word clock_text(word seconds) { return hms(seconds, 5); }

}  // namespace

// The settings are stored on switching off as well as on. timedmode is shared with cmd_tm, so "bm"
// in tournament mode switches timed play off.
void cmd_bm() {
    simulmode = 0;
    if (cmdchar(3) == 's') statlvl = 2;
    set_timeparm(5, 999999999, 5, 999999999, 5);
    usecpu = 0;
    clkqry = 0;
    if (timedmode == 1) {
        timedmode = 0;
        return;
    }
    timedmode = 1;
    conlog("(1x,'vimbo mode.')");
    // Offered last, so commands in the file run after the settings above and can override them.
    offer_mode_file("default.bm", "(1x,'use default.bm file?')");
}

void cmd_tm() {
    simulmode = 0;
    if (cmdchar(3) == 's') statlvl = 3;
    set_timeparm(40, 7200, 20, 3600, 0);
    clkqry = 1;
    usecpu = 0;
    surplus = 600;
    bookmargin = 0;
    begtime = 240;
    // As in cmd_bm, the values above are already stored when the mode is being switched off.
    if (timedmode == 1) {
        timedmode = 0;
        return;
    }
    timedmode = 1;
    conlog("(1x,'tournament mode.')");
    if (offer_mode_file("default.tm", "(1x,'use default.tm file?')")) fwrite(console_out, "(1x,'using default.tm')");
}

void cmd_sm() {
    timedmode = 0;
    if (cmdchar(3) == 's') statlvl = 3;
    // Switching off resets sdepth to 0, dropping a depth set by "sd" in the meantime.
    if (simulmode == 1) {
        sdepth = 0;
        simulmode = 0;
        return;
    }
    sdepth = 45;
    simulmode = 1;
    conlog("(1x,'simultaneous mode.')");
}

void cmd_sd() {
    if (!value_given()) return;
    // sd=+s gives a time in seconds, kept in centiseconds.
    sdepth = cmdchar(4) == '+' ? 100 * scan_at(5) : scan_at(4);
    // sdepth holds either kind of limit: values below 60 are shown as a depth, larger ones as a
    // time. "sd=8" stores 8, "sd=+30" stores 3000 and is shown as 30 seconds.
    if (sdepth < 60) {
        conlog("(1x,'search depth set to ',i2)", {sdepth});
    } else {
        conlog("(1x,'search depth set to ',a5)", {clock_text(sdepth / 100)});
    }
    // The check follows the message, so a negative value is first echoed, then reported and
    // replaced by 0.
    if (!search_depth_allowed(sdepth)) sdepth = 0;
}

void cmd_st() {
    if (value_given()) {
        stime = scan_at(4);
        // A refused time becomes 0, and the line below then shows 0.
        if (!time_limit_allowed(stime)) stime = 0;
    }
    conlog("(1x,'absolute time per move is ',a5,'.')", {clock_text(stime)});
}

void cmd_sv() {
    if (value_given()) {
        // An m in column 4 asks for a mate: "sv=m3" gives n = 3, dlimit = 7 and svbound =
        // mate_in(6). Without it the number is the bound itself, in thousandths, so 1500 is shown
        // as 1.500.
        fixflag = cmdchar(4) == 'm' ? 1 : 0;
        const word n = scan_at(fixflag ? 5 : 4);
        svbound = n;
        if (fixflag) {
            dlimit = 2 * n + 1;
            svbound = mate_in(2 * n);
        }
    }
    fwrite(console_out, "(1x,'upper search bound is',f9.3)", {static_cast<float>(svbound) / 1000.0f});
}

void cmd_sl() {
    if (value_given()) statlvl = scan_at(4);
    fwrite(console_out, "(1x,'status level is',i2,'.')", {statlvl});
}

void cmd_sn() {
    if (value_given()) statnodes = scan_at(4);
    fwrite(console_out, "(1x,'minimum nodes before stats display is ',i5,'.')", {statnodes});
}

void cmd_so() {
    if (value_given()) bookmargin = scan_at(4);
    fwrite(console_out, "(1x,'book score margin is',i5,'.')", {bookmargin});
    if (bookmargin < 0) fwrite(console_out, "(1x,'book is now disabled.')");
}

void cmd_nm() {
    if (value_given()) {
        nulldepth = scan_at(4);
        // A value outside 0 to 2 becomes 0, so the range message is followed by the "disabled"
        // one.
        if (nulldepth < 0 || nulldepth > 2) {
            fwrite(console_out, "(1x,'legal range is 0-2.')");
            nulldepth = 0;
        }
    }
    if (nulldepth > 0) {
        fwrite(console_out, "(1x,'null move search is to depth - ',i1,'.')", {nulldepth});
    } else {
        fwrite(console_out, "(1x,'null move search is disabled.')");
    }
}

void cmd_db() {
    static constexpr fmt_text bitlines[] = {
        "(1x,'   (1)  display ply-1 move list and scores')",
        "(1x,'   (2)  display bad hash board and move')",
        "(1x,'   (4)  disable transposition table scoring')",
        "(1x,'   (8)  display parallel splits')",
        "(1x,'  (16)  display parallel unsplits')",
        "(1x,'  (32)  display parallel merges')",
        "(1x,'  (64)  display parallel shares')",
        "(1x,' (128)  display parallel control messages')",
        "(1x,' (256)  display parallel backups')",
        "(1x,' (512)  display parallel search messages')",
        "(1x,'(1024)  display information about node types')",
        "(1x,'(2048)  display information about thrashing',' control')",
    };
    if (value_given()) dbgbits = scan_at(4);
    // The position of a text in bitlines is its bit number, so the order matters. "db=5" is 4 + 1
    // and prints the first and third lines.
    for (std::size_t bit = 0; bit < std::size(bitlines); ++bit) {
        if ((static_cast<std::uint64_t>(dbgbits) >> bit) & 1) fwrite(console_out, bitlines[bit]);
    }
}

void cmd_tr() { trdepth = scan_at(4); }

void cmd_vt() { vtype = video_type(scan_at(4)); }

void cmd_tv() {
    // Flips between 0 and 1, and relies on truevalue holding one of these.
    truevalue = 1 - truevalue;
    if (truevalue == 0) {
        fwrite(console_out, "(1x,'perform normal alpha/beta search')");
    } else {
        fwrite(console_out, "(1x,'perform true valued search')");
    }
}

void cmd_bp() {
    const word bell = charword('\a');
    // beepch holds the character itself: the bell word when on, 0 when off.
    if (beepch != bell) {
        beepch = bell;
        fwrite(console_out, "(1x,'beep on.')");
    } else {
        fwrite(console_out, "(1x,'beep off.')");
        beepch = 0;
    }
}

void cmd_dr() {
    // The program accepts exactly when its last score lies below the draw band.
    if (prevval < drawscore + draw_band) {
        fwrite(console_out, "(/1x,'draw accepted, ',a20)", {oppname_text()});
    } else {
        fwrite(console_out, "(/1x,'draw refused, ',a20/)", {oppname_text()});
    }
}

bool search_depth_allowed(word depth) {
    // Times from "sd=+s" pass through here too, such as 3000 for 30 seconds; only negative values
    // are refused.
    if (depth >= 0) return true;
    fwrite(console_out, "(1x,'legal range is 0-45.')");
    return false;
}

bool time_limit_allowed(word seconds) {
    if (seconds >= 1) return true;
    fwrite(console_out, "(1x,'time limit may not be zero/negative.')");
    return false;
}

// Out-of-range types move to the nearest end: 0 becomes 1 and 9 becomes 3.
word video_type(word n) { return std::clamp<word>(n, 1, 3); }

}  // namespace dv
