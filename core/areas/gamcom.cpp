#include "core/areas/gamcom.h"

#include <cstring>

#include "io/word.h"

namespace dv {

void make_gamini(gamcom_t& g) {
    std::memset(&g, 0, sizeof g);
    const word values[7] = {0, 1000, 3250, 3250, 5000, 9000, 4000000};
    for (long t = 0; t <= 6; ++t) g.pcval(t) = g.pcval(-t) = values[t];
    g.xseed = 88172645463325252ULL;
    g.rootpos(10) = 4;
    // Average mode: 30 s a move for 1800 s, then 15 s a move for 1800 s, then 5 s.
    const word timing[5] = {30, 1800, 15, 1800, 5};
    for (long i = 1; i <= 5; ++i) g.timeparm(i) = timing[i - 1];
    g.nulldepth = 1;
    g.progcmd.fill(charword(' '));
    g.savline.fill(charword(' '));
    g.myrate = 2500;
    g.opprate = 2000;
}

void gamreset() { make_gamini(gamcom); }

}  // namespace dv
