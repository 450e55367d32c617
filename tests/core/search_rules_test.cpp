#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/splitcom.h"
#include "core/search/repeat.h"
#include "core/search/search.h"
#include "lab/fen.h"
#include "lab/play.h"
#include "lab/search_root.h"
#include "tests/support/position_check.h"
#include "tests/support/printed.h"
#include "tests/support/test_hooks.h"

namespace dv {
namespace {

void place(const char* fen, word colour = 1) {
    lab::place_fen(fen, colour);
    lab::fresh_search();
    ASSERT_TRUE(lab::rootlist());
}

word root_move(const char* from, const char* to) {
    for (word k = 1; k <= lend(1); ++k)
        if ((mvlist(k) & 127) == lab::square(from, mycolor) && ((mvlist(k) >> 7) & 127) == lab::square(to, mycolor))
            return k;
    return 0;
}

// The key of the position after the given moves from the root.
std::uint64_t key_after(std::vector<std::pair<const char*, const char*>> moves) {
    plylim = maxply;
    for (auto [from, to] : moves) lab::play(lab::find_move(lab::square(from, mycolor), lab::square(to, mycolor)));
    const std::uint64_t key = hash;
    for (std::size_t i = 0; i < moves.size(); ++i) lab::take_back();
    return key;
}

TEST(Repeat, SameSideToMoveOnly) {
    place("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    hlen = 4;
    for (long k = 1; k <= 4; ++k) replist(k) = 1000 + static_cast<std::uint64_t>(k);
    ply = 2;  // n = 6: compares 4 and 2
    word unused = 0;
    hash = 1002;
    EXPECT_EQ(repeat(unused), 1);
    EXPECT_EQ(replist(6), 1002u);
    hash = 1003;  // the other side to move
    EXPECT_EQ(repeat(unused), 0);
    hash = 1004;
    EXPECT_EQ(repeat(unused), 1);
    ply = 1;  // n = 5: compares 3 and 1
    hash = 1001;
    EXPECT_EQ(repeat(unused), 1);
    hash = 1002;
    EXPECT_EQ(repeat(unused), 0);
}

// The program is a queen down; a move back to a position of the game is worth a draw, found at
// the ply where the tree reaches it.
TEST(Repetition, GamePositionScoresDrawPlusPly) {
    place("6k1/8/8/8/8/8/q7/7K w - - 0 1");
    hlen = 2;
    replist(2) = 77;
    replist(1) = key_after({{"h1", "g1"}});  // same side to move as the position at ply 2
    prevval = 999999;
    lab::search_depth(3);
    EXPECT_EQ(value(1), drawscore + 2);
    EXPECT_EQ(pv(1, 1), mvlist(root_move("h1", "g1")));
}

TEST(Repetition, FoundDeeperInTheTree) {
    place("6k1/8/8/8/8/8/q7/7K w - - 0 1");
    hlen = 2;
    replist(1) = 77;
    replist(2) = key_after({{"h1", "g1"}, {"a2", "b2"}});  // the position at ply 3
    trdepth = 3;
    nulldepth = 0;
    const std::string text = testsupport::printed([] { lab::search_depth(2); });
    EXPECT_NE(text.find("perpetual draw, processor id  1  ply= 3"), std::string::npos);
    EXPECT_EQ(text.find("perpetual draw, processor id  1  ply= 2"), std::string::npos);
}

TEST(Repetition, DrawScoreFollowsTheSetting) {
    place("6k1/8/8/8/8/8/q7/7K w - - 0 1");
    drawscore = -300;
    hlen = 3;
    replist(1) = replist(3) = 77;
    replist(2) = key_after({{"h1", "g1"}});  // two half-moves before the position at ply 2
    prevval = 999999;
    lab::search_depth(2);
    EXPECT_EQ(value(1), -300 + 2);
}

// Nodes at dlimit are neither searched nor probed: with dlimit 3 each root move gets one reply,
// whose node at ply 3 passes its inherited value back, and the root keeps its lower bound.
TEST(DepthLimit, NodeAtDlimitPassesItsInheritedValue) {
    for (word null_depth : {0, 1}) {
        place("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
        nulldepth = null_depth;
        dlimit = 3;
        lab::search_pass(4, -1999999, 1999999);
        EXPECT_EQ(lend(1), 20);
        EXPECT_EQ(nodecnt, 2 * lend(1));
        EXPECT_EQ(value(1), -1999999);
        EXPECT_EQ(ply, 1);
    }
}

// Every move made has been taken back.
void expect_root_position(const posblk_t& before) {
    for (long s = 1; s <= 120; ++s) EXPECT_EQ(board(s), before.board(s)) << s;
    EXPECT_EQ(hash, before.hash);
    EXPECT_EQ(pawnkey, before.pawnkey);
    EXPECT_EQ(mscore, before.mscore);
    EXPECT_EQ(testsupport::derivation_faults(), "");
}

// A stop from the poll unwinds the whole tree at the next node entry.
TEST(Unwind, StopFromThePoll) {
    place("r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 1");
    const posblk_t before = engcom.posblk;
    testhooks::set_poll_answer(2);
    lab::search_pass(5, -1999999, 1999999);
    EXPECT_EQ(testhooks::polls(), 1);
    EXPECT_EQ(nodecnt, 512);
    EXPECT_EQ(abortflg, 1);
    EXPECT_EQ(ply, 0);
    expect_root_position(before);
}

TEST(Unwind, TimeUp) {
    place("r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 1");
    const posblk_t before = engcom.posblk;
    sdepth = 0;
    tlimit = 100;
    usecpu = 0;
    testhooks::set_clock(100000);  // long past the target
    mvstart = srchstart = 0;
    lab::search_pass(6, -1999999, 1999999);
    EXPECT_EQ(abortflg, 1);
    EXPECT_EQ(ply, 0);
    EXPECT_GE(nodecnt, 1500);  // the clock is first read at the node count nodeint
    EXPECT_LT(nodecnt, 1600);
    expect_root_position(before);
}

TEST(Trace, LinesOfTheTracedPliesStartInColumnThreeTimesThePly) {
    place("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    trdepth = 2;
    const std::string text = testsupport::printed([] { lab::search_depth(2); });
    std::istringstream lines(text);
    std::string line;
    int traced[3] = {0, 0, 0};
    while (std::getline(lines, line)) {
        if (line.find("phase") == std::string::npos) continue;
        const auto first = line.find_first_not_of(' ');
        ASSERT_NE(first, std::string::npos);
        const word p = std::stol(line.substr(first, 2));
        ASSERT_GE(p, 1);
        ASSERT_LE(p, 2);
        EXPECT_EQ(first, static_cast<std::size_t>(3 * p)) << line;  // the ply's field starts in column 3 p
        EXPECT_NE(line.find("pid  1"), std::string::npos) << line;
        ++traced[p];
    }
    EXPECT_GT(traced[1], 0);
    EXPECT_GT(traced[2], 0);
    EXPECT_NE(text.find("checkmate, processor id  1  ply= 2"), std::string::npos);
}

}  // namespace
}  // namespace dv
