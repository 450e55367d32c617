// Evaluation speed over the test positions, both program colours: with the pawn and king-safety
// entries missing (tables cold) and present (tables warm).
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/bench.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/eval/evaluate.h"
#include "lab/alloccount.h"
#include "lab/evalpos.h"

namespace {

using clock_type = std::chrono::steady_clock;

// Everything evaluate reads that differs between positions of one program colour.
struct snapshot {
    dv::engcom_t eng;
    dv::evalcom_t evl;
    // The arrays are held by value, so each snapshot stays independent of the globals that the
    // next set-up overwrites.
    dv::arr<dv::word, 1, 100> mattab;
    dv::word devdone;
};

// Must run right after eval_position, while the globals still describe that position.
void save(snapshot& s) {
    s.eng = dv::engcom;
    s.evl = dv::evalcom;
    s.mattab = dv::mattab;
    s.devdone = dv::devdone;
}

// Copies back every area that save took; a global added to one of the two must be added to the
// other, or positions would be evaluated with leftovers of their neighbours.
void restore(const snapshot& s) {
    dv::engcom = s.eng;
    dv::evalcom = s.evl;
    dv::mattab = s.mattab;
    dv::devdone = s.devdone;
}

double seconds(clock_type::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

DV_BENCHMARK(evaluate) {
    constexpr int coldrounds = 200;
    constexpr int warmcalls = 20000;
    const auto fens = dv::lab::eval_fens();
    // The same slots serve both colours: the second pass overwrites the snapshots of the first.
    std::vector<snapshot> positions(fens.size());
    long cold = 0, warm = 0;
    clock_type::duration coldtime{}, warmtime{};
    std::size_t allocations = 0;
    for (const dv::word colour : {1, 2}) {
        for (std::size_t i = 0; i < fens.size(); ++i) {
            dv::lab::eval_position(fens[i], colour);
            save(positions[i]);
        }
        for (int r = 0; r < coldrounds; ++r) {
            // Cleared once a round and outside the clock, so a later position of the round meets
            // whatever entries the earlier ones left.
            dv::lab::clear_tables();
            for (const auto& p : positions) {
                restore(p);
                // The allocation count is read outside the timed span, and only the difference
                // across the call is added, so the copying in restore is not counted.
                const std::size_t a = dv::lab::allocations();
                const auto t0 = clock_type::now();
                dv::evaluate();
                coldtime += clock_type::now() - t0;
                allocations += dv::lab::allocations() - a;
                ++cold;
            }
        }
        for (const auto& p : positions) {
            restore(p);
            // An untimed call first, so that the entries this position needs are already stored
            // when the clock starts.
            dv::evaluate();
            const std::size_t a = dv::lab::allocations();
            const auto t0 = clock_type::now();
            // One pair of clock reads covers all the calls, whereas the cold loop reads the clock
            // around each single evaluation and carries that cost in its figure.
            for (int k = 0; k < warmcalls; ++k) dv::evaluate();
            warmtime += clock_type::now() - t0;
            allocations += dv::lab::allocations() - a;
            warm += warmcalls;
        }
    }
    std::printf("positions %zu x 2 colours\n", fens.size());
    // With 10 positions, cold would be 2 x 200 x 10 = 4000 and warm 2 x 10 x 20000 = 400000.
    std::printf("tables cold  %9ld evaluations  %8.0f ns each  %10.0f per second\n", cold,
                1e9 * seconds(coldtime) / cold, cold / seconds(coldtime));
    std::printf("tables warm  %9ld evaluations  %8.0f ns each  %10.0f per second\n", warm,
                1e9 * seconds(warmtime) / warm, warm / seconds(warmtime));
    std::printf("allocations during evaluations: %zu\n", allocations);
}
