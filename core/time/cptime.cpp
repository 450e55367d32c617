#include "core/time/cptime.h"

#include "core/areas/ctlcom.h"
#include "core/areas/shared_word.h"
#include "core/hooks.h"

namespace dv {
namespace {
word lastclk = 0;  // previous result
word maxclk = 0;   // largest raw reading
}  // namespace

// Every processor reads the clock: the two words are read and written whole (a lost update
// only repeats a reading).
word cptime(word& t, word& m) {
    word r = hooks.host.engine_clock();
    if (r >= seen(maxclk)) post(maxclk, r);
    m = seen(maxclk);
    // A drop of more than 1000 seconds: the clock restarted at midnight.
    if (r + 100000 < seen(lastclk)) r += 8640000;
    t = r;
    post(lastclk, r);
    return r;
}

void clockreset() {
    post(lastclk, 0);
    post(maxclk, 0);
}

word readclock() {
    word t = 0, m = 0;
    cptime(t, m);
    return usecpu != 0 ? m : t;
}

}  // namespace dv
