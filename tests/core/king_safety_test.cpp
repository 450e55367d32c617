// King safety: the shield computation, the ending value, the table entry and the castling terms.
#include <gtest/gtest.h>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/areas/gamcom.h"
#include "core/eval/king_safety.h"
#include "core/eval/scoreprm.h"
#include "core/tables/htable.h"
#include "lab/evalpos.h"

namespace dv {
namespace {

using lab::eval_position;

// pscore added by f alone.
template <typename F>
word added(F f) {
    pscore = 0;
    f();
    return pscore;
}

TEST(KingSafety, StartPosition) {
    for (const word colour : {1, 2}) {
        eval_position("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", colour);
        // Full shield on the start row: only the luft term comes off; 29 / 2 = 14.
        EXPECT_EQ(added(kingp), 14 * (2 * scoreprm(king_safety_column(kfile(1))) - scoreprm(king_luft))) << colour;
        EXPECT_EQ(ksafe1, 2 * scoreprm(king_safety_column(kfile(1))) - scoreprm(king_luft));
        EXPECT_EQ(added(kingn), -14 * (2 * scoreprm(king_safety_column(kfile(2))) - scoreprm(king_luft))) << colour;
        EXPECT_EQ(ksafe2, 2 * scoreprm(king_safety_column(kfile(2))) - scoreprm(king_luft));
        EXPECT_EQ(ksafe1, 1);
    }
}

TEST(KingSafety, MiddleShieldPawnAdvanced) {
    // 1.e4 with the program white, 1...e5 with it black: the pawn in front of the king.
    const struct {
        const char* fen;
        word colour;
    } cases[] = {{"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", 1},
                 {"rnbqkbnr/pppp1ppp/8/4p3/8/8/PPPPPPPP/RNBQKBNR w KQkq e6 0 1", 2}};
    for (const auto& c : cases) {
        eval_position(c.fen, c.colour);
        const word col = kfile(1);
        EXPECT_EQ(added(kingp), 14 * (2 * scoreprm(king_safety_column(col)) - scoreprm(king_attack_column(col)) / 2))
            << c.fen;
        EXPECT_EQ(ksafe1, 0);
    }
}

// The shield of a king on an edge column is the edge column and the two next to it.
TEST(KingSafety, ShieldOfAnEdgeKing) {
    const char* fens[] = {"6k1/5ppp/8/8/8/8/5PPP/7K w - - 0 1",  // king h1: column 2
                          "k7/ppp5/8/8/8/8/PPP5/K7 w - - 0 1"};  // king a1: column 9
    for (const char* fen : fens) {
        eval_position(fen, 1);
        pcmat2 = 16;  // enough to attack: the shield counts
        // No hole, no moved pawn, every column holds a pawn of both sides: only the luft.
        const word k = 2 * scoreprm(king_safety_column(kfile(1))) - scoreprm(king_luft);
        EXPECT_EQ(added(kingp), 8 * k) << fen;
        EXPECT_EQ(ksafe1, k);
    }
    // Without the h-pawn: column 2 is half-open and its shield pawn gone, and the luft is made;
    // g2 still covers the squares beside columns 2 and 4, so there is no hole.
    eval_position("6k1/5ppp/8/8/8/8/5PP1/7K w - - 0 1", 1);
    pcmat2 = 16;
    const word k =
        2 * scoreprm(king_safety_column(2)) - scoreprm(king_attack_column(2)) - scoreprm(king_attack_column(2)) / 2;
    EXPECT_EQ(added(kingp), 8 * k);
}

TEST(KingSafety, EndingValueBelowSixteen) {
    // Opponent rooks and bishops: 16 units; a knight for one bishop: 15.
    eval_position("1rbb1rk1/5ppp/8/8/8/8/5PPP/6K1 w - - 0 1", 1);
    ASSERT_EQ(pcmat2, 16);
    const word shield = added(kingp);
    EXPECT_EQ(shield, 8 * ksafe1);
    const std::uint64_t key16 = kkey;

    eval_position("1rnb1rk1/5ppp/8/8/8/8/5PPP/6K1 w - - 0 1", 1);
    ASSERT_EQ(pcmat2, 15);
    EXPECT_EQ(added(kingp), bcentr(ksq(1)) * scoreprm(king_centre_ending));
    EXPECT_EQ(ksafe1, bcentr(ksq(1)) * scoreprm(king_centre_ending));
    EXPECT_EQ(kkey ^ key16, keytab(1, -4));
    // The stored value answers the next probe with multiplier 1.
    EXPECT_EQ(added(kingp), bcentr(ksq(1)) * scoreprm(king_centre_ending));
    EXPECT_EQ(khits, 1);
}

TEST(KingSafety, EntryLayout) {
    eval_position("r1bq1rk1/pppp1ppp/2n2n2/2b1p3/2B1P3/2NP1N2/PPP2PPP/R1BQK2R w KQ - 1 6", 1);
    kingn();
    const std::uint64_t a = htable(kslot);
    EXPECT_EQ(kslot, koff2 + static_cast<word>(kkey & static_cast<std::uint64_t>(kmask)));
    EXPECT_EQ(a & 0xFFFFFFFFFFULL, kkey >> 24);
    EXPECT_EQ((a >> 40) & 0xFF, 0U);
    EXPECT_EQ(static_cast<word>(a >> 48) - 32767, ksafe2);
    kingp();
    EXPECT_EQ(kslot, koff1 + static_cast<word>(kkey & static_cast<std::uint64_t>(kmask)));
}

struct castlecase {
    word rights;  // the side's working copy at the current ply
    word type;    // type of its move on the path
    word other;   // the other side's piece material
    word lost;    // 1 when the lost-rights penalty applies
};

TEST(KingSafety, CastlingStatus) {
    const castlecase cases[] = {
        {0, 0, 20, 1},  // rights gone without castling
        {0, 1, 20, 0},  // castled king-side
        {0, 2, 20, 0},  // castled queen-side
        {3, 0, 20, 0},  // both rights kept
        {0, 0, 15, 0},  // too little material to attack
    };
    for (const word colour : {1, 2}) {
        eval_position("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", colour);
        for (const auto& c : cases) {
            ply = 3;  // the program moved at ply 1, the opponent at ply 2
            for (long i = 1; i <= 2; ++i) ptype(i) = c.type;
            for (long i = 3; i <= 6; ++i) castrt(i) = c.rights;
            pcmat1 = pcmat2 = c.other;
            EXPECT_EQ(added(castlp), -c.other * c.lost * scoreprm(castling_lost)) << c.rights << " " << c.type;
            ply = 4;
            EXPECT_EQ(added(castln), c.other * c.lost * scoreprm(castling_lost)) << c.rights << " " << c.type;
        }
        // Only the queen-side right left, then only the king-side right.
        ply = 3;
        pcmat1 = pcmat2 = 20;
        ptype(1) = ptype(2) = 0;
        for (long i = 3; i <= 6; ++i) castrt(i) = 3 - mycolor;
        EXPECT_EQ(added(castlp), -20 * scoreprm(king_side_castling_lost));
        ply = 4;
        EXPECT_EQ(added(castln), 20 * scoreprm(king_side_castling_lost));
        for (long i = 3; i <= 6; ++i) castrt(i) = mycolor;
        ply = 3;
        EXPECT_EQ(added(castlp), 0);
        ply = 4;
        EXPECT_EQ(added(castln), 0);
    }
}

TEST(KingSafety, CastlingTermNeedsRootRights) {
    eval_position("r4rk1/pppq1ppp/8/8/8/8/PPPQ1PPP/R4RK1 w - - 0 1", 1);
    ply = 3;
    castrt(5) = 0;
    ptype(1) = 0;
    const word without = added(kingp);
    castrt(1) = 3;
    EXPECT_EQ(added(kingp), without - pcmat2 * scoreprm(castling_lost));
}

}  // namespace
}  // namespace dv
