// Static exchange on the squares of a crowded middle-game board.
#include <chrono>
#include <cstdio>

#include "bench/bench.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/board/keys.h"
#include "core/board/swapoff.h"

DV_BENCHMARK(swapoff) {
    using namespace dv;
    cominit();
    ctlreset();
    gamreset();
    initkey();
    const char* rows[8] = {"r.b.kb.r", "pp..qppp", "..np.n..", "..p.p...",
                           "..PPP...", "..N..N..", "PPQ.BPPP", "R.B.K..R"};
    const char* codes = "pnbrqk";
    for (long r = 0; r < 8; ++r)
        for (long c = 0; c < 8; ++c) {
            // The first string is the eighth rank, so r = 0 takes rows[7], the first rank.
            const char ch = rows[7 - r][c];
            word code = 0;
            for (word t = 0; t < 6; ++t) {
                // Lower case gives negative codes and upper case positive ones: 'n' becomes -2 and
                // 'Q' becomes 5. A dot matches neither and leaves 0, an empty square.
                if (ch == codes[t]) code = -(t + 1);
                if (ch == codes[t] - 'a' + 'A') code = t + 1;
            }
            // The tens digit is the row, 2 to 9, and the units digit falls from 9 on the a-file to
            // 2 on the h-file: a1 is 29 and h8 is 92.
            const word sq = 10 * (r + 2) + 9 - c;
            board(sq) = code;
            // The occupancy bits have to agree with the board array, so both are filled in the
            // same step.
            if (code != 0) occupy |= bitsq(sq);
        }
    constexpr long rounds = 200'000;
    word total = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < rounds; ++i)
        for (word sq = 22; sq <= 99; ++sq) {
            // Units 0 and 1 lie outside the eight files; skipping them leaves 8 x 8 = 64 squares,
            // the factor used in the printed rate.
            if (sq % 10 < 2) continue;
            word s = sq;
            // The sum is printed at the end, which keeps the calls from being optimised away and
            // shows whether the results have changed.
            total += swapoff(s);
        }
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    std::printf("swapoff calls %ld  %.1f ns per call  sum %lld\n", rounds * 64, ns / (rounds * 64.0),
                static_cast<long long>(total));
}
