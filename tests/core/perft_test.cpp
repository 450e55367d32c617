#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "core/areas/engcom.h"
#include "lab/fen.h"
#include "lab/perft.h"

namespace dv {
namespace {

using lab::mirror_fen;
using lab::perft;
using lab::place_fen;

struct perft_case {
    const char* name;
    const char* fen;
    std::vector<std::uint64_t> leaves;  // published counts for depths 1, 2, ...
};

const perft_case cases[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {20, 400, 8902, 197281, 4865609}},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", {48, 2039, 97862, 4085603}},
    {"position3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", {14, 191, 2812, 43238, 674624}},
    {"position4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", {6, 264, 9467, 422333}},
    {"position5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", {44, 1486, 62379, 2103487}},
};

// Sanitizer and debug builds stop one ply short of the deepest published count.
#if defined(DV_CHECKED) || !defined(NDEBUG)
constexpr std::size_t plies_spared = 1;
#else
constexpr std::size_t plies_spared = 0;
#endif

// Each position for the program as white and as black, with white to move and, mirrored, with
// black to move: the program to move at ply 1 or the opponent at ply 2.
class Perft : public ::testing::TestWithParam<std::tuple<std::size_t, bool, word>> {};

TEST_P(Perft, PublishedCounts) {
    const auto [index, mirrored, colour] = GetParam();
    const perft_case& c = cases[index];
    const std::string fen = mirrored ? mirror_fen(c.fen) : c.fen;
    for (std::size_t d = 1; d + plies_spared <= c.leaves.size(); ++d) {
        place_fen(fen, colour);
        EXPECT_EQ(perft(static_cast<int>(d)), c.leaves[d - 1])
            << c.name << " " << fen << " program colour " << colour << " depth " << d;
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, Perft,
                         ::testing::Combine(::testing::Range<std::size_t>(0, std::size(cases)), ::testing::Bool(),
                                            ::testing::Values(word{1}, word{2})));

}  // namespace
}  // namespace dv
