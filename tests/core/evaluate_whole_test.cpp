// The whole evaluation over positions of every phase: table hits give the computed score, the
// board is left alone, nothing is allocated, and the colour the program plays does not matter.
#include <gtest/gtest.h>

#include <string>

#include "core/areas/engcom.h"
#include "core/eval/evaluate.h"
#include "lab/alloccount.h"
#include "lab/evalpos.h"
#include "lab/fen.h"

namespace dv {
namespace {

using lab::eval_fens;
using lab::eval_position;

std::string where(std::string_view fen, word colour) {
    return std::string(fen) + (colour == 1 ? " (program white)" : " (program black)");
}

TEST(WholeEvaluation, TableHitsGiveTheComputedScore) {
    word pawnhits = 0, kinghits = 0;
    for (const word colour : {1, 2}) {
        for (const auto fen : eval_fens()) {
            eval_position(fen, colour);
            const auto before = board.ref();
            evaluate();
            const word cold = evscore, coldsum = pscore;
            const word p0 = phits, k0 = khits;
            evaluate();
            EXPECT_EQ(evscore, cold) << where(fen, colour);
            EXPECT_EQ(pscore, coldsum) << where(fen, colour);
            if (npawns > 0) {
                EXPECT_EQ(phits, p0 + 1) << where(fen, colour);
            }
            pawnhits += phits - p0;
            kinghits += khits - k0;
            for (long s = 1; s <= 120; ++s) ASSERT_EQ(board(s), before(s)) << where(fen, colour);
        }
    }
    EXPECT_GT(pawnhits, 40);
    EXPECT_GT(kinghits, 80);
}

TEST(WholeEvaluation, AllocatesNothing) {
    const auto start = lab::allocations();
    ::operator delete(::operator new(8));       // a direct call, which the compiler may not leave out
    ASSERT_EQ(lab::allocations() - start, 1U);  // the counter sees them
    for (const auto fen : eval_fens()) {
        eval_position(fen, 1);
        const auto allocations = lab::allocations();
        evaluate();
        evaluate();
        EXPECT_EQ(lab::allocations(), allocations) << fen;
    }
}

// The colour-flipped position with the program on the other colour is the same position for the
// program, on a board mirrored left to right. The evaluation treats both wings alike except in
// three places, all of which need a passed pawn: the pawn centre column of the outside-passer rule
// is rounded down, the rook-pawn draw zone of the program's king is three rows deep on column 2
// and two on column 9, and pawn races break ties towards the lower column. Positions with passed
// pawns are therefore left out.
TEST(WholeEvaluation, ColourFlippedPositionScoresAlikeForTheOtherColour) {
    int compared = 0;
    for (const word colour : {1, 2}) {
        for (const auto fen : eval_fens()) {
            eval_position(fen, colour);
            evaluate();
            const word score = evscore;
            const bool passed = anypass1 + anypass2 != 0;
            const std::string flipped = lab::mirror_fen(fen);
            eval_position(flipped, 3 - colour);
            evaluate();
            if (passed || anypass1 + anypass2 != 0) continue;
            EXPECT_EQ(evscore, score) << where(fen, colour) << " against " << flipped;
            ++compared;
        }
    }
    EXPECT_GE(compared, 50);
}

}  // namespace
}  // namespace dv
