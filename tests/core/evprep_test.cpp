#include <gtest/gtest.h>

#include "core/areas/ctlcom.h"
#include "core/areas/evalcom.h"
#include "core/areas/gamcom.h"
#include "core/eval/evprep.h"
#include "core/eval/scoreprm.h"
#include "lab/fen.h"

namespace dv {
namespace {

// The root position with the program white, derived, and the tables built for it.
void prepare(const char* fen, word development = -1) {
    evalreset();
    lab::place_fen(fen, 1);
    if (development >= 0) devdone = development;
    evprep();
}

const char* const start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";

TEST(Evprep, StartPositionPawnWeights) {
    prepare(start);
    ASSERT_EQ(devdone, 0);
    const word opp[5] = {-5, -4, -3, -2, -1};
    for (long k = 0; k < 5; ++k) {
        EXPECT_EQ(scoreprm(opponent_pawn_row(3 + k)), opp[k]);
        EXPECT_EQ(scoreprm(program_pawn_row(8 - k)), opp[k]);
    }
    EXPECT_EQ(pcsq(65, 12), -24);  // program_pawn_row_6 x pawn_column_5 = -3 x 8
    EXPECT_EQ(pcsq(66, 12), -24);
    EXPECT_EQ(pcsq(55, 12), 50);  // two steps ahead while undeveloped
    EXPECT_EQ(pcsq(56, 12), 50);
    EXPECT_EQ(pcsq(65, 6), 25);
    EXPECT_EQ(pcsq(66, 6), 25);
    EXPECT_EQ(pcsq(54, 12), -12);  // program_pawn_row_5 x pawn_column_4 = -2 x 6
    EXPECT_EQ(pcsq(32, 12), 0);    // home row weight 0
}

TEST(Evprep, DevelopedPositionKeepsPlainPawnValues) {
    prepare(start, 1);
    EXPECT_EQ(pcsq(55, 12), -16);  // program_pawn_row_5 x pawn_column_5
    EXPECT_EQ(pcsq(56, 12), -16);
    EXPECT_EQ(pcsq(65, 6), -16);  // opponent_pawn_row_6 x pawn_column_5
    EXPECT_EQ(pcsq(66, 6), -16);
}

TEST(Evprep, EndingRewardsAdvancingPawns) {
    // Queen + rook is 14 units, + knight 16, + bishop 17; the ending starts at 16 for either side.
    struct {
        const char* fen;
        bool ending;
    } const cases[] = {
        {"3qk2r/8/8/8/8/8/8/3QK2R w - -", true},
        {"3qk1br/8/8/8/8/8/8/3QK1BR w - -", false},
        {"3qk1br/8/8/8/8/8/8/3QK1NR w - -", true},
        {"3qk1nr/8/8/8/8/8/8/3QK1BR w - -", true},
        {"rnb1kbnr/pppppppp/8/8/8/8/PPPPPPPP/RNB1KBNR w KQkq -", false},
    };
    for (const auto& c : cases) {
        prepare(c.fen);
        for (long k = 0; k < 5; ++k) {
            const word w = c.ending ? 10 - 2 * k : k - 5;
            EXPECT_EQ(scoreprm(opponent_pawn_row(3 + k)), w) << c.fen;
            EXPECT_EQ(scoreprm(program_pawn_row(8 - k)), w) << c.fen;
        }
    }
}

TEST(Evprep, PieceTablesInTheStartPosition) {
    prepare(start);
    // Square 55: centre of both tables; 4 rows from the opponent's king, 3 from the program's.
    EXPECT_EQ(pcsq(55, 11), 4 * 3 + 5 * 6);  // knight: closeness x king tropism + ncentr x centre tropism
    EXPECT_EQ(pcsq(55, 5), 5 * 3 + 5 * 6);
    EXPECT_EQ(pcsq(55, 10), 4 * 3 + 4 * 6);  // bishop: closeness x king tropism + bcentr x centre tropism
    EXPECT_EQ(pcsq(55, 4), 5 * 3 + 4 * 6);
    EXPECT_EQ(pcsq(55, 8), 4 * 4 + 4 * 6);  // queen: the same with its own tropisms
    EXPECT_EQ(pcsq(55, 2), 5 * 4 + 4 * 6);
    EXPECT_EQ(pcsq(22, 11), 1 * 3 - 10 * 6);  // corner far from the opponent's king
    // Rooks: every square of rows 3..8 is shut in by the unmoved pawns (-rook_bad_square); row 8
    // of the program's table and row 3 of the opponent's hold eight pawns (+rook_seventh_rank).
    EXPECT_EQ(pcsq(22, 9), 1 * 4);
    EXPECT_EQ(pcsq(45, 9), 3 * 4 - 50);
    EXPECT_EQ(pcsq(85, 9), 7 * 4 - 50 + 100);
    EXPECT_EQ(pcsq(35, 3), 7 * 4 - 50 + 100);
    EXPECT_EQ(pcsq(95, 3), 1 * 4);
}

TEST(Evprep, WritesOnlyTheRealTablesOfSquares22To99) {
    evalreset();
    lab::place_fen(start, 1);
    pcsq.fill(777);
    evprep();
    for (long sq = 1; sq <= 100; ++sq)
        for (long t = 1; t <= 12; ++t) {
            const bool written = sq >= 22 && sq <= 99 && t != 1 && t != 7;
            if (written) EXPECT_NE(pcsq(sq, t), 777) << sq << " " << t;
            else EXPECT_EQ(pcsq(sq, t), 777) << sq << " " << t;
        }
}

arr<word, 1, 100> rook_table(const char* fen) {
    prepare(fen);
    arr<word, 1, 100> t;
    for (long sq = 1; sq <= 100; ++sq) t(sq) = pcsq(sq, 9);
    return t;
}

TEST(Evprep, RookOnBadSquares) {
    // Same kings, so the difference of the two tables is the bad-square term alone.
    const auto full = rook_table(start);
    const auto open = rook_table("rnbqkbnr/pppppppp/8/8/8/8/PPPP1PPP/RNBQKBNR w KQkq -");
    for (long r = 3; r <= 8; ++r)
        for (long c = 2; c <= 9; ++c) {
            const long sq = 10 * r + c;
            // Rows 4..8 reach column 5 sideways; on row 3 only columns 4..6 do (or stand on it).
            const bool freed = r >= 4 || (c >= 4 && c <= 6);
            EXPECT_EQ(full(sq) - open(sq), freed ? -50 : 0) << sq;
        }
    // The opponent's table follows the opponent's pawns: without the one on 84 (f7), rows 3..7
    // reach column 4, and on row 8 the pawns on 83 and 85 shut in all but columns 3..5.
    prepare("rnbqkbnr/ppppp1pp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -");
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
        const char* fen;
        bool program_bonus, opponent_bonus;
    } const cases[] = {
        {"4k3/8/8/8/8/8/8/4K3 w - -", true, true},  // kings on their home rows
        {"8/8/4k3/8/8/4K3/8/8 w - -", false, false},    {"4k3/8/8/8/8/4K3/8/8 w - -", true, false},
        {"8/5p2/4k3/8/8/4K3/8/8 w - -", false, false},  // one pawn is not enough
        {"8/2p2p2/4k3/8/8/4K3/8/8 w - -", true, false}, {"8/8/4k3/8/8/4K3/1P4P1/8 w - -", false, true},
    };
    for (const auto& c : cases) {
        prepare(c.fen);
        // Every pawn here has open columns beside it, so no rook square is shut in.
        for (long sq = 82; sq <= 89; ++sq)
            EXPECT_EQ(pcsq(sq, 9), kdist1(sq) * 4 + (c.program_bonus ? 100 : 0)) << c.fen << sq;
        for (long sq = 32; sq <= 39; ++sq)
            EXPECT_EQ(pcsq(sq, 3), kdist2(sq) * 4 + (c.opponent_bonus ? 100 : 0)) << c.fen << sq;
    }
}

}  // namespace
}  // namespace dv
