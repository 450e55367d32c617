// Piece terms, each checked through its parameter: the sum moves by the stated multiple of it.
#include <gtest/gtest.h>

#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/eval/pawns.h"
#include "core/eval/pieces.h"
#include "core/eval/scoreprm.h"
#include "lab/evalpos.h"

namespace dv {
namespace {

// The piece terms of the position with parameter n at v, after the pawn flags they read.
word pieceterms(long n, word v) {
    const word saved = scoreprm(n);
    scoreprm(n) = v;
    pscore = 0;
    pawns();
    pscore = 0;
    pcscore();
    scoreprm(n) = saved;
    return pscore;
}

struct slopecase {
    const char* fen;  // program white
    long prm;
    word slope;  // change of the piece terms per unit of the parameter
};

TEST(PieceTerms, EachTermMovesByItsParameter) {
    const slopecase cases[] = {
        // Bishop pair: every bishop after a side's first.
        {"4k3/8/8/8/8/8/8/2B1KB2 w - - 0 1", bishop_pair, 1},
        {"4k3/8/8/8/8/8/8/1BB1KB2 w - - 0 1", bishop_pair, 2},
        {"2b1kb2/8/8/8/8/8/8/4K3 w - - 0 1", bishop_pair, -1},
        {"2b1k3/8/8/8/8/8/8/2B1K3 w - - 0 1", bishop_pair, 0},
        // Rook on an open column gets the open-file term, not the half-open one.
        {"4k3/pp4pp/8/8/8/8/PP4PP/3RK3 w - - 0 1", rook_open_file, 1},
        {"4k3/pp4pp/8/8/8/8/PP4PP/3RK3 w - - 0 1", rook_half_open_file, 0},
        // Half-open column, with a weak (isolated) enemy pawn on it.
        {"4k3/3p4/8/8/8/8/PP4PP/3RK3 w - - 0 1", rook_half_open_file, 1},
        {"4k3/3p4/8/8/8/8/PP4PP/3RK3 w - - 0 1", rook_attacks_weak_pawn, 1},
        {"3rk3/8/8/8/8/8/3P4/4K3 w - - 0 1", rook_attacks_weak_pawn, -1},
        {"3rk3/8/8/8/8/8/3P4/4K3 w - - 0 1", rook_open_file, 0},
        // Rook below its own single passed pawn on row 7: five rows advanced.
        {"4k3/8/P7/8/8/8/8/R3K3 w - - 0 1", rook_behind_passer, 5},
        {"4k3/8/P7/8/8/P7/8/R3K3 w - - 0 1", rook_behind_passer, 0},
        // Rook behind the opponent's passed pawn on row 4: five rows advanced for the opponent.
        {"r3k3/8/8/8/8/p7/8/4K3 w - - 0 1", rook_behind_passer, -5},
        {"4k3/8/8/8/8/p7/8/R3K3 w - - 0 1", rook_behind_passer, 0},
        {"4k3/R7/8/8/8/p7/8/4K3 w - - 0 1", rook_behind_passer, 5},
        // Trapped rooks: the board edge counts as blocked.
        {"4k3/8/8/8/8/8/8/4K1NR w - - 0 1", rook_trapped, -1},
        {"4k1nr/8/8/8/8/8/8/4K3 w - - 0 1", rook_trapped, 1},
        {"4k3/8/8/8/8/8/8/4K2R w - - 0 1", rook_trapped, 0},
        // Knight outposts no enemy pawn can attack.
        {"4k3/8/8/3N4/8/8/8/4K3 w - - 0 1", knight_outpost, 1},
        {"4k3/8/4p3/3N4/8/8/8/4K3 w - - 0 1", knight_outpost, 0},
        {"4k3/8/8/8/3n4/8/8/4K3 w - - 0 1", knight_outpost, -1},
        {"4k3/8/8/8/3n4/8/2P5/4K3 w - - 0 1", knight_outpost, 0},
    };
    for (const auto& c : cases) {
        lab::eval_position(c.fen, 1);
        EXPECT_EQ(pieceterms(c.prm, 100) - pieceterms(c.prm, 0), 100 * c.slope) << c.fen << " p" << c.prm;
    }
}

TEST(PieceTerms, QueensAddTheEnemyKingSafety) {
    lab::eval_position("3qk3/8/8/8/8/8/8/3QK3 w - - 0 1", 1);
    ksafe1 = 0;
    ksafe2 = 0;
    pscore = 0;
    pcscore();
    const word base = pscore;
    ksafe1 = -120;
    pscore = 0;
    pcscore();
    EXPECT_EQ(pscore, base - 120);
    ksafe1 = 0;
    ksafe2 = 45;
    pscore = 0;
    pcscore();
    EXPECT_EQ(pscore, base - 45);
}

TEST(PieceTerms, CapturedPiecesAreSkipped) {
    lab::eval_position("3qk3/8/8/8/8/8/8/2BQKB2 w - - 0 1", 1);
    pscore = 0;
    pcscore();
    const word full = pscore;
    for (long i = plfirst(1); i <= lastpc(1); ++i) {
        if (pltype(i) == 3) {
            pscore = 0;
            const word sq = plsq(i);
            plsq(i) = pltype(i) = 0;
            pcscore();
            EXPECT_EQ(pscore, full - pcsq(sq, 10) - scoreprm(bishop_pair));
            break;
        }
    }
}

}  // namespace
}  // namespace dv
