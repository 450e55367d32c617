#include <algorithm>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/score.h"
#include "core/areas/shared_word.h"
#include "core/game/progress_lines.h"
#include "core/hooks.h"
#include "core/time/cptime.h"
#include "core/time/timechk.h"
#include "io/format.h"
#include "io/unit_numbers.h"

namespace dv {
namespace {

// The longest the move may take, in centiseconds.
word hardlimit() {
    const word u = myclock;
    word h;
    if (timeparm(5) == 0) {
        h = (timeparm(2) - (u + surplus)) * 100;
    } else if (tlimit <= timeparm(1)) {  // centiseconds against seconds, as the rule has it
        h = (timeparm(2) - u) * 100;
    } else if (tlimit <= timeparm(3)) {
        h = (timeparm(2) + timeparm(4) - u) * 100;
    } else {
        h = 5 * tlimit;
    }
    hooks.host.engine_time_limit(h);
    return h;
}

// The live clock line of a terminal that can move the cursor up: the next line overwrites it.
void liveclock(word elapsed) {
    // Processor 1 alone keeps the line.
    if (pid != 1 || nodecnt + seen(nodestot) < statnodes || statlvl == 0 || vtype != 2) return;
    const word es = elapsed / 100;
    if (clktick + 15 > es) return;
    clktick = es;
    const char up[4] = {'\x1b', '[', 'A', '\0'};
    fwrite(console_out, "(17x,i3,4x,a5,a4)", {depth, hms5(es), std::string_view(up, 4)});
}

enum class verdict { go_on, stop, stop_silently };

// The rules of the check once the target and the limits are known.
verdict judge(word e, word s, word h) {
    const word l = tlimit, v = value(1), a = window(1), b = window(2), ev = eval, d = drawscore;
    if (truevalue != 0) return e >= l && depth > 2 ? verdict::stop_silently : verdict::go_on;
    if (simulmode != 0) return verdict::go_on;
    if (pondering != 0 && ponmatch == 0) return verdict::go_on;
    if (lend(1) == 1 && e >= 301) return verdict::stop;
    if (e < (easy != 0 ? l / 3 : l)) return verdict::go_on;
    // No move of this iteration has beaten the lower bound of the unwidened window yet.
    if (v == a && (a == ev - 250 || (a == d - 1 && b == d + draw_band + 1))) return verdict::stop;
    if (v <= ev - 200 && (v != a || raised != 0) && e < std::min(2 * l, h)) return verdict::go_on;
    if (v == a && v < ev && lowered != 0 && e < std::min(2 * l, h)) return verdict::go_on;
    if (v == a && a < ev - 250) {  // a fail low is being searched
        if (v <= ev - 500 && s < std::min(3 * l, h)) return verdict::go_on;
        if (v <= ev - 1500 && s < std::min(5 * l, h)) return verdict::go_on;
        if (v > ev - 8500) return verdict::stop;
        return s < std::min(6 * l, h) ? verdict::go_on : verdict::stop;
    }
    if (v >= -mate_test_max && v <= -mate_min) return s <= std::min(10 * l, h) ? verdict::go_on : verdict::stop;
    if (v > ev - 500) return verdict::stop;
    if (s < std::min(3 * l, h)) return verdict::go_on;
    if (v > ev - 2000) return verdict::stop;
    return s < std::min(5 * l, h) ? verdict::go_on : verdict::stop;
}

}  // namespace

word timechk() {
    nodechk = nodecnt + nodeint;
    const word now = readclock();
    post(clocknow, now);
    const word e = now - mvstart;
    liveclock(e);
    // A fixed depth or time ends the search only through iterative deepening.
    if (sdepth != 0) return timechk_go_on;
    const verdict what = judge(e, now - srchstart, hardlimit());
    if (what == verdict::go_on) return timechk_go_on;
    if (what == verdict::stop)
        fwrite(game_log, "(1x,'value(1), window(1), eval, lowered,',' raised, easy=',6i9)",
               {value(1), window(1), eval, lowered, raised, easy});
    post(abortflg, 1);
    return timechk_stop;
}

}  // namespace dv
