/*
 * Checks what sortply1 leaves behind for the root position: the ordered move list, the record
 * beside each move, the time limit of its short search and the easy-move flag. A test sets up a
 * position through the fixture, changes the globals it is about, calls sortply1 and reads the
 * shared areas back. Because the results stay in those areas, a test that sorts twice sets the
 * position up again in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/areas/ctlcom.h"
#include "core/areas/debug_bits.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/pv_row.h"
#include "core/areas/root_record.h"
#include "core/areas/splitcom.h"
#include "core/game/move_text.h"
#include "core/search/root_list.h"
#include "lab/fen.h"
#include "lab/think.h"
#include "tests/support/lines.h"
#include "tests/support/printed.h"

namespace dv {
namespace {

// The list at ply 1 starts at index 1 and lend(1) is its last index, so an lend(1) of zero gives
// an empty vector.
std::vector<word> rootlist() { return {mvlist.at(1), mvlist.at(1) + lend(1)}; }

class RootList : public testing::Test {
protected:
    // Returns the legal moves as a reference for the list. Listing them needs ply, side and sign
    // set for the program at the root, and the second set-up then gives sortply1 a fresh start.
    // Tests change globals only after this call, so that the set-up cannot overwrite them.
    static std::vector<word> legal_at_root(const char* fen, word colour) {
        lab::think_setup(fen, colour);
        ply = 1;
        side = 1;
        sign = 1;
        auto moves = lab::legal_moves();
        lab::think_setup(fen, colour);
        return moves;
    }
};

TEST_F(RootList, HoldsExactlyTheLegalMovesBestFirst) {
    // The bishop on e2 is pinned: only the four king moves are legal.
    const char* fen = "4r1k1/8/8/8/8/8/4B3/4K3 w - - 0 1";
    auto legal = legal_at_root(fen, 1);
    ASSERT_EQ(legal.size(), 4u);
    sortply1();
    ASSERT_EQ(lend(1), 4);
    auto listed = rootlist();
    for (word mv : listed) {
        // Unpacking a move through mfrom also sets mpiece, which is 6 for a king.
        mfrom = extrct(mv);
        EXPECT_EQ(mpiece, 6);
    }
    std::sort(listed.begin(), listed.end());
    std::sort(legal.begin(), legal.end());
    EXPECT_EQ(listed, legal);
}

// The most moves a position has: 218, more than the 200 root records.
TEST_F(RootList, APositionWithMoreMovesThanRootRecordsKeepsThoseThatFit) {
    const char* fen = "R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1";
    auto legal = legal_at_root(fen, 1);
    ASSERT_EQ(legal.size(), 218u);
    sortply1();
    ASSERT_EQ(lend(1), 200);
    std::sort(legal.begin(), legal.end());
    // Of 218 moves 18 find no record. Which ones are dropped is left open; those kept must be
    // legal and still match their records.
    for (word mv : rootlist()) EXPECT_TRUE(std::binary_search(legal.begin(), legal.end(), mv));
    for (word k = 1; k <= lend(1); ++k) EXPECT_EQ(rootrec(1, k), mvlist(k));
}

TEST_F(RootList, RecordsFollowTheListSortedByDynamicThenStaticScore) {
    legal_at_root("r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4", 1);
    sortply1();
    // A short list would let the order checks below pass with little compared.
    ASSERT_GT(lend(1), 20);
    for (word k = 1; k <= lend(1); ++k) EXPECT_EQ(rootrec(root::move, k), mvlist(k));
    // Neighbours must fall in dynamic score, and only on a tie does the static score decide: 30
    // with 10 may stand before 30 with 5, but not after it.
    for (word k = 1; k < lend(1); ++k) {
        const bool ordered = rootrec(root::dynamic_score, k) > rootrec(root::dynamic_score, k + 1) ||
                             (rootrec(root::dynamic_score, k) == rootrec(root::dynamic_score, k + 1) &&
                              rootrec(root::static_score, k) >= rootrec(root::static_score, k + 1));
        EXPECT_TRUE(ordered) << "records " << k << " and " << k + 1;
    }
    // Records past the end of the list must be zero up to the last one, so nothing of an earlier
    // position stays behind.
    for (word k = lend(1) + 1; k <= 200; ++k)
        for (long w = root::move; w <= root::fields; ++w) EXPECT_EQ(rootrec(w, k), 0);
    // The exchange score of a quiet move is what the opponent wins back on its square.
    EXPECT_EQ(splitply(0), 0);
    EXPECT_EQ(truevalue, 0);
    EXPECT_EQ(depth, 1);  // one below the last depth of the short search
}

TEST_F(RootList, ShortSearchRestoresTheSettingsAndPrintsNothing) {
    legal_at_root("r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4", 1);
    statlvl = 9;
    statnodes = 0;
    sdepth = 7;
    const std::string out = testsupport::printed(sortply1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(statnodes, 0);
    EXPECT_EQ(sdepth, 7);
    // The limit, unlike sdepth, stays at the value of the short search: 200 hundredths, two
    // seconds.
    EXPECT_EQ(tlimit, 200);  // 30 seconds a move: capped
}

TEST_F(RootList, ANegativeNodeThresholdShowsTheShortSearch) {
    legal_at_root("r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4", 1);
    statlvl = 3;
    statnodes = -1;
    const std::string out = testsupport::printed(sortply1);
    const auto l = testsupport::lines_of(out);
    std::vector<std::string> iterations;
    // Seventeen blanks and three columns of depth put the arrow at column 20. Cutting the line
    // after it drops the elapsed time, which can differ from run to run.
    for (const auto& line : l)
        if (line.size() >= 22 && line.substr(20, 2) == "->") iterations.push_back(line.substr(0, 22));
    const std::vector<std::string> expected = {std::string(17, ' ') + "  1->", std::string(17, ' ') + "  2->"};
    EXPECT_EQ(iterations, expected);
}

TEST_F(RootList, ShortSearchTargetIsTheMoveTargetUnderTwentySeconds) {
    const char* fen = "4r1k1/8/8/8/8/8/4B3/4K3 w - - 0 1";
    struct {
        // A nonzero stime decides before the time per move, so 19 wins over 30. A target of 19
        // goes into tlimit as it is, while 20 and above give 200.
        word stime, per_move, expected;
    } cases[] = {{19, 30, 19}, {20, 30, 200}, {0, 19, 19}, {0, 20, 200}};
    for (auto& c : cases) {
        legal_at_root(fen, 1);
        stime = c.stime;
        timeparm(1) = c.per_move;
        sortply1();
        EXPECT_EQ(tlimit, c.expected) << "stime " << c.stime << " per move " << c.per_move;
    }
}

TEST_F(RootList, EasyMoveNeedsAClearCaptureThatKeepsTheScore) {
    // Rxd8+ wins the queen; nothing else comes near.
    const char* fen = "3q2k1/5pp1/7p/8/8/8/5PPP/3R2K1 w - - 0 1";
    legal_at_root(fen, 1);
    sortply1();
    // The score is measured by a first run instead of being written here, and the cases are then
    // placed around it.
    const word best = rootrec(root::dynamic_score, 1);
    ASSERT_GT(best, rootrec(root::dynamic_score, 2) + 750);
    mfrom = extrct(mvlist(1));
    ASSERT_NE(mcapt, 0);
    struct {
        word prevval;
        word easy;
    } cases[] = {
        {best, 1}, {best - 499, 1}, {best + 499, 1}, {best - 500, 0}, {best + 500, 0},
    };
    for (auto& c : cases) {
        legal_at_root(fen, 1);
        prevval = c.prevval;
        sortply1();
        EXPECT_EQ(easy, c.easy) << "prevval " << c.prevval;
    }
}

TEST_F(RootList, NoEasyMoveWithoutACaptureOrWithoutTheMargin) {
    // Ra8 mates, but quietly.
    legal_at_root("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 1);
    sortply1();
    word best = rootrec(root::dynamic_score, 1);
    legal_at_root("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 1);
    // With prevval equal to the score, and the margin asserted below, only the missing capture can
    // keep easy at zero.
    prevval = best;
    sortply1();
    ASSERT_GT(rootrec(root::dynamic_score, 1), rootrec(root::dynamic_score, 2) + 750);
    EXPECT_EQ(easy, 0);
    // Either pawn takes the knight: two captures of nearly the same value.
    const char* fen = "6k1/5ppp/8/4n3/3P1P2/8/6PP/6K1 w - - 0 1";
    legal_at_root(fen, 1);
    sortply1();
    best = rootrec(root::dynamic_score, 1);
    legal_at_root(fen, 1);
    // Here the best move is a capture and the score is kept, so it is the margin of 750 that
    // fails.
    prevval = best;
    sortply1();
    ASSERT_LE(rootrec(root::dynamic_score, 1), rootrec(root::dynamic_score, 2) + 750);
    EXPECT_EQ(easy, 0);
}

TEST_F(RootList, WithOneLegalMoveTheMarginIsMeasuredAgainstZero) {
    // In check from the queen, the king must take it; two pawns up afterwards.
    const char* fen = "6k1/6P1/6P1/8/8/8/1q6/K7 w - - 0 1";
    legal_at_root(fen, 1);
    sortply1();
    ASSERT_EQ(lend(1), 1);
    ASSERT_GT(rootrec(root::dynamic_score, 1), 750);
    // With no second move its record reads zero, so the lone move must score above 750 by itself.
    // A stale record here would distort the margin.
    EXPECT_EQ(rootrec(root::dynamic_score, 2), 0);
    const word best = rootrec(root::dynamic_score, 1);
    legal_at_root(fen, 1);
    prevval = best;
    sortply1();
    EXPECT_EQ(easy, 1);
}

TEST_F(RootList, AnIllegalPositionLeavesTheRecordsAlone) {
    // The program to move can take the opponent's king.
    legal_at_root("4k3/8/8/8/8/8/8/4RK2 w - - 0 1", 1);
    // Marker values that must survive: sortply1 has to give up before it writes any record.
    rootrec(root::move, 1) = 12345;
    rootrec(root::dynamic_score, 1) = 678;
    sortply1();
    EXPECT_EQ(rootrec(root::move, 1), 12345);
    EXPECT_EQ(rootrec(root::dynamic_score, 1), 678);
}

TEST_F(RootList, NoLegalMoveLeavesAnEmptyListAndZeroRecords) {
    legal_at_root("k7/8/1Q6/8/8/8/8/7K b - - 0 1", 2);  // stalemate
    // In contrast to the illegal position, this marker must be cleared.
    rootrec(root::move, 1) = 12345;
    sortply1();
    EXPECT_EQ(lend(1), 0);
    EXPECT_EQ(rootrec(root::move, 1), 0);
    EXPECT_EQ(easy, 0);
}

TEST_F(RootList, ListingShowsEveryRecord) {
    legal_at_root("4r1k1/8/8/8/8/8/4B3/4K3 w - - 0 1", 1);
    dbgbits = debugbit::root_list;
    const std::string out = testsupport::printed(sortply1);
    const auto l = testsupport::lines_of(out);
    // A blank line and two heading lines come before the four records, so record k is at index 2 +
    // k.
    ASSERT_EQ(l.size(), 3u + 4u);
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[1], "                  --------score--------");
    EXPECT_EQ(l[2], " order move     dynamic static ripoff  depth   vlen");
    for (word k = 1; k <= 4; ++k) {
        const std::string& r = l[static_cast<std::size_t>(2 + k)];
        // The widths add up to the columns read below: order at 2, move at 7, three scores from
        // 16, depth at 37 and length at 44, ending at 51.
        ASSERT_GE(r.size(), 2u + 3 + 2 + 7 + 2 + 21 + 14);
        EXPECT_EQ(std::stol(r.substr(2, 3)), k);
        EXPECT_EQ(r[7], 'K');  // king moves only
        const double dynamic = std::stod(r.substr(16, 7));
        const word s = rootrec(root::dynamic_score, k);
        // Only the dynamic score is shown without the draw offset, so 1100 prints as 1.000; the
        // static and exchange scores are divided as they are.
        const double shown = (100 <= s && s <= 900000 ? s - 100 : s) / 1000.0;
        EXPECT_NEAR(dynamic, shown, 0.0005);
        EXPECT_NEAR(std::stod(r.substr(23, 7)), rootrec(root::static_score, k) / 1000.0, 0.0005);
        EXPECT_NEAR(std::stod(r.substr(30, 7)), rootrec(root::exchange_score, k) / 1000.0, 0.0005);
        EXPECT_EQ(std::stol(r.substr(37, 7)), rootrec(root::depth_word, k));
        EXPECT_EQ(std::stol(r.substr(44, 7)), pvrow::length(rootrec(root::length_word, k)));
    }
}

}  // namespace
}  // namespace dv
