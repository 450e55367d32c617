/*
 * Checks the progress line that inform prints for the root variation in column 1 of pv: depth,
 * elapsed time, score, then the moves. The fixture's variation plays a line out to fill that
 * column and sets the globals the print depends on, so it has to run before shown, which stores a
 * score and captures the output. Tests then change single globals, such as the stored length or
 * the node count, and compare the text exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/pv_row.h"
#include "core/areas/splitcom.h"
#include "core/game/inform.h"
#include "lab/fen.h"
#include "lab/play.h"
#include "lab/search_root.h"
#include "tests/support/position_check.h"
#include "tests/support/printed.h"
#include "tests/support/test_hooks.h"

namespace dv {
namespace {

constexpr const char* start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// The pair of empty strings stands for castling short, which variation looks up by a flag instead
// of by squares.
const std::vector<std::pair<const char*, const char*>> ruy_lopez = {
    {"e2", "e4"}, {"e7", "e5"}, {"g1", "f3"}, {"b8", "c6"}, {"f1", "b5"}, {"a7", "a6"},
    {"b5", "a4"}, {"g8", "f6"}, {"", ""},     {"b7", "b5"}, {"a4", "b3"}};

std::string blanks(std::size_t n) { return std::string(n, ' '); }

class Inform : public ::testing::Test {
protected:
    // The root variation of the first `moves` moves of the line, pv(1,1) made at ply 1.
    void variation(const char* fen, const std::vector<std::pair<const char*, const char*>>& line, std::size_t moves,
                   word colour = 1) {
        lab::place_fen(fen, colour);
        lab::fresh_search();
        plylim = maxply;
        // Each move is played as soon as it is found, because the next one is looked up in the
        // position it leads to. The take-back loop then stops at ply 2, so inform starts with the
        // first move still on the board.
        for (std::size_t i = 0; i < moves; ++i) {
            const auto [from, to] = line[i];
            const word m = *from == 0 ? lab::find_move(0, 0, 1)  // o-o
                                      : lab::find_move(lab::square(from, colour), lab::square(to, colour));
            ASSERT_NE(m, 0) << i;
            pv(static_cast<long>(i) + 1, 1) = m;
            lab::play(m);
        }
        while (ply > 2) lab::take_back();
        pv(pvrow::length_word, 1) = static_cast<word>(moves);
        statlvl = 9;
        depth = 5;
        mvstart = 1000;
        // The clock counts hundredths of a second: 1234 past mvstart prints as 0:12.
        testhooks::set_clock(1000 + 1234);  // 12 seconds into the move
        usecpu = 0;
    }
    static std::string shown(word v) {
        value(1) = v;
        return testsupport::printed([] { inform("  ", 2); });
    }
    // The prefix is 17 + 7 + 5 + 9 + 2 = 40 characters wide, which is why continuation lines are
    // indented by blanks(40).
    static std::string head(const char* score) { return blanks(17) + "  5    " + " 0:12" + score + "  "; }
};

TEST_F(Inform, ScoreColumn) {
    variation(start, ruy_lopez, 3);
    // Ordinary scores from 100 up are shown 100 lower, so 1100 gives 1.000, while 99 and below
    // stay as they are. The scores near a mate are not reduced. A mate lies 999999 less the
    // absolute score in moves away: 999997 gives 2, so Nf3 is dropped.
    const struct {
        word v;
        const char* score;
        const char* moves;
    } cases[] = {
        {100, "    0.000", "e4 e5 Nf3 "},  {99, "    0.099", "e4 e5 Nf3 draw"},
        {-250, "   -0.250", "e4 e5 Nf3 "}, {900001, "  900.001", "e4 e5 Nf3 "},
        {1100, "    1.000", "e4 e5 Nf3 "}, {-999997, " -999.997", "e4 e5++ "},  // mated: cut at the mate
    };
    for (const auto& c : cases) EXPECT_EQ(shown(c.v), head(c.score) + c.moves + "\n") << c.v;
}

TEST_F(Inform, LeavesThePositionAsFound) {
    variation(start, ruy_lopez, 6);
    // An arbitrary marker, checked separately from the position block.
    rootpos(7) = 33;
    const posblk_t before = engcom.posblk;
    shown(300);
    EXPECT_EQ(testsupport::posblk_diff(before, engcom.posblk), "");
    EXPECT_EQ(rootpos(7), 33);
    EXPECT_EQ(testsupport::derivation_faults(), "");
}

TEST_F(Inform, MateInOneShowsOnlyTheMatingMove) {
    variation("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", {{"a1", "a8"}}, 1);
    pv(pvrow::length_word, 1) = 3 + pvrow::table_tail;  // a longer line from the table is cut at the mate
    EXPECT_EQ(shown(999998), head("  999.998") + "Ra8++ \n");
}

TEST_F(Inform, TableTailAndDrawTags) {
    variation(start, ruy_lopez, 3);
    // table_tail is added on top of the real length, so this still means three moves, with the
    // dots printed after them and before any draw tag.
    pv(pvrow::length_word, 1) = 3 + pvrow::table_tail;
    EXPECT_EQ(shown(300), head("    0.200") + "e4 e5 Nf3 ...\n");
    EXPECT_EQ(shown(5), head("    0.005") + "e4 e5 Nf3 ... draw\n");
    pv(pvrow::length_word, 1) = 3;
    EXPECT_EQ(shown(99), head("    0.099") + "e4 e5 Nf3 draw\n");
}

TEST_F(Inform, ContinuationLinesFrom36Characters) {
    // Ten moves fill exactly 36 characters: the progress line holds them, nothing follows.
    variation(start, ruy_lopez, 10);
    const std::string ten = "e4 e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6 o-o b5 ";
    ASSERT_EQ(ten.size(), 36u);
    EXPECT_EQ(shown(300), head("    0.200") + ten + "\n");
    // A tag left over goes on a continuation line of its own.
    pv(pvrow::length_word, 1) = 10 + pvrow::table_tail;
    EXPECT_EQ(shown(300), head("    0.200") + ten + "\n" + blanks(40) + "...\n");
    // The eleventh move starts the continuation line.
    variation(start, ruy_lopez, 11);
    EXPECT_EQ(shown(300), head("    0.200") + ten + "\n" + blanks(40) + "Bb3 \n");
}

TEST_F(Inform, BookLineNeverShowsDraw) {
    variation(start, ruy_lopez, 2);
    // Depth 0 turns the depth column into "book"; at depth 5 a score of 50 would carry the draw
    // tag.
    depth = 0;
    EXPECT_EQ(shown(50), blanks(17) + "book    0:12    0.050  e4 e5 \n");
}

TEST_F(Inform, HeldBackBelowStatnodesUnlessMate) {
    variation("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", {{"a1", "a8"}}, 1);
    statnodes = 1000;
    // One node short of the threshold keeps an ordinary score silent; reaching 1000 exactly is
    // enough to print.
    nodecnt = 999;
    EXPECT_EQ(shown(300), "");
    EXPECT_NE(shown(999998), "");
    nodecnt = 1000;
    EXPECT_NE(shown(300), "");
    statlvl = 0;
    EXPECT_EQ(shown(300), "");
}

TEST_F(Inform, EmptyLengthPrintsNothing) {
    variation(start, ruy_lopez, 3);
    // The three moves are still stored in pv, so the length alone decides that nothing is printed.
    pv(pvrow::length_word, 1) = 0;
    const posblk_t before = engcom.posblk;
    EXPECT_EQ(shown(300), "");
    EXPECT_EQ(testsupport::posblk_diff(before, engcom.posblk), "");
}

TEST_F(Inform, SameTextWithTheProgramBlack) {
    std::vector<std::pair<const char*, const char*>> line = {{"e7", "e5"}, {"g1", "f3"}, {"b8", "c6"}};
    variation("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1", line, 3, 2);
    EXPECT_EQ(shown(100), head("    0.000") + "e5 Nf3 Nc6 \n");
}

}  // namespace
}  // namespace dv
