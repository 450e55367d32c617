#include <gtest/gtest.h>

#include <string>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/pv_row.h"
#include "lab/fen.h"
#include "lab/search_root.h"
#include "tests/support/mate_oracle.h"

namespace dv {
namespace {

// A position with the program to move, set up for either colour of the program.
void place(const std::string& fen, word colour) {
    lab::place_fen(fen, colour);
    lab::fresh_search();
    ASSERT_TRUE(lab::rootlist());
}

struct mate_case {
    const char* fen;  // the program's colour is the side to move
    int moves;        // mate in this many moves: by the program (> 0) or against it (< 0)
};

word colour_to_move(const std::string& fen) { return fen.find(" w ") != std::string::npos ? 1 : 2; }

class Mates : public ::testing::TestWithParam<std::tuple<mate_case, bool>> {};

TEST_P(Mates, FoundWithTheirExactScores) {
    const auto [c, mirrored] = GetParam();
    const std::string fen = mirrored ? lab::mirror_fen(c.fen) : std::string(c.fen);
    const word colour = colour_to_move(fen);
    const int n = c.moves > 0 ? c.moves : -c.moves;
    // The oracle: a plain legal-move walk confirms the distance.
    place(fen, colour);
    lstart(1) = 1;
    if (c.moves > 0) {
        ASSERT_TRUE(testsupport::mates_within(n));
        ASSERT_FALSE(n > 1 && testsupport::mates_within(n - 1));
    } else {
        ASSERT_TRUE(testsupport::mated_within(n));
        ASSERT_FALSE(n > 1 && testsupport::mated_within(n - 1));
    }
    place(fen, colour);
    // Mating at ply 2n needs the mating move within the nominal depth; being mated at ply 2n + 1
    // needs the opponent's mating move there.
    const word d = c.moves > 0 ? 2 * n - 1 : 2 * n;
    // A mate better than the previous move's value ends the root loop at once; with the previous
    // value at the top every root move is searched, so the shortest mate is the result.
    prevval = 999999;
    lab::search_depth(d);
    if (c.moves > 0) {
        EXPECT_EQ(value(1), 1000000 - 2 * n);
        EXPECT_EQ(pv_length(1), 2 * n - 1);  // the line ends with the mating move
    } else {
        EXPECT_EQ(value(1), -(1000000 - (2 * n + 1)));
        EXPECT_EQ(pv_length(1), 2 * n);
    }
    EXPECT_EQ(ply, 1);
}

const mate_case mate_cases[] = {
    {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 1}, {"k7/8/2K5/8/8/8/8/7R w - - 0 1", 2},
    {"k7/8/8/1K6/2R5/8/8/8 w - - 0 1", 3},    {"k7/8/1K6/8/8/8/8/7R b - - 0 1", -1},
    {"1k6/8/1K6/8/8/8/8/7R b - - 0 1", -2},   {"k7/8/2K5/8/2R5/8/8/8 b - - 0 1", -3},
};
INSTANTIATE_TEST_SUITE_P(Positions, Mates, ::testing::Combine(::testing::ValuesIn(mate_cases), ::testing::Bool()));

TEST(Terminal, CheckmatedAtTheRoot) {
    place("6k1/8/8/8/8/8/5PPP/r5K1 w - - 0 1", 1);
    EXPECT_EQ(lend(1), 0);
    lab::search_depth(3);
    EXPECT_EQ(value(1), -999999);
    EXPECT_EQ(pv(pvrow::length_word, 1), 0);
    EXPECT_EQ(pv(pvrow::depth_word, 1), 3);
    EXPECT_EQ(ply, 1);
}

TEST(Terminal, StalematedAtTheRootScoresDrawPlusPly) {
    for (word d : {0, 50}) {
        place("k7/8/1Q6/8/8/8/8/7K b - - 0 1", 2);
        drawscore = d;
        lab::search_depth(2);
        EXPECT_EQ(value(1), d + 1);
        EXPECT_EQ(pv(pvrow::length_word, 1), 0);
    }
}

}  // namespace
}  // namespace dv
