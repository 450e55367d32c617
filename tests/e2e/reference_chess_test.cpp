// The tests' own chess rules, which judge the engine's moves in the soak run, checked by perft.
#include <gtest/gtest.h>

#include "tests/harness/reference_chess.h"

namespace dv::test {
namespace {

// Counts the move trees of three positions against known totals, then writes a position as FEN and
// reads it back, so that a broken rule shows up here and not as a false verdict on the engine.
TEST(ReferenceChess, PerftOfWellKnownPositions) {
    struct {
        const char* fen;
        std::vector<std::uint64_t> counts;  // depth 1, 2, ...
    } cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {20, 400, 8902, 197281}},
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", {48, 2039, 97862}},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", {14, 191, 2812, 43238}},
    };
    for (const auto& c : cases) {
        auto position = ref_position::from_fen(c.fen);
        ASSERT_TRUE(position) << c.fen;
        // The list starts at depth 1, so depth 4 of the first position is compared with counts[3],
        // 197281.
        for (std::size_t depth = 1; depth <= c.counts.size(); ++depth)
            EXPECT_EQ(perft(*position, static_cast<int>(depth)), c.counts[depth - 1]) << c.fen << " depth " << depth;
    }
}

TEST(ReferenceChess, FenTextsReadAndWrittenBack) {
    ref_position p = ref_position::start();
    p.play(*p.find("e2e4"));
    EXPECT_EQ(p.fen(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    EXPECT_EQ(ref_position::from_fen(p.fen())->fen(), p.fen());
    // In turn: seven ranks, an X that is no piece, a rank of nine files (4 + k + 4), and x as the
    // side to move.
    for (const char* unreadable : {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w", "4k3/8/8/8/8/8/8/4X2R w - - 0 1",
                                   "4k4/8/8/8/8/8/8/4K3 w - - 0 1", "4k3/8/8/8/8/8/8/4K3 x - - 0 1"})
        EXPECT_FALSE(ref_position::from_fen(unreadable)) << unreadable;
}

}  // namespace
}  // namespace dv::test
