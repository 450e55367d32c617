// Tree-table throughput: stores and probes of pseudo-random positions in the default geometry.
#include <chrono>
#include <cstdio>

#include "bench/bench.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/board/keys.h"
#include "core/tables/htable.h"
#include "core/tables/tree_probe.h"
#include "core/tables/tree_store.h"

DV_BENCHMARK(treetable) {
    using namespace dv;
    cominit();
    ctlreset();
    gamreset();
    mycolor = 1;
    initkey();
    htgeom(htdefault, pdefault, kdefault);
    htclear();
    constexpr long rounds = 4'000'000;
    // A fixed seed gives the same sequence in each run. It must not be zero, because the shifts
    // and exclusive-ors below would then yield zero for ever.
    std::uint64_t x = 0x2545F4914F6CDD1DULL;
    word found = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < rounds; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        // Keys repeat from a pool of a million positions, so probes hit as well as miss.
        hash = x % 1'000'003 * 0x9E3779B97F4A7C15ULL;
        // Ply alternates between 3 and 4, which makes side 1 and 2 in turn.
        ply = 3 + static_cast<word>(i & 1);
        side = 2 - (ply & 1);
        sign = sgn(side);
        // The top four bits add 0 to 15 plies, so the remaining depth varies from round to round.
        plylim = ply + static_cast<word>(x >> 60);
        // The two bounds are wide enough to hold any value stored below, which runs from -500000
        // to 548575.
        value(ply - 2) = -sign * 1999999;
        value(ply - 1) = sign * 1999999;
        // The probe comes before the store, so an answer can only stem from an earlier round.
        found += lookup() != lookup_nothing;
        value(ply) = static_cast<word>(x >> 44) - 500000;
        hstore();
    }
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    std::printf("lookup+hstore pairs %ld  %.1f ns per pair  answered %lld\n", rounds, ns / rounds,
                static_cast<long long>(found));
    // Leaves no made-up entries behind for a benchmark that runs later in the same process.
    htclear();
}
