// Ending rules, draw band, trade term and the material/piece-list stops of the evaluation.
#include <gtest/gtest.h>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/eval/evaluate.h"
#include "core/eval/pieces.h"
#include "core/eval/scoreprm.h"
#include "lab/evalpos.h"
#include "lab/fen.h"

namespace dv {
namespace {

using lab::clear_tables;
using lab::eval_position;

// Score of the position with parameter n set to v; the tables are emptied so that cached terms
// are computed with the value.
word scorewith(long n, word v) {
    const word saved = scoreprm(n);
    scoreprm(n) = v;
    clear_tables();
    evaluate();
    scoreprm(n) = saved;
    return evscore;
}

struct drawcase {
    const char* fen;
    word colour;
};

TEST(Evaluate, PawnlessMinorsAreDrawsInsideTheBand) {
    const drawcase cases[] = {
        {"8/8/8/4k3/8/8/8/4K3 w - - 0 1", 1},     {"8/8/8/4k3/8/8/8/4K3 b - - 0 1", 2},
        {"8/8/8/4k3/8/8/8/2B1K3 w - - 0 1", 1},   {"8/8/8/4k3/8/8/8/2N1K3 b - - 0 1", 1},
        {"8/8/3n4/4k3/8/8/8/4K3 w - - 0 1", 2},   {"8/8/8/4k3/8/8/8/1NN1K3 w - - 0 1", 1},
        {"8/8/3b4/4k3/8/8/8/2N1K3 b - - 0 1", 2}, {"2nn4/8/8/4k3/8/8/8/2B1K3 w - - 0 1", 1},
    };
    for (const word d : {0, -1500, 300}) {
        for (const auto& c : cases) {
            eval_position(c.fen, c.colour);
            drawscore = d;
            evaluate();
            EXPECT_EQ(evscore, ply + d) << c.fen;
            EXPECT_EQ(pscore, 0) << c.fen;
        }
    }
}

// K e3, B f1, N g1 against K h8 (program white), and its mirror image with the program black.
// The bishop stands on the colour of square 22, so the table is kbnka, whose value at the
// defending king's corner 92 is 240 (the wrong corner). Distances from that king: own king 8,
// bishop 9, knight 8, itself 0: 25 x 5 = 125 off; the winning king on row 4 adds 5: pscore 120.
// 6500 + 120, +10000 for five units of piece material, +100 for the draw band.
TEST(Evaluate, KingBishopKnightAgainstKing) {
    eval_position("7k/8/8/8/8/4K3/8/5BN1 w - - 0 1", 1);
    for (long s = 1; s <= 100; ++s) ASSERT_EQ(mattab(s), kbnka(s));
    evaluate();
    EXPECT_EQ(pscore, 120);
    EXPECT_EQ(evscore, 6500 + 120 + 10000 + 100);
    EXPECT_GE(posmax, 120);

    eval_position("5bn1/8/4k3/8/8/8/8/7K b - - 0 1", 2);
    for (long s = 1; s <= 100; ++s) ASSERT_EQ(mattab(s), kbnkb(s));
    evaluate();
    EXPECT_EQ(evscore, 6500 + 120 + 10000 + 100);
}

// Program king e1 alone against king e8 and rook d2 (program white): the general table gives the
// program's king on 25 the value 440 against it; distances 7 (king) + 2 (rook) at -5 each add 45.
TEST(Evaluate, LoneKingAgainstRook) {
    eval_position("4k3/8/8/8/8/8/3r4/4K3 w - - 0 1", 1);
    evaluate();
    EXPECT_EQ(pscore, -440 + 45);
    EXPECT_EQ(evscore, -5000 - 395 - 10000);
    EXPECT_LE(posmin, -395);
}

TEST(Evaluate, OppositeBishopsDivideThePositionalSumTowardZero) {
    eval_position("2b3k1/5ppp/8/8/8/8/5PPP/2B3K1 w - - 0 1", 1);
    pscore = -7;
    oppbish();
    EXPECT_EQ(pscore, -3);
    pscore = 7;
    oppbish();
    EXPECT_EQ(pscore, 3);

    // The whole evaluation: the sum found with divisor 1 is halved with divisor 2, and a divisor
    // of 0 leaves it whole.
    scoreprm(opposite_bishops_divisor) = 1;
    evaluate();
    const word whole = pscore;
    for (const word divisor : {2, 3, 0}) {
        scoreprm(opposite_bishops_divisor) = divisor;
        evaluate();
        EXPECT_EQ(pscore, divisor == 0 ? whole : whole / divisor) << divisor;
        EXPECT_EQ(evscore, mscore + pscore + (mscore + pscore >= drawscore ? 100 : 0));
    }
}

TEST(Evaluate, BishopsOfOneColourOrUnequalMaterialKeepTheSum) {
    for (const char* fen : {"5bk1/5ppp/8/8/8/8/5PPP/2B3K1 w - - 0 1",       // both dark
                            "2b3k1/8/8/8/8/8/5PPP/2B3K1 w - - 0 1",         // three pawns up
                            "2b3k1/5ppp/8/8/8/8/5PPP/1NB3K1 w - - 0 1"}) {  // a knight more
        eval_position(fen, 1);
        pscore = -7;
        oppbish();
        EXPECT_EQ(pscore, -7) << fen;
    }
}

struct rookpawncase {
    const char* fen;
    bool mirror;  // also with the program black in the colour-flipped position
    bool draw;
    long prm;    // parameter that prices the ending when it is no draw
    word slope;  // its effect on the score per unit
};

// FENs with the program white: column 9 is the a-file, column 2 the h-file.
TEST(Evaluate, RookPawnEndings) {
    const rookpawncase cases[] = {
        // King and a-pawn against king: the defender in the corner holds.
        {"1k6/8/8/8/P7/2K5/8/8 w - - 0 1", true, true, rook_pawn_draw, 0},
        {"k7/8/8/8/P7/2K5/8/8 b - - 0 1", true, true, rook_pawn_draw, 0},
        {"3k4/8/8/8/P7/2K5/8/8 w - - 0 1", true, false, rook_pawn_draw, -1},
        // Against the opponent's pawn on column 2 the program's king holds from rows 2 to 4 ...
        {"8/8/2k5/7p/8/6K1/8/8 w - - 0 1", false, true, rook_pawn_draw, 0},
        // ... on column 9 only from rows 2 and 3.
        {"8/8/5k2/p7/8/1K6/8/8 w - - 0 1", false, false, rook_pawn_draw, 1},
        {"8/8/5k2/p7/8/8/1K6/8 w - - 0 1", true, true, rook_pawn_draw, 0},
        // Rook pawns on both columns are no draw, wherever the defending king stands.
        {"k7/8/8/8/P6P/2K5/8/8 w - - 0 1", true, false, rook_pawn_draw, 0},
        // A bishop that does not control the promotion square.
        {"k7/8/8/8/P7/8/5B2/4K3 w - - 0 1", true, true, bishop_wrong_rook_pawn, 0},
        {"4k3/8/8/8/P7/8/5B2/4K3 w - - 0 1", true, false, bishop_wrong_rook_pawn, -1},
        {"k7/8/8/8/P7/8/4B3/4K3 w - - 0 1", true, false, bishop_wrong_rook_pawn, 0},
        {"4k3/8/8/4b3/7p/8/8/6K1 w - - 0 1", true, true, bishop_wrong_rook_pawn, 0},
        {"4k3/8/8/4b3/7p/8/8/3K4 w - - 0 1", true, false, bishop_wrong_rook_pawn, 1},
    };
    for (const auto& c : cases) {
        for (const word colour : {1, 2}) {
            if (colour == 2 && !c.mirror) continue;
            const std::string fen = colour == 1 ? c.fen : lab::mirror_fen(c.fen);
            eval_position(fen, colour);
            evaluate();
            if (c.draw) {
                EXPECT_EQ(evscore, ply + drawscore) << fen;
                EXPECT_EQ(retflag, drawn_ending) << fen;
                continue;
            }
            EXPECT_EQ(retflag, ending_not_drawn) << fen;
            EXPECT_NE(evscore, ply + drawscore) << fen;
            EXPECT_EQ(scorewith(c.prm, 1000) - scorewith(c.prm, 0), 1000 * c.slope) << fen;
        }
    }
}

TEST(Evaluate, SideWithoutPawns) {
    // King and knight against king and two pawns: the lead of 1250 does not count.
    eval_position("5k2/8/8/3pp3/8/8/8/2N1K3 w - - 0 1", 1);
    evaluate();
    ASSERT_EQ(mscore, 1250);
    ASSERT_GE(mscore + pscore, 0);
    EXPECT_EQ(evscore, pscore + (pscore >= drawscore ? 100 : 0));

    // The same for the opponent's knight.
    eval_position("2n1k3/8/8/8/3PP3/8/8/5K2 w - - 0 1", 1);
    evaluate();
    ASSERT_EQ(mscore, -1250);
    ASSERT_LT(mscore + pscore, 0);
    EXPECT_EQ(evscore, pscore + (pscore >= drawscore ? 100 : 0));

    // A knight against a rook and two pawns: more than four units down in all.
    eval_position("4k3/8/8/3pp3/8/8/8/r1N1K3 w - - 0 1", 1);
    evaluate();
    ASSERT_LT(mscore + pscore, 0);
    EXPECT_EQ(evscore, mscore + pscore - 10000);

    eval_position("R1n1k3/8/8/8/3PP3/8/8/4K3 w - - 0 1", 1);
    evaluate();
    ASSERT_GE(mscore + pscore, 0);
    EXPECT_EQ(evscore, mscore + pscore + 10000 + 100);
}

TEST(Evaluate, DrawBandStartsAtTheDrawScore) {
    eval_position("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3", 1);
    drawscore = -1000000;
    evaluate();
    const word v = evscore - 100;
    drawscore = v;
    evaluate();
    EXPECT_EQ(evscore, v + 100);
    drawscore = v + 1;
    evaluate();
    EXPECT_EQ(evscore, v);
}

struct tradecase {
    word mscore, pscore, ply;
    word capt[5];   // captures made at plies 1..5
    word expected;  // pscore afterwards
};

TEST(Evaluate, TradeRewardsPieceTradesOfTheSideAhead) {
    const tradecase cases[] = {
        {2999, 0, 6, {-3, 0, -3, 0, -4}, 0},   // no clear lead, small deferred sum
        {3000, 0, 6, {-3, 2, -1, 0, -4}, 50},  // piece, pawn, piece taken by the program
        {3000, 0, 3, {-3, 0, -3, 0, 0}, 50},   // the move at the current ply is not yet made
        {-3000, 0, 5, {0, 2, 0, 5, 0}, -100},  // the opponent trades two pieces
        {-3000, 0, 5, {-3, 1, 0, 0, 0}, 50},   // ... and takes a pawn
        {0, 101, 2, {-2, 0, 0, 0, 0}, 151},    // deferred sum beyond the window
        {0, 100, 2, {-2, 0, 0, 0, 0}, 100},    // ... on its edge
        {0, -101, 3, {0, 4, 0, 0, 0}, -151},
    };
    eval_position("4k3/8/8/8/8/8/8/4K3 w - - 0 1", 1);
    for (const auto& c : cases) {
        mscore = c.mscore;
        pscore = c.pscore;
        passdef = 0;
        ply = c.ply;
        for (long i = 1; i <= 5; ++i) capt(i) = c.capt[i - 1];
        trade();
        EXPECT_EQ(pscore, c.expected) << c.mscore << " " << c.pscore << " " << c.ply;
        EXPECT_EQ(passdef, c.pscore);
    }
}

// Piece material 3 without a bishop in the list: the lists are out of step with the material.
void losebishop(word code) {
    for (long i = 1; i <= 32; ++i) {
        if (pltype(i) == code) pltype(i) = 0;
    }
}

TEST(EvaluateDeathTest, StopsWhenMaterialAndPieceListsDisagree) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    eval_position("k7/8/8/8/P7/8/5B2/4K3 w - - 0 1", 1);
    losebishop(3);
    EXPECT_EXIT(evaluate(), testing::ExitedWithCode(101), "");
    eval_position("4k3/8/8/4b3/7p/8/8/6K1 w - - 0 1", 1);
    losebishop(-3);
    EXPECT_EXIT(evaluate(), testing::ExitedWithCode(102), "");
}

}  // namespace
}  // namespace dv
