// Leaf nodes per second of generation, legality test and make/unmake, from fixed positions.
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "bench/bench.h"
#include "lab/fen.h"
#include "lab/perft.h"

DV_BENCHMARK(perft) {
    struct position {
        const char* name;
        const char* fen;
        int depth;
    };
    // Each position has its own depth, since the number of leaves per ply differs widely between
    // them.
    const position positions[] = {
        {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 5},
        {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 4},
        {"position3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 6},
    };
    std::uint64_t total = 0;
    double seconds = 0;
    for (const auto& p : positions) {
        // The set-up stays outside the clock. All three positions have White to move and are
        // placed with the same colour argument, 1.
        dv::lab::place_fen(p.fen, 1);
        const auto start = std::chrono::steady_clock::now();
        const std::uint64_t leaves = dv::lab::perft(p.depth);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // For example, 5000000 leaves in 0.5 s print as 10.00 M leaves/s.
        std::printf("%-10s depth %d  %10llu leaves  %7.3f s  %6.2f M leaves/s\n", p.name, p.depth,
                    static_cast<unsigned long long>(leaves), s, leaves / s / 1e6);
        total += leaves;
        seconds += s;
    }
    // The overall rate is the summed leaves over the summed seconds, not the mean of the three
    // rates, so the longer runs weigh more.
    std::printf("%-10s          %10llu leaves  %7.3f s  %6.2f M leaves/s\n", "total",
                static_cast<unsigned long long>(total), seconds, total / seconds / 1e6);
}
