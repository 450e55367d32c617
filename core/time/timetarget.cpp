#include "core/time/timetarget.h"

#include <algorithm>

#include "core/areas/ctlcom.h"
#include "core/areas/gamcom.h"
#include "core/game/progress_lines.h"
#include "core/hooks.h"
#include "io/format.h"
#include "io/unit_numbers.h"

namespace dv {
namespace {

// Average mode: the phase the program's clock is in decides the seconds per move.
word average_target() {
    if (myclock < timeparm(2) - 3 * timeparm(1)) return timeparm(1);
    if (myclock < timeparm(2) + timeparm(4) - 5 * timeparm(3)) return timeparm(3);
    return timeparm(5);
}

// Move-count mode: share the time left to the control among the moves left, keeping the surplus.
word movecount_target() {
    const word n1 = timeparm(1) != 0 ? timeparm(1) : 1;  // a control of no moves would divide by 0
    const word t = timeparm(2), u = myclock, s = surplus, m = mymoves;
    const word left = std::max<word>(n1 - m, 1);
    const word r = t - u - s;
    const word lowlim = r / left;
    const word midlim = (t - s) / n1;
    const word hilim = std::min<word>((t - u - 2 * s) / left, static_cast<word>(1.5f * static_cast<float>(t / n1)));
    const word ahead = r - (n1 - m) * midlim;
    word target = ahead < 0 ? lowlim : ahead >= s + 10 ? hilim : midlim;
    if (target <= 0) target = (t - u - 60) / left;
    target = std::max<word>(target, 1);
    if (statlvl >= 4)
        fwrite(console_out, "(17x,'ahead=',a5,' lowlim=',a5,' midlim=',a5,' hilim=',a5)",
               {hms5(ahead), hms5(lowlim), hms5(midlim), hms5(hilim)});
    // The first moves after the book get half as much again, then a third and a sixth more.
    const word sincebook = m - bookleft;
    if (ctlreach == 0 && m >= 6 && n1 - m >= std::max<word>(timeparm(3), 10) && sincebook <= 3) {
        const float x = static_cast<float>(target);
        target = static_cast<word>(x + x * static_cast<float>(3 - sincebook) / 6.0f);
    }
    return std::min(target, 2 * midlim);
}

}  // namespace

void timetarget() {
    word target = timeparm(5) != 0 ? average_target() : movecount_target();
    if (stime != 0) target = stime;
    tlimit = target * 100;
    hooks.host.engine_time_target(tlimit);
}

}  // namespace dv
