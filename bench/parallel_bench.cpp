// Time to a fixed depth over the search positions with 1, 2, 4 and 8 processors: the speed-up over
// one processor and the parallel nodes per second. The node counts differ between runs: the
// processors' timing decides which of them searches what.
#include <chrono>
#include <cstdio>

#include "bench/bench.h"
#include "core/areas/gamcom.h"
#include "core/areas/splitcom.h"
#include "core/search/processors.h"
#include "lab/bench_positions.h"
#include "lab/fen.h"
#include "lab/search_root.h"

namespace {

struct row {
    double seconds = 0;
    long long nodes = 0;
};

row search_all(dv::word n) {
    row r;
    for (const auto& p : dv::lab::bench_positions) {
        dv::lab::place_fen(p.fen, dv::lab::fen_colour(p.fen));
        dv::lab::fresh_search();  // the reset ends the processors: start them again
        dv::lab::rootlist();
        dv::nproc = n;
        dv::start_processors(n);
        const auto start = std::chrono::steady_clock::now();
        dv::lab::search_depth(p.depth);
        r.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        r.nodes += dv::nodestot;
    }
    dv::end_all_processors();
    dv::nproc = 1;
    return r;
}

}  // namespace

DV_BENCHMARK(parallel) {
    std::printf("processors   seconds   speed-up        nodes      nodes/s\n");
    double one = 0;
    for (const dv::word n : {1, 2, 4, 8}) {
        const row r = search_all(n);
        if (n == 1) one = r.seconds;
        std::printf("%10lld %9.3f %10.2f %12lld %12.0f\n", static_cast<long long>(n), r.seconds, one / r.seconds,
                    r.nodes, r.nodes / r.seconds);
    }
}
