/*
 * Prints the search's progress reports, each as one fixed-column line on console_out. The line
 * functions take their data from shared search state such as depth, mvstart and movetext, so that
 * must be set before the call. Clock values are in centiseconds and are divided by 100 before hms5
 * turns them into text.
 */
#include "core/game/progress_lines.h"

#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/score.h"
#include "core/areas/splitcom.h"
#include "io/clock_text.h"
#include "io/format.h"
#include "io/unit_numbers.h"

namespace dv {

word hms5(word seconds) { return hms(seconds, 5); }

float shownscore(word s) {
    // A value of draw_band + 250 shows as 0.25; outside the band the value is just divided by
    // 1000, with no offset removed.
    if (s >= draw_band && s <= mate_min) return static_cast<float>(s - draw_band) / 1000.0f;
    return static_cast<float>(s) / 1000.0f;
}

void failhigh_line() {
    fwrite(console_out, "(17x,i3,a2,2x,a5,2x,'   ++',i1,t41,30a1)",
           {depth, pidlbl(pid), hms5((clocknow - mvstart) / 100), raised / 1000, words{movetext.at(1), 30}});
}

void faillow_line(word limit) {
    // Only the first 7 words of movetext are shown, because the limit follows them on the same
    // line.
    fwrite(console_out, "(17x,i3,a2,2x,a5,2x,'   --',i1,t41,7a1,a5,' limit')",
           {depth, pidlbl(pid), hms5((clocknow - mvstart) / 100), lowered / 1000, words{movetext.at(1), 7},
            hms5(limit / 100)});
}

void iteration_line() { fwrite(console_out, "(17x,i3,'->',2x,a5)", {depth, hms5((clocknow - mvstart) / 100)}); }

void timelimit_line() {
    if (easy != 0) fwrite(console_out, "(17x,'time limit',a5,' (easy move).')", {hms5(tlimit / 100)});
    else fwrite(console_out, "(17x,'time limit',a5,'.')", {hms5(tlimit / 100)});
}

void header_line() { fwrite(console_out, "(17x,'depth ',2x,'time',5x,'eval',2x,'variation')"); }

void statistics_line(const statline& s) {
    fwrite(console_out, "(16x,'time:',a5,a5,1x,f4.1,'p',1x,'nodes:',i9,1x,'h',i3,'%',i3,'%',i3,'%',i7,' nps')",
           {hms5(s.movesecs), hms(s.clocksecs, 8), s.ratio, s.nodes, s.treehits, s.pawnhits, s.kinghits, s.rate});
}

}  // namespace dv
