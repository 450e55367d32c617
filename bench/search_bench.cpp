// Fixed-depth searches of middlegame and endgame positions: nodes, time and nodes per second of
// each, and the total node count, which changes only when the search's behaviour changes.
// "pernode" searches the same positions and prints the cost of a node and the tree-table hits.
#include <chrono>
#include <cstdio>

#include "bench/bench.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "lab/alloccount.h"
#include "lab/bench_positions.h"
#include "lab/fen.h"
#include "lab/search_root.h"

namespace {

using dv::lab::bench_position;

struct measured {
    double seconds;
    std::size_t allocations;  // during the search itself
};

// Searches p from a fresh table to its depth.
measured search_position(const bench_position& p) {
    dv::lab::place_fen(p.fen, dv::lab::fen_colour(p.fen));
    dv::lab::fresh_search();
    dv::lab::rootlist();
    dv::hhitstot = 0;
    const auto before = dv::lab::allocations();
    const auto start = std::chrono::steady_clock::now();
    dv::lab::search_depth(p.depth);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {s, dv::lab::allocations() - before};
}

}  // namespace

DV_BENCHMARK(search) {
    long long total = 0;
    double seconds = 0;
    std::size_t allocations = 0;
    for (const auto& p : dv::lab::bench_positions) {
        const auto [s, allocated] = search_position(p);
        allocations += allocated;
        const long long nodes = dv::nodestot;
        std::printf("%-9s depth %2lld  %10lld nodes  %7.3f s  %9.0f nodes/s  value %lld\n", p.name,
                    static_cast<long long>(p.depth), nodes, s, nodes / s, static_cast<long long>(dv::value(1)));
        total += nodes;
        seconds += s;
    }
    std::printf("%-9s           %10lld nodes  %7.3f s  %9.0f nodes/s\n", "total", total, seconds, total / seconds);
    std::printf("signature %lld, allocations during the searches %zu\n", total, allocations);
}

// Tree-table hits are probes that found the position with enough draft, per node searched.
DV_BENCHMARK(pernode) {
    long long total = 0, hits = 0;
    double seconds = 0;
    for (const auto& p : dv::lab::bench_positions) {
        const double s = search_position(p).seconds;
        const long long nodes = dv::nodestot;
        std::printf("%-9s depth %2lld  %10lld nodes  %9.0f nodes/s  %7.1f ns/node  table hits %5.1f %%\n", p.name,
                    static_cast<long long>(p.depth), nodes, nodes / s, s * 1e9 / nodes, 100.0 * dv::hhitstot / nodes);
        total += nodes;
        hits += dv::hhitstot;
        seconds += s;
    }
    std::printf("%-9s           %10lld nodes  %9.0f nodes/s  %7.1f ns/node  table hits %5.1f %%\n", "total", total,
                total / seconds, seconds * 1e9 / total, 100.0 * hits / total);
}
