// Fixed-depth searches of middlegame and endgame positions: nodes, time and nodes per second of
// each, and the total node count, which changes only when the search's behaviour changes.
// "pernode" searches the same positions and prints the cost of a node and the tree-table hits.
#include <chrono>
#include <cstdio>
#include <string_view>

#include "bench/bench.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "tests/support/alloccount.h"
#include "tests/support/fen.h"
#include "tests/support/search_root.h"

namespace {

struct position {
    const char* name;
    const char* fen;
    dv::word depth;
};
constexpr position positions[] = {
    {"qgd", "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 1", 6},
    {"slav", "r2q1rk1/pp1nbppp/2p1pn2/3p4/2PP1B2/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 1", 6},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 5},
    {"open", "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 0 1", 6},
    {"black", "rnbqkb1r/pp3ppp/4pn2/2pp4/3P4/2P1PN2/PP3PPP/RNBQKB1R b KQkq - 0 1", 6},
    {"pawns", "8/5pk1/6p1/3P4/1p3P2/1P4K1/8/8 w - - 0 1", 9},
    {"rooks", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 8},
    {"backrank", "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", 8},
    {"minors", "4k3/2p5/3n4/8/2B5/8/3PK3/8 w - - 0 1", 8},
};

struct measured {
    double seconds;
    std::size_t allocations;  // during the search itself
};

// Searches p from a fresh table to its depth.
measured search_position(const position& p) {
    const dv::word colour = std::string_view(p.fen).find(" b ") != std::string_view::npos ? 2 : 1;
    dv::testsupport::place_fen(p.fen, colour);
    dv::testsupport::fresh_search();
    dv::testsupport::rootlist();
    dv::hhitstot = 0;
    const auto before = dv::testalloc::count();
    const auto start = std::chrono::steady_clock::now();
    dv::testsupport::search_depth(p.depth);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {s, dv::testalloc::count() - before};
}

}  // namespace

DV_BENCHMARK(search) {
    long long total = 0;
    double seconds = 0;
    std::size_t allocations = 0;
    for (const auto& p : positions) {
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
    for (const auto& p : positions) {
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
