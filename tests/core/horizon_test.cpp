#include <gtest/gtest.h>

#include <string>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/pv_row.h"
#include "core/areas/splitcom.h"
#include "core/search/horizon.h"
#include "core/search/search.h"
#include "core/search/select.h"
#include "lab/fen.h"
#include "lab/play.h"
#include "lab/search_root.h"

namespace dv {
namespace {

class Horizon : public ::testing::Test {
protected:
    // The program plays white.
    void at(const char* fen) {
        lab::place_fen(fen, 1);
        lab::fresh_search();
    }
    static void move(const char* from, const char* to) {
        plylim = maxply;  // every move generated
        const word m = lab::find_move(lab::square(from, 1), lab::square(to, 1));
        ASSERT_NE(m, 0) << from << to;
        lab::play(m);
    }
    // The node at the current ply with the nominal depth plylim and the window of its parent.
    static void entered(word limit) {
        plylim = limit;
        inchk(ply) = 0;
        extflag(ply) = 0;
        value(ply) = value(ply - 2) = sign > 0 ? -1999999 : 1999999;
        value(ply - 1) = -value(ply);
        if (sign > 0) horizp();
        else horizn();
    }
};

TEST_F(Horizon, CaptureNextToTheKingCountsAsCheckUntested) {
    at("4k3/8/8/8/8/1n6/3P4/4K3 b - - 0 1");
    move("b3", "d2");  // the knight on d2 does not check e1
    entered(5);
    EXPECT_EQ(inchk(ply), 1);
    EXPECT_EQ(plylim, 6);
    EXPECT_EQ(legal(ply), 1);
    EXPECT_EQ(retflag, horizon_expand);
}

TEST_F(Horizon, CheckWithinTheNominalDepthExtends) {
    at("q3k3/8/8/8/8/8/8/4K3 b - - 0 1");
    move("a8", "a5");
    entered(5);
    EXPECT_EQ(inchk(ply), -1);
    EXPECT_EQ(plylim, 6);
}

TEST_F(Horizon, CheckAfterAGeneratedMoveDirectOrUncovered) {
    const struct {
        const char* fen;
        const char* from;
        const char* to;
        word check;
    } cases[] = {
        {"q3k3/8/8/8/8/8/8/4K3 b - - 0 1", "a8", "a5", -1},    // the moved piece
        {"4r2k/8/8/4n3/8/8/8/4K3 b - - 0 1", "e5", "c4", -1},  // a rook uncovered
        {"4r2k/8/8/4n3/8/8/8/4K3 b - - 0 1", "h8", "g8", 0},   // still covered
        {"q3k3/8/8/8/8/8/8/4K3 b - - 0 1", "a8", "b7", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fen) + " " + c.from + c.to);
        at(c.fen);
        move(c.from, c.to);
        phase(ply - 1) = phase_captures;  // the parent's list was generated
        entered(5);
        EXPECT_EQ(inchk(ply), c.check);
    }
}

TEST_F(Horizon, CheckAfterAMoveBeforeTheParentsGenerationIsTestedInFull) {
    // The king stands attacked already (the move before was illegal): only a full test sees it.
    for (const word before : {phase_null, phase_hash}) {
        at("4r2k/8/8/8/8/8/8/4K3 b - - 0 1");
        move("h8", "g8");
        phase(ply - 1) = before;
        entered(5);
        EXPECT_EQ(inchk(ply), -1) << "phase " << before;
    }
}

TEST_F(Horizon, EvenExchangeOnOneSquareExtends) {
    const struct {
        const char* fen;
        word limit_after;
    } cases[] = {
        {"4k3/8/2p5/3p4/4P3/8/8/4K3 w - - 0 1", 6},  // pawn for pawn
        {"4k3/8/2p5/3n4/4P3/8/8/4K3 w - - 0 1", 5},  // knight for pawn: no
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fen);
        at(c.fen);
        move("e4", "d5");
        move("c6", "d5");
        entered(5);
        EXPECT_EQ(inchk(ply), 0);
        EXPECT_EQ(plylim, c.limit_after);
    }
}

TEST_F(Horizon, QuietNodeWithinTheNominalDepthIsExpanded) {
    at("4k3/8/8/8/8/8/4P3/4K3 b - - 0 1");
    move("e8", "d8");
    entered(5);
    EXPECT_EQ(inchk(ply), 0);
    EXPECT_EQ(plylim, 5);
    EXPECT_EQ(legal(ply), 1);
}

