#include "core/timetarget.h"

#include <algorithm>

#include "console/clocktext.h"
#include "console/format.h"
#include "core/ctlcom.h"
#include "core/gamcom.h"

namespace dv {
namespace {

// Average mode: the seconds per move of the phase the program's clock is in.
word averagetarget() {
    if (myclock < timeparm(2) - 3 * timeparm(1)) return timeparm(1);
    if (myclock < timeparm(2) + timeparm(4) - 5 * timeparm(3)) return timeparm(3);
    return timeparm(5);
}

// Move-count mode: share out what is left until the control, spending more while ahead of the
// even pace and a bonus on the first moves after the book.
word movecounttarget() {
    // Kept for the display of the last computation.
    static word ahead = 0, lowlim = 0, midlim = 0, hilim = 0;
    const word n1 = std::max<word>(timeparm(1), 1);  // a control of no moves would divide by 0
    const word t = timeparm(2);
    const word s = surplus;
    const word u = myclock;
    const word m = mymoves;
    const word left = std::max<word>(timeparm(1) - m, 1);
    const word rest = t - u - s;
    lowlim = rest / left;
    midlim = (t - s) / n1;
    hilim = std::min<word>((t - u - 2 * s) / left, static_cast<word>(1.5f * static_cast<float>(t / n1)));
    ahead = rest - (timeparm(1) - m) * midlim;
    word target = ahead < 0 ? lowlim : ahead >= s + 10 ? hilim : midlim;
    if (target <= 0) target = (t - u - 60) / left;
    target = std::max<word>(target, 1);
    if (statlvl >= 4) {
        word five = 5;
        fwrite(6, "(17x,'ahead=',a5,' lowlim=',a5,' midlim=',a5,' hilim=',a5)",
               {hms(ahead, five), hms(lowlim, five), hms(midlim, five), hms(hilim, five)});
    }
    const word sincebook = m - bookleft;
    if (ctlreach == 0 && m >= 6 && timeparm(1) - m >= std::max<word>(timeparm(3), 10) && sincebook <= 3) {
        const float f = static_cast<float>(target);
        target = static_cast<word>(f + f * static_cast<float>(3 - sincebook) / 6.0f);
    }
    return std::min(target, 2 * midlim);
}

}  // namespace

word timetarget() {
    word target = timeparm(5) != 0 ? averagetarget() : movecounttarget();
    if (stime != 0) target = stime;
    return target;
}

}  // namespace dv
