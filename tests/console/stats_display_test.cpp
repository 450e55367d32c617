#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/game/stats_display.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/splitcom.h"
#include "core/time/timechk.h"
#include "lab/fen.h"
#include "tests/console_support/console_text.h"
#include "tests/support/capture_stdout.h"
#include "tests/support/test_hooks.h"

namespace dv {
namespace {

using lab::square;
using testsupport::text_lines;
using lines = std::vector<std::string>;

// Packs an ordinary move: from in the low 7 bits, to in the next 7, the piece from bit 20 up. The
// pawn move e2-e4 is 35 + 128 * 55 + 1048576 = 1055651.
word move(const char* from, const char* to, word piece) {
    return square(from, 1) + 128 * square(to, 1) + 1048576 * piece;
}

// A running search as the display reads it: depth 6 of 7, 65 seconds in, the program (white)
// has searched 5 of its 20 root moves; at ply 2, 12 of 30 moves are left; ply 3 has no list yet.
class StatsDisplay : public testing::Test {
protected:
    void SetUp() override {
        testhooks::reset();
        lab::place_fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 1);
        usecpu = 0;
        testhooks::set_clock(7000);
        srchstart = 500;
        depth = 6;
        plylim = 7;
        lstart(1) = 1;
        lend(1) = 20;
        listix(1) = 6;
        for (long k = 1; k <= 200; ++k) rootnod(k) = k <= 5 ? 1 : 0;
        pv(1, 1) = move("e2", "e4", 1);
        value(1) = 1100;
        ply = 3;
        lstart(2) = 21;
        lend(2) = 50;
        for (long k = 21; k <= 50; ++k) mvlist(k) = k % 5 < 2 ? move("g8", "f6", 2) : 0;
        lstart(3) = 51;
        lend(3) = 50;
        const word path[12] = {move("e2", "e4", 1), move("e7", "e5", 1), move("g1", "f3", 2),
                               move("b8", "c6", 2), move("f1", "b5", 3), move("a7", "a6", 1),
                               move("b5", "a4", 3), move("g8", "f6", 2), 16384,
                               move("f8", "e7", 3), move("f1", "e1", 4), move("b7", "b5", 1)};
        pidbusy(1) = 1;
        for (long i = 1; i <= 12; ++i) pathmv(i, 1) = path[i - 1];
    }
    static lines shown(bool path) {
        testsupport::capture_stdout out;
        showstats(path);
        return text_lines(out.text());
    }
};

TEST_F(StatsDisplay, DepthTimeBestMoveAndTheMovesLeftPerPly) {
    EXPECT_EQ(shown(false), (lines{"", " depth:  6/ 7 time: 1:05", " best:    1.000  e4",
                                   " remaining -  1 :(15 of 20)    2 :(12 of 30)    3 :( 0 of  0)"}));
}

TEST_F(StatsDisplay, TheDepthLineAloneBeforeTheFirstRootMove) {
    listix(1) = 0;
    EXPECT_EQ(shown(false), (lines{"", " depth:  6/ 7 time: 1:05"}));
    // Past the last root move: no best line, the lists still.
    listix(1) = 21;
    EXPECT_EQ(shown(false).size(), 3u);
}

TEST_F(StatsDisplay, AFullStopAddsThePathNinePliesThenEightALine) {
    const lines l = shown(true);
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[3], "  1 e4    2 e5    3 Nf3   4 Nc6   5 Bb5   6 a6    7 Ba4   8 Nf6   9 o-o");
    EXPECT_EQ(l[4], "         10 Be7  11 Re1  12 b5");
}

// Row 2 shares plies 1 and 2 with row 1, so it starts at ply 3, indented until its 3 stands under
// the 3 of the first row.
TEST_F(StatsDisplay, LaterRowsStartWhereTheirPathParts) {
    nproc = 3;
    pidbusy(2) = 1;
    pathmv(1, 2) = pathmv(1, 1);
    pathmv(2, 2) = pathmv(2, 1);
    pathmv(3, 2) = move("d2", "d4", 1);
    pathmv(4, 2) = move("e5", "d4", 1) + 131072;  // a capture
    // Processor 3 is idle: its row is empty.
    pathmv(1, 3) = pathmv(1, 1);
    const lines l = shown(true);
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(l[5], std::string(17, ' ') + " 3 d4    4 exd4");
}

// The star goes to ply 2, the value of blkspl(4), and not to its index 4.
TEST_F(StatsDisplay, PliesOfASplitBlockAreMarked) {
    blkspl(4) = 2;
    ply = 5;
    lstart(4) = 51;
    lend(4) = 52;
    mvlist(51) = move("a2", "a3", 1);
    mvlist(52) = 0;
    lstart(5) = 53;
    lend(5) = 52;
    const lines l = shown(false);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[3], " remaining -  1 :(15 of 20)    2*:(12 of 30)    3 :( 0 of  0)    4 :( 1 of  2)");
    // After ply 4 the line ends; the next one starts under the ply number of the first.
    EXPECT_EQ(l[4], "              5 :( 0 of  0)");
}

}  // namespace
}  // namespace dv