TEST_F(Horizon, PassedPawnPushBelowTheHorizonIsExpandedAsInCheck) {
    const struct {
        const char* fen;
        const char* from;
        const char* to;
        bool passed;
    } cases[] = {
        {"4k3/8/8/8/2p5/8/8/4K3 b - - 0 1", "c4", "c3", true},     // the opponent's pawn to its sixth rank
        {"4k3/8/8/8/8/2p5/8/4K3 b - - 0 1", "c3", "c2", true},     // and to its seventh
        {"4k3/8/8/8/2p5/8/1P6/4K3 b - - 0 1", "c4", "c3", false},  // a pawn on b2 still stops it
        {"4k3/8/8/2p5/8/8/8/4K3 b - - 0 1", "c5", "c4", false},    // fifth rank: stand pat
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fen);
        at(c.fen);
        move(c.from, c.to);
        entered(2);  // ply 3, below the horizon
        EXPECT_EQ(inchk(ply), c.passed ? 1 : 0);
        EXPECT_EQ(legal(ply), c.passed ? 1 : 0);
        EXPECT_EQ(value(ply) != -1999999, !c.passed);  // stood pat
    }
}

TEST_F(Horizon, ProgramPassedPawnForTheOpponentsNode) {
    const struct {
        const char* fen;
        bool passed;
    } cases[] = {
        {"4k3/8/8/4P3/8/8/8/4K3 w - - 0 1", true},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1", true},    // a pawn left behind does not stop it
        {"4k3/5p2/8/4P3/8/8/8/4K3 w - - 0 1", false},  // f7 guards the path
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fen);
        at(c.fen);
        move("e5", "e6");
        entered(1);  // ply 2, below the horizon
        EXPECT_EQ(inchk(ply), c.passed ? 1 : 0);
    }
}

// The program in check at ply 5 with plylim 2: its earlier ply below the horizon, 3, decides
// whether the check is looked at.
TEST_F(Horizon, CheckBelowTheHorizonTestedWhileTheSideWasInCheck) {
    for (word earlier : {-1, 1, 0}) {
        SCOPED_TRACE(earlier);
        at("4k3/8/8/8/8/8/8/r3K3 w - - 0 1");
        ply = 5;
        pto(4) = lab::square("a1", 1);
        pfrom(4) = lab::square("a2", 1);
        ptype(4) = 0;
        capt(4) = 0;
        inchk(3) = earlier;
        entered(2);
        EXPECT_EQ(inchk(5), earlier != 0 ? -1 : 0);
        EXPECT_EQ(legal(5), inchk(5));
        EXPECT_EQ(value(5) == -1999999, earlier != 0);  // not in check: stood pat
    }
}

TEST_F(Horizon, StandPatCutoff) {
    at("4k3/4p3/8/8/8/8/4P3/4K3 b - - 0 1");
    move("e8", "d8");
    plylim = 1;
    inchk(3) = extflag(3) = 0;
    value(1) = -1999999;
    value(2) = -1999999;  // the parent already has better: any stand pat cuts
    value(3) = -1999999;
    horizp();
    EXPECT_EQ(retflag, standpat_cutoff);
    EXPECT_EQ(value(3), -1999999);
}

TEST_F(Horizon, StandPatRaisesTheValueAndTakesThePath) {
    at("4k3/4p3/8/8/8/8/4P3/4K3 b - - 0 1");
    move("e8", "d8");
    entered(1);
    EXPECT_EQ(retflag, horizon_expand);
    EXPECT_EQ(value(3), evscore);
    EXPECT_EQ(pv(pvrow::length_word, 3), 2);
    EXPECT_EQ(pv(2, 3), pathmv(2, pid));
    EXPECT_EQ(pv(pvrow::depth_word, 3), depth);
    EXPECT_EQ(legal(3), 0);  // a node searching captures only cannot be mate
}

// The lazy cut decides from the material and the running minimum of the positional sum alone,
// when both sides have pawns and pieces.
TEST_F(Horizon, LazyStandPatNeedsPawnsAndPiecesOnBothSides) {
    const struct {
        const char* fen;
        bool lazy;
    } cases[] = {
        {"3nk3/4p3/8/8/8/8/4P3/3NK3 b - - 0 1", true},
        {"4k3/4p3/8/8/8/8/4P3/3NK3 b - - 0 1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fen);
        at(c.fen);
        move("e8", "f8");
        plylim = 1;
        inchk(3) = extflag(3) = 0;
        value(1) = value(3) = -1999999;
        value(2) = 1000;
        posmin = 5000;  // the material balance plus this reaches the parent's bound
        pscore = 12345;
        horizp();
        EXPECT_EQ(retflag, standpat_cutoff);
        EXPECT_EQ(pscore == 12345, c.lazy);  // the lazy cut evaluates nothing
    }
}

}  // namespace
}  // namespace dv
