#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/ctlcom.h"
#include "core/engcom.h"
#include "core/evalcom.h"
#include "core/evprep.h"
#include "core/gamcom.h"

namespace dv {
namespace {

using piece = std::pair<long, word>;  // square, code

// Puts the pieces on an empty board and derives what the table set-up reads: pawn columns,
// piece material, king squares and the king-closeness tables.
void setup(const std::vector<piece>& pieces, word development = 0) {
    cominit();
    ctlreset();
    gamreset();
    evalreset();
    for (long sq = 22; sq <= 99; ++sq)
        if (fileof(sq) >= 2 && fileof(sq) <= 9) board(sq) = 0;
    const word units[7] = {0, 0, 2, 3, 5, 9, 0};
    for (auto [sq, code] : pieces) {
        board(sq) = code;
        if (code == 1) ++pfcnt1(fileof(sq));
        if (code == -1) ++pfcnt2(fileof(sq));
        (code > 0 ? pcmat1 : pcmat2) += units[std::abs(code)];
        const long s = code > 0 ? 1 : 2;
        if (std::abs(code) == 6) krank(s) = rankof(sq), kfile(s) = fileof(sq);
    }
    for (long sq = 22; sq <= 99; ++sq) {
        auto closeness = [sq](long s) {
            return 8 - std::max(std::abs(rankof(sq) - krank(s)), std::abs(fileof(sq) - kfile(s)));
        };
        kdist1(sq) = closeness(2);
        kdist2(sq) = closeness(1);
    }
    devdone = development;
}

// The start position with the program white, less the pieces on the squares removed.
std::vector<piece> start_pieces(std::vector<long> removed = {}) {
    const word home[8] = {4, 2, 3, 6, 5, 3, 2, 4};
    std::vector<piece> v;
    for (long c = 2; c <= 9; ++c)
        for (auto [sq, code] : {piece{20 + c, home[c - 2]}, piece{30 + c, 1},
                                piece{80 + c, -1}, piece{90 + c, -home[c - 2]}})
            if (std::find(removed.begin(), removed.end(), sq) == removed.end())
                v.push_back({sq, code});
    return v;
}

TEST(Evprep, StartPositionPawnWeights) {
    setup(start_pieces());
    evprep();
    const word opp[5] = {-5, -4, -3, -2, -1};
    for (long k = 0; k < 5; ++k) {
        EXPECT_EQ(scoreprm(31 + k), opp[k]);
        EXPECT_EQ(scoreprm(67 - k), opp[k]);
    }
    EXPECT_EQ(pcsq(65, 12), -24);  // p65 x p45 = -3 x 8
    EXPECT_EQ(pcsq(66, 12), -24);
    EXPECT_EQ(pcsq(55, 12), 50);   // two steps ahead while undeveloped
    EXPECT_EQ(pcsq(56, 12), 50);
    EXPECT_EQ(pcsq(65, 6), 25);
    EXPECT_EQ(pcsq(66, 6), 25);
    EXPECT_EQ(pcsq(54, 12), -12);  // p64 x p44 = -2 x 6
    EXPECT_EQ(pcsq(32, 12), 0);    // home row weight 0
}

TEST(Evprep, DevelopedPositionKeepsPlainPawnValues) {
    setup(start_pieces(), 1);
    evprep();
    EXPECT_EQ(pcsq(55, 12), -16);  // p64 x p45
    EXPECT_EQ(pcsq(56, 12), -16);
    EXPECT_EQ(pcsq(65, 6), -16);   // p34 x p45
    EXPECT_EQ(pcsq(66, 6), -16);
}

TEST(Evprep, EndingRewardsAdvancingPawns) {
    // Queen + rook is 14 units, + knight 16, + bishop 17; the ending starts at 16 for either side.
    struct {
        std::vector<piece> pieces;
        bool ending;
    } const cases[] = {
        {{{25, 6}, {26, 5}, {22, 4}, {95, -6}, {96, -5}, {92, -4}}, true},
        {{{25, 6}, {26, 5}, {22, 4}, {23, 3}, {95, -6}, {96, -5}, {92, -4}, {93, -3}}, false},
        {{{25, 6}, {26, 5}, {22, 4}, {23, 2}, {95, -6}, {96, -5}, {92, -4}, {93, -3}}, true},
        {{{25, 6}, {26, 5}, {22, 4}, {23, 3}, {95, -6}, {96, -5}, {92, -4}, {93, -2}}, true},
        {start_pieces({26}), false},
    };
    for (const auto& c : cases) {
        setup(c.pieces);
        evprep();
        for (long k = 0; k < 5; ++k) {
            const word w = c.ending ? 10 - 2 * k : k - 5;
            EXPECT_EQ(scoreprm(31 + k), w) << pcmat1 << " v " << pcmat2;
            EXPECT_EQ(scoreprm(67 - k), w) << pcmat1 << " v " << pcmat2;
        }
    }
}

TEST(Evprep, PieceTablesInTheStartPosition) {
    setup(start_pieces());
    evprep();
    // Square 55: centre of both tables; 4 rows from the opponent's king, 3 from the program's.
    EXPECT_EQ(pcsq(55, 11), 4 * 3 + 5 * 6);  // knight: closeness x p27 + ncentr x p26
    EXPECT_EQ(pcsq(55, 5), 5 * 3 + 5 * 6);
    EXPECT_EQ(pcsq(55, 10), 4 * 3 + 4 * 6);  // bishop: closeness x p3 + bcentr x p2
    EXPECT_EQ(pcsq(55, 4), 5 * 3 + 4 * 6);
    EXPECT_EQ(pcsq(55, 8), 4 * 4 + 4 * 6);   // queen: closeness x p73 + bcentr x p71
    EXPECT_EQ(pcsq(55, 2), 5 * 4 + 4 * 6);
    EXPECT_EQ(pcsq(22, 11), 1 * 3 - 10 * 6);  // corner far from the opponent's king
    // Rooks: every square of rows 3..8 is shut in by the unmoved pawns (-p80); row 8 of the
    // program's table and row 3 of the opponent's hold eight pawns (+p77).
    EXPECT_EQ(pcsq(22, 9), 1 * 4);
    EXPECT_EQ(pcsq(45, 9), 3 * 4 - 50);
    EXPECT_EQ(pcsq(85, 9), 7 * 4 - 50 + 100);
    EXPECT_EQ(pcsq(35, 3), 7 * 4 - 50 + 100);
    EXPECT_EQ(pcsq(95, 3), 1 * 4);
}

TEST(Evprep, WritesOnlyTheRealTablesOfSquares22To99) {
    setup(start_pieces());
    pcsq.fill(777);
    evprep();
    for (long sq = 1; sq <= 100; ++sq)
        for (long t = 1; t <= 12; ++t) {
            const bool written = sq >= 22 && sq <= 99 && t != 1 && t != 7;
            if (written)
                EXPECT_NE(pcsq(sq, t), 777) << sq << " " << t;
            else
                EXPECT_EQ(pcsq(sq, t), 777) << sq << " " << t;
        }
}

// Rook table of the program as the bad-square rule alone sees it: the kings stay where they are,
// so the difference between two pawn structures is the bad-square term.
arr<word, 1, 100> rook_table(const std::vector<piece>& pieces) {
    setup(pieces);
    evprep();
    arr<word, 1, 100> t;
    for (long sq = 1; sq <= 100; ++sq) t(sq) = pcsq(sq, 9);
    return t;
}

TEST(Evprep, RookOnBadSquares) {
    const auto full = rook_table(start_pieces());
    const auto open = rook_table(start_pieces({35}));
    for (long r = 3; r <= 8; ++r)
        for (long c = 2; c <= 9; ++c) {
            const long sq = 10 * r + c;
            // Rows 4..8 reach column 5 sideways; on row 3 only columns 4..6 do (or stand on it).
            const bool freed = r >= 4 || (c >= 4 && c <= 6);
            EXPECT_EQ(full(sq) - open(sq), freed ? -50 : 0) << sq;
        }
    // The opponent's table follows the opponent's pawns: without the one on 84, rows 3..7 reach
    // column 4, and on row 8 the pawns on 83 and 85 shut in all but columns 3..5.
    setup(start_pieces({84}));
    evprep();
    for (long r = 3; r <= 8; ++r)
        for (long c = 2; c <= 9; ++c) {
            const long sq = 10 * r + c;
            const bool shut = r == 8 && (c < 3 || c > 5);
            const word seventh = r == 3 ? 100 : 0;
            EXPECT_EQ(pcsq(sq, 3), kdist2(sq) * 4 + seventh - (shut ? 50 : 0)) << sq;
        }
}

TEST(Evprep, RookOnTheSeventh) {
    struct {
        std::vector<piece> pieces;
        bool program_bonus, opponent_bonus;
    } const cases[] = {
        {{{25, 6}, {95, -6}}, true, true},                      // kings on their home rows
        {{{45, 6}, {55, -6}}, false, false},
        {{{45, 6}, {95, -6}}, true, false},
        {{{45, 6}, {55, -6}, {84, -1}}, false, false},          // one pawn is not enough
        {{{45, 6}, {55, -6}, {84, -1}, {87, -1}}, true, false},
        {{{45, 6}, {55, -6}, {33, 1}, {38, 1}}, false, true},
    };
    for (const auto& c : cases) {
        setup(c.pieces);
        evprep();
        // Every pawn here has open columns beside it, so no rook square is shut in.
        for (long sq = 82; sq <= 89; ++sq)
            EXPECT_EQ(pcsq(sq, 9), kdist1(sq) * 4 + (c.program_bonus ? 100 : 0)) << sq;
        for (long sq = 32; sq <= 39; ++sq)
            EXPECT_EQ(pcsq(sq, 3), kdist2(sq) * 4 + (c.opponent_bonus ? 100 : 0)) << sq;
    }
}

}  // namespace
}  // namespace dv
