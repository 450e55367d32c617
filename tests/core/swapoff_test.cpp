#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/board/keys.h"
#include "core/board/swapoff.h"

namespace dv {
namespace {

struct Case {
    const char* name;
    word sq;
    std::vector<std::pair<word, word>> pieces;  // square, code
    word expect;
};

// Squares are mailbox numbers: 10 x row + column, the program's pawns moving to higher rows.
const Case cases[] = {
    {"empty square", 55, {}, 0},
    {"undefended knight taken by a pawn", 55, {{55, -2}, {44, 1}}, 3250},
    {"rook defended by a pawn, taken by a knight", 55, {{55, -4}, {66, -1}, {34, 2}}, 1750},
    {"pawn defended by a pawn, attacked by a queen", 55, {{55, -1}, {64, -1}, {25, 5}}, 0},
    {"the opponent captures first on a program piece", 55, {{55, 3}, {66, -1}}, 3250},
    {"queen against one rook and its defender", 55, {{55, -5}, {45, 4}, {65, -4}}, 4000},
    {"a rook behind a rook counts twice", 55, {{55, -5}, {45, 4}, {35, 4}, {65, -4}}, 9000},
    {"a rook behind a pawn on the file does not", 55, {{55, -5}, {45, 1}, {35, 4}, {65, -4}}, 0},
    {"knight defended by a pawn, taken by a pawn", 55, {{55, -2}, {64, -1}, {44, 1}}, 2250},
    {"a bishop behind the capturing pawn counts", 55, {{55, -2}, {64, -1}, {44, 1}, {33, 3}}, 3250},
    {"not behind a pawn beyond the first step", 55, {{55, -2}, {64, -1}, {44, 1}, {33, 1}, {22, 3}}, 2250},
    {"a queen behind a bishop", 55, {{55, -4}, {66, -3}, {44, 3}, {33, 5}}, 5000},
    {"the bishop alone", 55, {{55, -4}, {66, -3}, {44, 3}}, 1750},
    {"a pawn promotes by capturing onto row 9", 93, {{93, -4}, {84, 1}}, 13000},
    {"and loses the new queen to a knight", 93, {{93, -4}, {84, 1}, {72, -2}}, 4000},
    {"an opponent pawn promotes onto row 2", 23, {{23, 4}, {34, -1}}, 13000},
    {"a king takes only what is not defended", 55, {{55, -2}, {64, -1}, {44, 6}}, 0},
    {"a king takes an undefended piece", 55, {{55, -2}, {44, 6}}, 3250},
    {"the opponent's king attacked by a knight", 66, {{66, -6}, {45, 2}, {77, -4}}, 4000000},
    {"the opponent's king not attacked", 66, {{66, -6}, {44, 2}, {77, -4}}, 0},
};

// Places the case's pieces on an empty board, the occupancy word in step with them plus the
// squares in `stale` (emptied by a trial move on the board only).
void place(const Case& c, std::uint64_t stale = 0) {
    cominit();
    for (long r = 2; r <= 9; ++r)
        for (long col = 2; col <= 9; ++col) board(10 * r + col) = 0;
    occupy = stale;
    for (const auto& [s, code] : c.pieces) {
        board(s) = code;
        occupy |= bitsq(s);
    }
}

TEST(Swapoff, WorkedExchanges) {
    ctlreset();
    gamreset();
    initkey();
    for (const Case& c : cases) {
        place(c);
        const auto before = engcom.posblk.board;
        word sq = c.sq;
        EXPECT_EQ(swapoff(sq), c.expect) << c.name;
        for (long s = 1; s <= 120; ++s) ASSERT_EQ(board(s), before(s)) << c.name << ": board changed";
    }
}

// After a trial move made on the board only, the occupancy word still holds its from-square:
// the exchange must see through it.
TEST(Swapoff, EmptiedSquaresInTheOccupancyAreSeenThrough) {
    ctlreset();
    gamreset();
    initkey();
    std::uint64_t every_empty = 0;
    for (const Case& c : cases) {
        place(c);
        every_empty = ~occupy;
        word sq = c.sq;
        const word expect = swapoff(sq);
        place(c, every_empty);
        EXPECT_EQ(swapoff(sq), expect) << c.name;
    }
}

}  // namespace
}  // namespace dv
