// Whole moves of the program at fixed depth, book off, no speed limit: nodes, time and nodes
// per second per position, and the total node count as the signature of the search.
#include <chrono>
#include <cstdio>

#include "bench/bench.h"
#include "core/areas/ctlcom.h"
#include "core/areas/gamcom.h"
#include "core/game/driver.h"
#include "lab/think.h"

namespace {

struct benchpos {
    const char* fen;
    dv::word colour;
    dv::word depth;
};

// Opening, middlegames of both colours, an ending.
constexpr benchpos positions[] = {
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 1, 8},
    {"r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4", 1, 7},
    {"r2q1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R b KQ - 0 9", 2, 7},
    {"2r2rk1/1b2qppp/p3pn2/1p6/3N4/P1N1P3/1P2QPPP/2RR2K1 w - - 0 18", 1, 7},
    {"8/5pk1/6p1/3R4/7P/6P1/r4PK1/8 b - - 0 40", 2, 9},
};

}  // namespace

DV_BENCHMARK(driver) {
    using clock_type = std::chrono::steady_clock;
    long long total = 0;
    double seconds = 0;
    for (const auto& p : positions) {
        dv::lab::think_setup(p.fen, p.colour);
        dv::bookmargin = -1;
        dv::statlvl = 0;
        dv::sdepth = p.depth;
        const auto start = clock_type::now();
        dv::driver();
        const double s = std::chrono::duration<double>(clock_type::now() - start).count();
        total += dv::nodestot;
        seconds += s;
        std::printf("depth %2lld  nodes %10lld  %8.3f s  %10.0f nps  %s\n", static_cast<long long>(p.depth),
                    static_cast<long long>(dv::nodestot), s, static_cast<double>(dv::nodestot) / s, p.fen);
    }
    std::printf("total nodes %lld  %.3f s  %.0f nps\n", total, seconds, static_cast<double>(total) / seconds);
}
