#include "core/time/cptime.h"

#include "core/areas/ctlcom.h"
#include "core/hooks.h"

namespace dv {
namespace {
word lastclk = 0;  // previous result
word maxclk = 0;   // largest raw reading
}  // namespace

word cptime(word& t, word& m) {
    word r = engine_clock();
    if (r >= maxclk) maxclk = r;
    m = maxclk;
    // A drop of more than 1000 seconds: the clock restarted at midnight.
    if (r + 100000 < lastclk) r += 8640000;
    t = r;
    lastclk = r;
    return r;
}

void clockreset() { lastclk = maxclk = 0; }

word readclock() {
    word t = 0, m = 0;
    cptime(t, m);
    return usecpu != 0 ? m : t;
}

}  // namespace dv
