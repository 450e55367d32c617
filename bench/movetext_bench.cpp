// Move texts as the progress lines write them: every legal move of a middlegame position
// shortened with the read-back test, and the evaluation set-up of the same root.
#include <chrono>
#include <cstdio>

#include "bench/bench.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/eval/evprep.h"
#include "core/game/move_input.h"
#include "core/game/move_text.h"
#include "io/unit_numbers.h"
#include "io/word.h"
#include "lab/fen.h"

namespace {

constexpr const char* middlegame = "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP2BPPP/R2QKB1R w KQ -";

template <typename Body>
void timed(const char* what, long rounds, long per_round, Body body) {
    const auto t0 = std::chrono::steady_clock::now();
    for (long i = 0; i < rounds; ++i) body();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%-28s %8ld calls  %8.3f s  %10.0f calls/s\n", what, rounds * per_round, s, rounds * per_round / s);
}

}  // namespace

DV_BENCHMARK(movetext) {
    using namespace dv;
    evalreset();
    lab::place_fen(middlegame, 1);
    textwords("e4", cmdline.at(1), console_line);
    word silent = 0;
    input(silent);  // fills inlist with the legal moves
    const word n = incount;
    const arr<word, 1, 199> moves = inlist;
    for (word shorten : {0, 1, 2}) {
        char label[40];
        std::snprintf(label, sizeof label, "outmove shorten %ld", static_cast<long>(shorten));
        timed(label, 2000, n, [&] {
            for (long k = 1; k <= n; ++k) {
                if (moves(k) == 0) continue;
                mfrom = extrct(moves(k));
                word mark = 0;
                outmove(mark, shorten);
            }
        });
    }
    timed("evprep", 200000, 1, [] { evprep(); });
}
